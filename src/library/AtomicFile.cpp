// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace klv {

namespace fs = std::filesystem;

namespace {

// Links deeper than this are a loop; the path is then used as it is.
constexpr int kMaxLinkHops = 40;

// A writer locks its temporary right after making it: one younger than this
// may be a running copy's in that moment, locked or not.
constexpr std::time_t kSettleSeconds = 5;
// Where the file system takes no locks, age alone tells.
constexpr std::time_t kUnlockableSeconds = 3600;

constexpr std::string_view kTempMark = ".~";
constexpr std::string_view kTempEnd = ".tmp";

std::string temporaryBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return path + std::string(kTempMark) + std::to_string(stamp) + "-" + std::to_string(counter++) +
           std::string(kTempEnd);
}

// "<base>.~<digits>-<digits>.tmp", as temporaryBeside names them.
bool isTemporaryOf(std::string_view name, std::string_view base) {
    if (name.size() <= base.size() + kTempMark.size() + kTempEnd.size() || !name.starts_with(base)) return false;
    name.remove_prefix(base.size());
    if (!name.starts_with(kTempMark) || !name.ends_with(kTempEnd)) return false;
    name = name.substr(kTempMark.size(), name.size() - kTempMark.size() - kTempEnd.size());
    const std::size_t dash = name.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(name.substr(0, dash)) && digits(name.substr(dash + 1));
}

// Whether the temporary open as `fd` was left by a write that will never end.
bool leftBehind(int fd, const struct stat& s) {
    const std::time_t age = std::time(nullptr) - s.st_mtime;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return age >= kSettleSeconds;
    return errno != EWOULDBLOCK && age >= kUnlockableSeconds; // held by its writer, or no locks here
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Overwrites the file where it is: from the start, then cut to the new length,
// so that nothing of it is given up before the first byte can be written.
// Refusing links, it writes only a regular file of one name, never through a
// symbolic or a hard link.
bool writeInPlace(const std::string& target, const std::vector<std::uint8_t>& bytes, Links links) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) return false;
    struct stat s {};
    if (links == Links::Refuse && (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_nlink != 1)) {
        ::close(fd);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// The new file takes the owner, group and permission bits of the one it replaces.
void takeOverIdentity(int fd, const struct stat& old) {
    // Only a privileged user may give a file away; a group of one's own is allowed.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Ours, then: the permission bits below still keep others out as before.
    }
    // After the owner: a change of owner clears the set-id bits. Should this
    // fail, the file stays private to its owner, never more open than before.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return;
}

} // namespace

std::string writeTarget(const std::string& path) {
    fs::path p(path);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return p.string();
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return path;
}

void removeStaleTemporaries(const std::string& target) {
    const fs::path t(target);
    const std::string base = t.filename().string();
    const std::string folder = t.has_parent_path() ? t.parent_path().string() : std::string(".");
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        if (!isTemporaryOf(e->d_name, base)) continue;
        // Never through a link, never a FIFO's open that waits.
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat s {};
        if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid() && leftBehind(fd, s))
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, Links links) {
    const std::string target = links == Links::Follow ? writeTarget(path) : path;
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    // Followed, a link still there is a loop; refused, any link.
    if (exists && S_ISLNK(old.st_mode)) return false;
    const bool hadOld = exists && S_ISREG(old.st_mode);
    removeStaleTemporaries(target);

    const std::string tmp = temporaryBeside(target);
    // While it is written the new file is ours alone; it is opened up to the
    // old file's permissions only when complete.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hadOld ? 0600 : 0666);
    if (fd < 0) {
        // A folder the user may not write to, holding a file they may: saved in place.
        const bool folderRefused = errno == EACCES || errno == EPERM;
        return hadOld && folderRefused && writeInPlace(target, bytes, links);
    }
    // Held from its first moment to the end, so that another copy's clean-up
    // knows it is being written (where the file system takes no lock, age tells).
    (void)::flock(fd, LOCK_EX);
    bool ok = writeAll(fd, bytes);
    if (ok && hadOld) takeOverIdentity(fd, old);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

} // namespace klv
