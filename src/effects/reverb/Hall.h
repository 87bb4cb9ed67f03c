// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reverb editor (HALL .. POWER and DIMENSION): its parameters, defaults,
// character names with their help texts, and its print lines.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::hall {

constexpr int kRows = 9;        // the eight REVERB types, then DIMENSION
constexpr int kCharacters = 11;
constexpr int kDimensionRow = 8;

// Bytes: 3 character, 4 time (shown + 1), 5 EQ low and 6 EQ high (shown - 12).
constexpr int kCharacterByte = 3, kTimeByte = 4, kLowByte = 5, kHighByte = 6;

struct Character {
    const char* name;
    const char* helpEn;
    const char* helpJa;
};

// The row of a patch: its type in the REVERB bank, row 8 for DIMENSION.
int rowOf(const PatchData& patch);

// The character at `index` of `row`. An index outside 0..10 (a byte the
// editor never writes, from a file or the device) is taken as the nearest
// character: Print names it, while the editor's list selects none and keeps
// the byte.
const Character& character(int row, int index);
int characterIndex(int byte);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::hall
