// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace klv {

SingleInstance::SingleInstance(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    path_ = QDir(dir).filePath(name + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    // The file stays. Were it removed, a copy starting meanwhile could hold
    // the lock of the removed file while the next one locks a new file of the
    // same name: two copies at once.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool SingleInstance::acquire() {
    if (fd_ >= 0) return true;
    const QByteArray native = QFile::encodeName(path_);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    fd_ = fd;
    // Who holds it, in the form earlier versions of the program read (with
    // Qt's lock files): they see a running owner, or a stale lock once it ends.
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit() + '\n' +
                             QSysInfo::machineHostName().toLocal8Bit() + '\n';
    // Only earlier versions read it: the lock holds without it.
    [[maybe_unused]] const bool told =
        ::ftruncate(fd_, 0) == 0 && ::write(fd_, owner.constData(), static_cast<std::size_t>(owner.size())) == owner.size();
    return true;
}

} // namespace klv
