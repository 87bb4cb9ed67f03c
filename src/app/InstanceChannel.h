// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second copy started with a project hands the project to the running copy.
// The running copy listens on a local socket in the user's runtime folder that
// only the user may reach, and takes a path only from a peer of the same user.
// Plain Unix sockets: the program needs no network library for this.

#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class QSocketNotifier;
class QTimer;

namespace klv {

class InstanceServer : public QObject {
    Q_OBJECT
public:
    // Connections read at once; more wait in the system's queue until one ends.
    static constexpr int kMaxConnections = 16;
    // Paths taken but not yet opened; a request past them is refused, and its
    // copy says that another one is running.
    static constexpr int kMaxWaiting = 32;
    // A connection has this long to send its whole request.
    static constexpr int kRequestMs = 2000;
    // Where the process has no descriptor left, new connections wait this long.
    static constexpr int kPauseMs = 250;

    // `name` is the socket's name in the runtime folder (the lock's name is a good one).
    explicit InstanceServer(const QString& name = QStringLiteral("KLV3500ED"), QObject* parent = nullptr);
    ~InstanceServer() override;

    // False when the socket cannot be made.
    bool listen();
    QString socketPath() const { return path_; }

    // Called with each project path a second copy hands over, from the event
    // loop and one path at a time: opening may ask the user something, and a
    // path that comes meanwhile waits until that is answered.
    std::function<void(const QString& path)> onOpen;

    // The connections being read, and whether new ones are taken now.
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    bool accepting() const;

private:
    class Connection;
    void accept();
    void read(Connection* c);
    void drop(Connection* c);
    void openNext();
    void updateAccepting();
    void close();
    QString path_;
    int fd_ = -1;
    QSocketNotifier* incoming_ = nullptr;
    QTimer* resume_ = nullptr; // ends a pause for want of descriptors
    QList<Connection*> connections_;
    std::deque<QString> waiting_;
    bool opening_ = false;
};

// Hands `projectPath` to the running copy; true once it has taken it.
bool handToRunningInstance(const QString& projectPath, const QString& name = QStringLiteral("KLV3500ED"),
                           int timeoutMs = 5000);

// The socket's full path for `name`: in the user's runtime folder.
QString instanceSocketPath(const QString& name);

} // namespace klv
