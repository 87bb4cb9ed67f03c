// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its own files (the favourites and the chosen MIDI
// ports): beside the program only in a portable copy of the user's own, else
// in the user's data folder. An installed program's folder (/usr/bin...) is
// never written, also when the program runs as root, and nobody's program
// folder becomes a place where root writes for them.

#include <string>

#include <sys/types.h>

namespace klv {

// What decides it about the program's folder.
struct ProgramFolder {
    std::string path; // absolute
    uid_t owner = 0;
    bool writable = false;       // by the user who runs the program
    bool othersMayWrite = false; // world-writable, such as /tmp
};

// A folder of the system's (/usr, /usr/local, /opt, /etc, /var...), or the root folder itself.
bool isSystemFolder(const std::string& path);

// True: the files go beside the program (a portable copy owned by `euid`,
// writable by it and by no one else at large, outside the system's folders);
// false: into the user's data folder.
bool keepsOwnFilesBeside(const ProgramFolder& folder, uid_t euid);

// The facts of the folder at `path`, from the file system (not writable when
// it cannot be looked at).
ProgramFolder programFolder(const std::string& path);

} // namespace klv
