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

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

// False when the file could not be written whole. The old file is then
// untouched, except after an in-place write that failed part way (possible
// only when no file could be made beside it).
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The file a write to `path` reaches: `path` with its symbolic links followed
// (a link to a file not yet there gives the file it would create).
std::string writeTarget(const std::string& path);

} // namespace klv
