// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FileRead.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klv {

namespace {

ReadStatus kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return ReadStatus::Folder;
    return S_ISREG(st.st_mode) ? ReadStatus::Ok : ReadStatus::NotRegular;
}

void takeStat(const struct stat& st, FileContents& c) {
    c.status = kindOf(st);
    c.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    c.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

ReadStatus failureOf(int error) {
    return error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
}

} // namespace

FileContents readRegularFile(const std::string& path, std::size_t limit) {
    FileContents c;
    // Looked at before it is opened: merely opening some devices does something
    // (a watchdog starts, a tape rewinds), and opening a pipe waits for a writer.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        c.status = failureOf(path.empty() ? ENOENT : errno);
        return c;
    }
    takeStat(st, c);
    if (!c.ok()) return c;
    // Non-blocking, in case the path was swapped for a pipe since; the system's
    // own files that could wait (the kernel log) then answer at once instead.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        c.status = failureOf(errno);
        return c;
    }
    if (::fstat(fd, &st) == 0)
        takeStat(st, c);
    else
        c.status = ReadStatus::Unreadable;
    if (c.ok()) {
        // As far as the size goes: a file of /proc says it is empty, however much it would give.
        c.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit, c.size)));
        std::size_t got = 0;
        while (got < c.bytes.size()) {
            const ssize_t n = ::read(fd, c.bytes.data() + got, c.bytes.size() - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
            } else if (n == 0 || errno == EAGAIN) {
                break; // shorter than it said: what came is what it holds
            } else if (errno != EINTR) {
                c.status = ReadStatus::Unreadable;
                break;
            }
        }
        c.bytes.resize(got);
    }
    ::close(fd);
    if (!c.ok()) c.bytes.clear();
    return c;
}

std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit) {
    FileContents c = readRegularFile(path, limit);
    if (!c.ok()) return std::nullopt;
    return std::move(c.bytes);
}

} // namespace klv
