// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 10TAP DLY: ten tap times in milliseconds over two bytes each, one level per
// tap, edited a tap at a time on the extended panel.

#include "effects/EditorModel.h"
#include "effects/extra/TapDly.h"
#include "effects/extra/TapGraph.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::tap10 {

constexpr int kMaxTime = 1486;
constexpr int kGraphTime = 1480; // the graph's full scale; longer times stand at its edge

// The bytes of tap j's time (0..9): hundreds of milliseconds, then the rest.
int timeByte(int tap);
int timeLowByte(int tap);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The bytes of the fields that show tap j: its time (the high byte) and level.
std::vector<int> itemBytes(int tap);
// The selector's items "1" .. "10".
const std::vector<const char*>& itemNames();

// The tap graph: tap j at its time (1..1480 ms across W - 8), drawn up to
// its level (of 99 across H - 6).
std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H);

} // namespace klv::tap10
