// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/Trm.h"

#include <algorithm>

namespace klv::trm {

// Holds the start values, field table and printout of the tremolo type, and turns its bytes into
// shapes for the form to paint. The shape functions work on zero-based values, while the table's
// offset of 1 gives the width, depth and rate a user sees. The parameter block starts at byte 3,
// so its first entry is the width.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 99, .params = {8, 0, 10, 3}}; // width 9, depth 1, rate 11, clip 3
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = {
        {.name = "WidthEdit", .byte = kWidthByte, .offset = 1, .min = 1, .max = 11,
         .x = 143, .y = 29, .w = 22, .h = 20, .print = "    Edit 1  : Width %2u\n"},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 10,
         .x = 58, .y = 57, .w = 22, .h = 20, .print = "    Edit 2  : Depth %2u\n"},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50,
         .x = 165, .y = 57, .w = 22, .h = 20, .print = "    Edit 3  : Rate  %2u\n"},
        {.name = "ClipEdit", .byte = kClipByte, .min = 0, .max = 10,
         .x = 280, .y = 57, .w = 22, .h = 20, .print = "    Edit 4  : Clip %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

graph::LfoGraph picture(int depth, int rate, int clip, int W, int H) {
    // With H = 48 the half thickness runs from 5 at depth 0, which still leaves a visible band, to
    // 18 + 5 = 23 at depth 9, where the band spans 0 to 48.
    const int h = ((H - 12) / 2) * std::clamp(depth, 0, 9) / 9 + 5;
    // The added 1 keeps the divisor from being zero at rate 0, where q is W / 4.
    const double q = W / ((std::clamp(rate, 0, 49) * graph::kRateFactor + 1) * 4);
    return {{0, H / 2 - h - 1, W, H / 2 + h + 1}, graph::clipWave(clip, q, h, H / 2, W)};
}

int clipBarY(int clip, int B) { return graph::barSliderY(clip, 10, B, true); }

int handX(int width, int W, int handWidth) { return graph::markerX(width, 10, W, handWidth); }

} // namespace klv::trm
