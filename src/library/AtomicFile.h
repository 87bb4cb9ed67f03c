// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file without ever leaving it half written: the bytes go to a
// new file beside it, which then takes the old one's place in one step.
//
// What is replaced stays what it was: a symbolic link is followed and its
// target replaced (the link stays a link); the new file gets the old one's
// permission bits, and its owner and group where the system allows. When the
// folder takes no new file (the user may write the file but not the folder),
// the file is written in place instead, as an editor that truncates and
// writes would.
//
// The program's own files (favourites, the port choice) are written with
// `Links::Refuse`: a link standing where such a file goes is neither followed
// nor replaced, and the write fails. Whoever runs the program, a link planted
// in its folder never turns a write into one somewhere else.
//
// A write killed before its rename leaves its temporary behind; the next
// write of the same file removes such left-overs (see removeStaleTemporaries).

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

enum class Links { Follow, Refuse };

// False when the file could not be written whole. The old file is then
// untouched, except after an in-place write that failed part way (possible
// only when no file could be made beside it).
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Links links = Links::Follow);

// The file a write to `path` reaches: `path` with its symbolic links followed
// (a link to a file not yet there gives the file it would create).
std::string writeTarget(const std::string& path);

// Removes the temporaries that earlier writes of `target` left beside it:
// regular files of this user named "<name>.~<digits>-<digits>.tmp". A write
// holds its temporary locked (flock) from the moment it makes it, so one that
// nobody holds and that is some seconds old was left by a write that ended
// before its rename; a running copy's temporary is locked and stays. Where
// the file system takes no locks, only a temporary an hour old counts as left.
void removeStaleTemporaries(const std::string& target);

} // namespace klv
