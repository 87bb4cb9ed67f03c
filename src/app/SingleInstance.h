#pragma once
// One running copy per user: a lock file in the runtime folder. A lock left by
// a crashed copy is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace klv {

class SingleInstance {
public:
    explicit SingleInstance(const QString& name = QStringLiteral("KLV3500ED"));
    ~SingleInstance();

    // False when another running copy holds the lock.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace klv
