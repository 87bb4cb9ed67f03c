// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per user: an exclusive lock on a file in the runtime
// folder, held for the program's life. The system lets it go when the holder
// ends, however it ends, so a crashed copy leaves no lock behind; and nothing
// is forced to the disk on the way to the first window.

#include <QString>

namespace klv {

class SingleInstance {
public:
    explicit SingleInstance(const QString& name = QStringLiteral("KLV3500ED"));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running copy holds the lock. Where no lock can
    // be made (a runtime folder that cannot be written), the program runs
    // unguarded rather than refusing to start.
    bool acquire();
    // Lets the lock go before the holder ends: the next copy may start then.
    void release();
    QString lockPath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

} // namespace klv
