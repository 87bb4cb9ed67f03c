// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap pictures of the multi-tap editors (20TAP DLY, 10TAP DLY, EARLY
// REF.): one vertical line per tap from a base row to the tap's level, with
// a dot sprite at its tip; the selected item is drawn in amber with its own
// dot, the others in aqua.

#include "effects/GraphGeometry.h"

#include <vector>

namespace klv::graph {

struct TapMark {
    int x = 0;
    int base = 0; // the line runs from (x, base)
    int tip = 0;  // to (x, tip)
    bool selected = false;
    friend bool operator==(const TapMark&, const TapMark&) = default;
};

// Where a square dot sprite of `size` pixels goes: centred on the tip's
// column, its middle one row above the tip.
Rect tapDot(const TapMark& m, int size);

// The column of `value` (clamped to lo..hi) on a scale of `full` across the
// usable width W - 8.
int tapX(int value, int lo, int hi, int full, int W);

} // namespace klv::graph
