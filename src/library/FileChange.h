// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two paths name one file, and whether a file changed since the
// program last read or wrote it: so that one project is never open twice and
// a save never silently replaces what someone else saved.

#include "library/FileRead.h"

#include <string>

namespace klv {

// The same file on disk, whether through a link, a hard link or another
// spelling of its path; where either names nothing yet, the same path once
// made absolute and normal.
bool sameFile(const std::string& a, const std::string& b);

// Whether what is at a path now may hold something that `then` (what the
// program last read there or wrote there) did not. What was read and can be
// read again is compared byte for byte, so that a change within the file
// system's time step is seen and a file merely touched is not; otherwise the
// kind, the size and the time tell. Nothing there now is no change: writing
// loses nothing.
bool changedSince(const FileContents& then, const FileContents& now);

} // namespace klv
