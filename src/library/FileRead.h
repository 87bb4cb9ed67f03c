// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the user (or another program) named: a project, the
// favourites, a SysEx file, the ports file. Only a regular file is read, and
// nothing here can wait: a pipe, a device or a folder in its place is refused
// before it is opened, and a file of the system's own (in /proc) that says it
// is empty is not read at all. Plain POSIX calls: a stream would also set up
// the C++ locale machinery, which the program otherwise never needs while it
// starts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klv {

enum class ReadStatus {
    Ok,
    Missing,    // nothing at the path
    Folder,     // a folder, not a file
    NotRegular, // a pipe, a device or a socket
    Unreadable, // there, but it cannot be opened or read (permissions, I/O)
};

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes; // from the start of the file, at most the limit asked for
    std::uint64_t size = 0;          // the file's size as the system gives it
    std::int64_t modifiedNs = 0;     // its last modification, in ns since 1970
    bool ok() const { return status == ReadStatus::Ok; }
};

// Up to `limit` bytes from the start of the regular file at `path`, never
// more than its size says. Size and time are filled wherever the path can be
// looked at, also when it is not read.
FileContents readRegularFile(const std::string& path, std::size_t limit);

// Up to `limit` bytes from the start of the file at `path`; nothing when it is
// not a regular file that can be read.
std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit);

} // namespace klv
