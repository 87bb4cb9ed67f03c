// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What 20TAP DLY and 10TAP DLY share: the main panel (tone, feedback time,
// feedback) and the layout of their tap bytes, ten items chosen in a list.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::tapdly {

constexpr int kToneByte = 3, kFbTimeByte = 4, kFbTimeLowByte = 5, kFeedbackByte = 6;
constexpr int kFirstTimeByte = 7;   // the tap times, [7] .. [26]
constexpr int kFirstLevelByte = 27; // one level per item, [27] .. [36]
constexpr int kItems = 10;          // pairs of taps (20TAP) or taps (10TAP)
constexpr int kMaxFbTime = 1486;

// Tone, feedback time and feedback, with their print lines.
std::vector<editor::ParamDesc> mainParams();

// The tone graph's cut-off edge: (W - 20) x (min(tone, 10) + 1) / 11, so the
// roll-off moves right as the tone grows.
int toneEdge(int toneByte, int W);

// The level byte of item i (clamped to 0..9).
int levelByte(int item);

// The extended panel's fields for one item, placed on its left column.
struct Field {
    int x = 0, y = 0, w = 0, h = 0;
};
constexpr Field kSelector20{16, 40, 66, 20};
// The level rows of the ten items ("Mix", 0..99 on the extended panel), all at `place`:
// the list shows one item at a time.
std::vector<editor::ParamDesc> levelParams(Field place);
constexpr Field kSelector10{26, 40, 80, 20};

} // namespace klv::tapdly
