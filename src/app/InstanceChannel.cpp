#include "app/InstanceChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace klv {

namespace {

// One request: the path in UTF-8 and a newline; the answer "OK\n".
constexpr int kMaxRequest = 64 * 1024;

// The peer of a connected local socket runs as this user.
bool sameUser(qintptr descriptor) {
#ifdef SO_PEERCRED
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
#else
    (void)descriptor;
    return false; // no way to tell: no peer is taken
#endif
}

} // namespace

QString instanceSocketPath(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(name + QStringLiteral(".socket"));
}

InstanceServer::InstanceServer(const QString& name, QObject* parent)
    : QObject(parent), path_(instanceSocketPath(name)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

InstanceServer::~InstanceServer() { server_->close(); }

bool InstanceServer::listen() {
    // The lock is ours, so a socket file left here is a crashed copy's.
    QLocalServer::removeServer(path_);
    return server_->listen(path_);
}

void InstanceServer::accept() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        if (!sameUser(s->socketDescriptor())) {
            s->abort();
            continue;
        }
        auto got = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, s, got] {
            *got += s->readAll();
            if (got->size() > kMaxRequest) {
                s->abort();
                return;
            }
            const qsizetype end = got->indexOf('\n');
            if (end < 0) return;
            const QString path = QString::fromUtf8(got->left(end));
            got->clear();
            // Answered first: opening may ask the user something, and the other copy need not wait for that.
            s->write("OK\n");
            s->flush();
            if (!path.isEmpty() && onOpen) onOpen(path);
        });
    }
}

bool handToRunningInstance(const QString& projectPath, const QString& name, int timeoutMs) {
    QLocalSocket s;
    s.connectToServer(instanceSocketPath(name));
    if (!s.waitForConnected(timeoutMs)) return false;
    // The running copy has another working folder.
    s.write(QFileInfo(projectPath).absoluteFilePath().toUtf8() + '\n');
    if (!s.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!s.waitForReadyRead(timeoutMs)) return false;
        answer += s.readAll();
    }
    return answer.startsWith("OK\n");
}

} // namespace klv
