// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 20TAP DLY: twenty tap times in ten-millisecond steps, one level per pair
// of taps, edited a pair at a time on the extended panel.

#include "effects/EditorModel.h"
#include "effects/extra/TapDly.h"
#include "effects/extra/TapGraph.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::tap20 {

constexpr int kTaps = 20;
constexpr int kMaxTime = 128; // shown in tens of milliseconds, 10..1280 ms

// The time byte of tap k (0..19), [7 + k].
int timeByte(int tap);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The bytes of the fields that show pair i: its two times and its level.
std::vector<int> itemBytes(int pair);
// The selector's items "1,2" .. "19,20".
const std::vector<const char*>& itemNames();

// The tap graph: each tap of pair i at its time (of 128 steps across W - 8),
// drawn up to the pair's level (of 99 across H - 6).
std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H);

} // namespace klv::tap20
