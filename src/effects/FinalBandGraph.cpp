// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/FinalBandGraph.h"

#include <algorithm>

namespace klv::graph {

// Computes the three band outlines and tells which band a press hits. With H 60 and floor 10,
// level 25 stands 35 pixels high, so its plateau is at y 25 and its edges end at 85, below the
// box.
FinalBands finalBands(int x1, int x2, int u, const BandLevels& levels, int floor, int W, int H) {
    const auto y = [&](int v) { return (H - floor) * std::clamp(v, 0, 50) / 50 + floor; };
    const double yL = y(levels.low), yM = y(levels.mid), yH = y(levels.high);
    const double h = H;
    FinalBands b;
    b.low = {{0, h - yL}, {double(x1 - u), h - yL}, {double(x1 + u), 2 * h - yL}};
    b.mid = {{double(x1 - u), 2 * h - yM}, {double(x1 + u), h - yM}, {double(x2 - u), h - yM},
             {double(x2 + u), 2 * h - yM}};
    b.high = {{double(x2 - u), 2 * h - yH}, {double(x2 + u), h - yH}, {double(W), h - yH}};
    return b;
}

// A press exactly on x1 or x2 counts as the middle band.
Band bandAt(int x, int x1, int x2) {
    if (x < x1) return Band::Low;
    if (x > x2) return Band::High;
    return Band::Mid;
}

} // namespace klv::graph
