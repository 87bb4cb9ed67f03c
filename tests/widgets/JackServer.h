// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JACK server with its dummy driver for the tests over a real MIDI stack.
// Its name is this run's own (JACK_DEFAULT_SERVER is set for this process and
// whatever it starts), so that two test runs on one machine, or two tests of
// one run, never see each other's ports.
//
// The names come from a small pool, each held by a lock for the life of the
// process: JACK keeps one registry of at most 8 servers per machine, and the
// entry a killed server left behind is taken back only by a server of the
// same name. Names of their own per run would fill it for good.

#include "midi/RtMidiDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class JackServer {
public:
    // `tag` names the test, for a reader of `jack_lsp` or `ps`.
    explicit JackServer(const QString& tag) : name_(takeName(tag)) {}
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;
    ~JackServer() {
        stop();
        if (lockFd_ >= 0) ::close(lockFd_);
    }

    // Sets the server name for this process: call before any JACK client is made.
    void claimName() const { qputenv("JACK_DEFAULT_SERVER", name_.toUtf8()); }
    const QString& name() const { return name_; }

    // Starts the server the first time it is asked; false when JACK is not
    // installed or does not come up.
    bool up(int period = 256) {
        if (tried_) return up_;
        tried_ = true;
        period_ = period;
        claimName();
        const QString jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
        const QString jackWait = QStandardPaths::findExecutable(QStringLiteral("jack_wait"));
        if (jackd.isEmpty() || jackWait.isEmpty() || klv::RtMidiDriver::apiByName("jack") < 0) return false;
        server_.start(jackd, {QStringLiteral("-n"), name_, QStringLiteral("--no-realtime"), QStringLiteral("-d"),
                              QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("48000"),
                              QStringLiteral("-p"), QString::number(period)});
        if (!server_.waitForStarted(5000)) return false;
        QProcess wait;
        wait.start(jackWait, {QStringLiteral("-s"), name_, QStringLiteral("-w"), QStringLiteral("-t"),
                              QStringLiteral("10")});
        up_ = wait.waitForFinished(15000) && wait.exitCode() == 0;
        return up_;
    }

    // Ends the server and starts it again under the same name, as a user
    // restarting JACK does; false when it does not come up again.
    bool restart() {
        stop();
        tried_ = false;
        return up(period_);
    }

    // The shared registry in /dev/shm stays: other servers of this user may use it.
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(15000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

private:
    static constexpr int kPoolSize = 4;

    // The first name of the pool no other process holds; one of this run's
    // own when all are held.
    QString takeName(const QString& tag) {
        const QString user = QString::number(::getuid());
        for (int slot = 0; slot < kPoolSize; ++slot) {
            const QByteArray lock =
                QFile::encodeName(QDir::tempPath() + QStringLiteral("/klv-jack-%1-%2.lock").arg(user).arg(slot));
            const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0) continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                lockFd_ = fd; // held until the process ends
                return QStringLiteral("klv-test-%1-%2").arg(user).arg(slot);
            }
            ::close(fd);
        }
        return QStringLiteral("klv-%1-%2").arg(tag).arg(QCoreApplication::applicationPid());
    }

    int lockFd_ = -1;
    QString name_;
    QProcess server_;
    bool tried_ = false;
    bool up_ = false;
    int period_ = 256;
};
