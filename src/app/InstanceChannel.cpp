// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceChannel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace klv {

namespace {

// One request: the path in UTF-8 and a newline; the answer "OK\n".
constexpr qsizetype kMaxRequest = 64 * 1024;

// The socket address for `path`; none when the path does not fit.
std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un addr{};
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= sizeof addr.sun_path) return std::nullopt;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, bytes.constData(), std::size_t(bytes.size()));
    return addr;
}

// The peer of a connected local socket runs as this user.
bool sameUser(int fd) {
#ifdef SO_PEERCRED
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
#else
    (void)fd;
    return false; // no way to tell: no peer is taken
#endif
}

// Waits until `fd` is ready for `events` or `deadline` passes.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (n < 0 && errno != EINTR) return false;
    }
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString instanceSocketPath(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(name + QStringLiteral(".socket"));
}

// One peer's connection: read until its request is whole, its time is up or
// it goes. The descriptor is closed with the notifier watching it, so that a
// new connection never gets its number while the old notifier is still there.
class InstanceServer::Connection : public QObject {
public:
    Connection(int fd, QObject* parent)
        : QObject(parent), fd(fd), readable(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
          deadline(new QTimer(this)) {
        deadline->setSingleShot(true);
    }
    ~Connection() override {
        delete readable;
        ::close(fd);
    }
    const int fd;
    QSocketNotifier* const readable;
    QTimer* const deadline;
    QByteArray got;
};

InstanceServer::InstanceServer(const QString& name, QObject* parent)
    : QObject(parent), path_(instanceSocketPath(name)), resume_(new QTimer(this)) {
    resume_->setSingleShot(true);
    resume_->setInterval(kPauseMs);
    connect(resume_, &QTimer::timeout, this, [this] {
        updateAccepting();
        accept(); // those that waited meanwhile
    });
}

InstanceServer::~InstanceServer() {
    close();
}

void InstanceServer::close() {
    for (Connection* c : connections_) delete c;
    connections_.clear();
    delete incoming_;
    incoming_ = nullptr;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool InstanceServer::listen() {
    close();
    const std::optional<sockaddr_un> addr = addressOf(path_);
    if (!addr) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The lock is ours, so a socket file left here is a crashed copy's.
    ::unlink(addr->sun_path);
    // The folder is the user's alone already; the socket is made so too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0 ||
        ::chmod(addr->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    incoming_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, &InstanceServer::accept);
    return true;
}

bool InstanceServer::accepting() const {
    return incoming_ && incoming_->isEnabled();
}

void InstanceServer::updateAccepting() {
    if (incoming_) incoming_->setEnabled(!resume_->isActive() && connections_.size() < kMaxConnections);
}

void InstanceServer::accept() {
    while (fd_ >= 0 && !resume_->isActive() && connections_.size() < kMaxConnections) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // No descriptor or memory left: the waiting connection stays readable,
            // so taking it again at once would only spin. Wait a moment instead.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) resume_->start();
            break; // EAGAIN: all taken
        }
        if (!sameUser(peer)) {
            ::close(peer);
            continue;
        }
        auto* c = new Connection(peer, this);
        connections_.append(c);
        connect(c->readable, &QSocketNotifier::activated, c, [this, c] { read(c); });
        connect(c->deadline, &QTimer::timeout, c, [this, c] { drop(c); });
        c->deadline->start(kRequestMs);
    }
    updateAccepting();
}

void InstanceServer::read(Connection* c) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(c->fd, buf, sizeof buf);
        if (n > 0) {
            c->got.append(buf, n);
            if (c->got.size() > kMaxRequest) return drop(c);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
        return drop(c); // the peer went, or the line broke, before a whole request
    }
    const qsizetype end = c->got.indexOf('\n');
    if (end < 0) return;
    const QString path = QString::fromUtf8(c->got.left(end));
    const bool taken = path.isEmpty() || waiting_.size() < std::size_t(kMaxWaiting);
    // Answered first: opening may ask the user something, and the other copy need not wait for that.
    (void)!::send(c->fd, taken ? "OK\n" : "BUSY\n", taken ? 3 : 5, MSG_NOSIGNAL);
    drop(c);
    if (!taken || path.isEmpty()) return;
    waiting_.push_back(path);
    QMetaObject::invokeMethod(this, &InstanceServer::openNext, Qt::QueuedConnection);
}

void InstanceServer::drop(Connection* c) {
    if (!connections_.removeOne(c)) return;
    c->readable->setEnabled(false);
    c->deadline->stop();
    c->deleteLater(); // it may be in its own notifier's call
    updateAccepting();
}

void InstanceServer::openNext() {
    // Inside onOpen (a message box's own event loop) the next path waits: boxes never pile up inside each other.
    if (opening_ || waiting_.empty()) return;
    const QString path = waiting_.front();
    waiting_.pop_front();
    opening_ = true;
    if (onOpen) onOpen(path);
    opening_ = false;
    if (!waiting_.empty()) QMetaObject::invokeMethod(this, &InstanceServer::openNext, Qt::QueuedConnection);
}

bool handToRunningInstance(const QString& projectPath, const QString& name, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::optional<sockaddr_un> addr = addressOf(instanceSocketPath(name));
    if (!addr) return false;
    const Fd s(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.get() < 0) return false;
    // A local connect completes or fails at once; only a full backlog (EAGAIN) is worth another try.
    while (::connect(s.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) {
        if ((errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) return false;
        ::usleep(20000);
    }
    // The running copy has another working folder.
    const QByteArray request = QFileInfo(projectPath).absoluteFilePath().toUtf8() + '\n';
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n =
            ::send(s.get(), request.constData() + sent, std::size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(s.get(), POLLOUT, deadline)) return false;
        } else
            return false;
    }
    QByteArray answer;
    while (!answer.contains('\n')) {
        char buf[64];
        const ssize_t n = ::read(s.get(), buf, sizeof buf);
        if (n > 0)
            answer.append(buf, n);
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(s.get(), POLLIN, deadline)) return false;
        } else
            return false;
    }
    return answer.startsWith("OK\n");
}

} // namespace klv
