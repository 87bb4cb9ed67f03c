// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 376-byte slot layout shared by the project file and the favourites file:
// name (82), memo (256), data (38). Text fields end in a NUL; the rest is zero.

#include "library/CodePage.h"
#include "library/Records.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace klv {

constexpr std::size_t kEntryFileSize = kNameFieldSize + kMemoFieldSize + PatchData::kSize; // 376
constexpr std::size_t kEntryMemoOffset = kNameFieldSize;                                  // 82
constexpr std::size_t kEntryDataOffset = kNameFieldSize + kMemoFieldSize;                 // 338

// Writes exactly kEntryFileSize bytes at `out`; text longer than its field is
// cut at a character boundary of `cp`.
void writeEntry(const PatchEntry& e, std::uint8_t* out, CodePage cp);

// Reads one entry from `in`; each text stops at its first NUL and never
// leaves its field.
PatchEntry readEntry(const std::uint8_t* in);

// The text of one field: up to its first NUL, at most `fieldSize` bytes.
std::string readTextField(const std::uint8_t* in, std::size_t fieldSize);

} // namespace klv
