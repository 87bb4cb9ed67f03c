#include "library/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace klv {

namespace fs = std::filesystem;

namespace {

// Links deeper than this are a loop; the path is then used as it is.
constexpr int kMaxLinkHops = 40;

std::string temporaryBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return path + ".~" + std::to_string(stamp) + "-" + std::to_string(counter++) + ".tmp";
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
bool writeInPlace(const std::string& target, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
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

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string target = writeTarget(path);
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) return false; // a loop of links
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    const std::string tmp = temporaryBeside(target);
    // While it is written the new file is ours alone; it is opened up to the
    // old file's permissions only when complete.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hadOld ? 0600 : 0666);
    if (fd < 0) {
        // A folder the user may not write to, holding a file they may: saved in place.
        const bool folderRefused = errno == EACCES || errno == EPERM;
        return hadOld && folderRefused && writeInPlace(target, bytes);
    }
    bool ok = writeAll(fd, bytes);
    if (ok && hadOld) takeOverIdentity(fd, old);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

} // namespace klv
