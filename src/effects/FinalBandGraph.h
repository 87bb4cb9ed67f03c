// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band graph of the mastering effects (FINAL and CUSTOM FINAL): three
// plateaus, one per band, at their mix levels, whose edges fall by the box's
// height over two units around the two crossovers.

#include "effects/GraphGeometry.h"

namespace klv::graph {

struct BandLevels {
    int low = 0, mid = 0, high = 0; // 0..50; above 50 draws as 50
};

struct FinalBands {
    Polyline low, mid, high;
};

// Crossovers x1 < x2 and the unit u in pixels. A level v stands
// (H - floor) * v / 50 + floor pixels above the bottom.
FinalBands finalBands(int x1, int x2, int u, const BandLevels& levels, int floor, int W, int H);

enum class Band { Low, Mid, High };

// The band a press at x grabs: left of x1 the low one, right of x2 the high one.
Band bandAt(int x, int x1, int x2);

} // namespace klv::graph
