// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/TapGraph.h"

#include <algorithm>

namespace klv::graph {

// Turns tap values into pixels: tapX scales a clamped value across the width, and tapDot places
// the dot around the mark's tip.
Rect tapDot(const TapMark& m, int size) {
    const int left = m.x - size / 2;
    const int top = m.tip - size / 2 - 1;
    return {left, top, left + size, top + size};
}

// With W = 452, 740 of 1480 gives 740 * 444 / 1480 = 222. A full scale of zero or less returns 0
// instead of dividing.
int tapX(int value, int lo, int hi, int full, int W) {
    if (full <= 0) return 0;
    return std::clamp(value, lo, hi) * (W - 8) / full;
}

} // namespace klv::graph
