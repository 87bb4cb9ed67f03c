// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ISOLATOR editor: fixed bands or a variable character (the edit's Min
// follows the radio buttons), three band levels, and the band graph whose
// band is chosen by where a press lands.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::iso {

// Byte 3: 0 fixed bands, 1..10 variable character (shown 2..11).
constexpr int kCharaByte = 3, kLowByte = 4, kMidByte = 5, kHighByte = 6;
// The highest character byte the mid band's sideways drag gives (d 0..9).
constexpr int kDragCharaMax = 9;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The band edges of character byte `c` (clamped to 0..10) in units of W / 34.
struct Edges {
    int lower = 0, upper = 0;
};
Edges edges(int c);

enum class Band { Low, Mid, High };

// The three band levels joined by steep slopes that leave the box at its bottom.
struct IsoGraph {
    graph::Polyline low, mid, high;
};
IsoGraph isoGraph(int c, int low, int mid, int high, int W, int H);

// The band a press at column x drags: left of the lower edge the low band,
// right of the upper edge the high band, else the mid band.
Band bandAt(int x, int c, int W);

} // namespace klv::iso
