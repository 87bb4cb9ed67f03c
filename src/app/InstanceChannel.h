#pragma once
// A second copy started with a project hands the project to the running copy.
// The running copy listens on a local socket in the user's runtime folder that
// only the user may reach, and takes a path only from a peer of the same user.
// Plain Unix sockets: the program needs no network library for this.

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace klv {

class InstanceServer : public QObject {
    Q_OBJECT
public:
    // `name` is the socket's name in the runtime folder (the lock's name is a good one).
    explicit InstanceServer(const QString& name = QStringLiteral("KLV3500ED"), QObject* parent = nullptr);
    ~InstanceServer() override;

    // False when the socket cannot be made.
    bool listen();
    QString socketPath() const { return path_; }

    // Called with each project path a second copy hands over.
    std::function<void(const QString& path)> onOpen;

private:
    void accept();
    void close();
    QString path_;
    int fd_ = -1;
    QSocketNotifier* incoming_ = nullptr;
};

// Hands `projectPath` to the running copy; true once it has taken it.
bool handToRunningInstance(const QString& projectPath, const QString& name = QStringLiteral("KLV3500ED"),
                           int timeoutMs = 5000);

// The socket's full path for `name`: in the user's runtime folder.
QString instanceSocketPath(const QString& name);

} // namespace klv
