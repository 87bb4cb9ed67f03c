// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/Fla.h"

#include <algorithm>

namespace klv::fla {

// Supplies the flanger editor's default bytes, field table and text dump, and computes its picture
// from depth, rate and manual. The picture functions take stored bytes, not shown values, and
// return geometry without painting, so a form can call them afresh for a repaint.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 75, .params = {8, 12, 8, 5}}; // feedback 9, depth 12, rate 9, manual 6
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Depth is the one field without an offset: its byte runs 0 to 30, which is why picture
    // divides by 30, while manual is stored as 0 to 29.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "FbEdit", .byte = kFeedbackByte, .offset = 1, .min = 1, .max = 11,
         .x = 261, .y = 32, .w = 22, .h = 20, .print = "    Edit 1  : Feedback %2u\n"},
        {.name = "DpEdit", .byte = kDepthByte, .min = 0, .max = 30,
         .x = 57, .y = 59, .w = 22, .h = 20, .print = "    Edit 2  : Depth %2u\n"},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50,
         .x = 192, .y = 59, .w = 22, .h = 20, .print = "    Edit 3  : Rate  %2u\n"},
        {.name = "ManuEdit", .byte = kManualByte, .offset = 1, .min = 1, .max = 30,
         .x = 110, .y = 32, .w = 22, .h = 20, .print = "    Edit 4  : Manual %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

graph::LfoGraph picture(int depth, int rate, int manual, int W, int H) {
    // With H = 48, depth 12 gives 31 * 12 / 30 = 12 and depth 30 gives 31. Depth 0 leaves a flat
    // wave in an area 17 pixels high.
    const int r = (H - 17) * std::clamp(depth, 0, 30) / 30;
    // Two manual steps move the wave one pixel: 4 and 5 both give 3, and 29 gives 15. The wave's
    // bottom is then at most r + 15, inside the area's r + 17.
    const int top = std::clamp(manual, 0, 29) / 2 + 1;
    // From its top through its centre top + r / 2 to its bottom top + r, also for an odd r.
    return {{0, 0, W, r + 17}, graph::rateWave(rate, 1.0, r / 2, top + r / 2, W, r - r / 2)};
}

int manualBarY(int manual, int B) { return graph::barSliderY(manual, 29, B, false); }

} // namespace klv::fla
