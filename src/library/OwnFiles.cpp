// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/OwnFiles.h"

#include <array>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klv {

namespace {

// Where packages, distributions and container formats install programs, and
// where the system keeps its own state.
constexpr std::array<std::string_view, 20> kSystemFolders = {
    "/usr", "/opt",  "/bin",  "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc", "/var",
    "/srv", "/boot", "/snap", "/nix",  "/gnu", "/app",   "/proc",  "/sys",    "/dev", "/run",
};

// Works on the text alone, so links are not followed and the folder need not exist: "/usr/../opt/"
// becomes "/opt/" and then "/opt".
std::string normalFolder(const std::string& path) {
    std::string p = std::filesystem::path(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

} // namespace

bool isSystemFolder(const std::string& path) {
    const std::string p = normalFolder(path);
    if (p == "/") return true;
    // The match must end the path or be followed by a slash, so "/usr/bin" falls under "/usr" but
    // "/usrlocal" does not.
    for (const std::string_view s : kSystemFolders)
        if (p.starts_with(s) && (p.size() == s.size() || p[s.size()] == '/')) return true;
    return false;
}

bool keepsOwnFilesBeside(const ProgramFolder& folder, uid_t euid) {
    if (folder.path.empty() || folder.path.front() != '/') return false;
    // A folder that could not be looked at keeps owner 0, which equals root's id; writable, still
    // false, refuses it then.
    return folder.owner == euid && folder.writable && !folder.othersMayWrite && !isSystemFolder(folder.path);
}

ProgramFolder programFolder(const std::string& path) {
    ProgramFolder f;
    f.path = path;
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) return f;
    f.owner = s.st_uid;
    f.othersMayWrite = (s.st_mode & S_IWOTH) != 0;
    // AT_EACCESS tests with the effective ids instead of the real ones. Creating a file in a
    // folder needs search permission as well as write.
    f.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    return f;
}

} // namespace klv
