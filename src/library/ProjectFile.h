// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project file: 100 entries of 376 bytes, the two reserved bytes and the
// program-change table, 37,730 bytes with no header.

#include "library/CodePage.h"
#include "library/FileRead.h"
#include "library/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

constexpr std::size_t kReservedOffset = kSlotCount * 376;        // 37,600
constexpr std::size_t kPcTableOffset = kReservedOffset + 2;      // 37,602
constexpr std::size_t kProjectFileSize = kPcTableOffset + kPcTableSize; // 37,730

std::vector<std::uint8_t> serializeProject(const Project& p, CodePage cp);

// Reads as far as the bytes go: what a short file lacks stays as `p` had it.
// Bytes past the project's size are ignored.
void deserializeProject(const std::vector<std::uint8_t>& bytes, Project& p);

enum class FileResult { Ok, CannotOpen, CannotWrite };

// What a project reader takes of the file at `path`: its first
// kProjectFileSize bytes, when it is a regular file.
FileContents readProjectBytes(const std::string& path);

// Reads the file into `p` (whose fields a short file leaves alone).
FileResult readProjectFile(const std::string& path, Project& p);

// Writes the project to `path`, replacing an old file only once the new one
// is complete.
FileResult writeProjectFile(const std::string& path, const Project& p, CodePage cp);

} // namespace klv
