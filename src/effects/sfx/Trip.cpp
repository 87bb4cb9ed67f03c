// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/Trip.h"

#include <algorithm>

namespace klv::trip {

// Ties depth, sensitivity, feedback and polarity to patch bytes 3 to 6 in one table for form and
// printout, and works out the box that pictures the first two.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 80, .params = {1, 19, 30, 0}};
    return d;
}

namespace {

constexpr const char* kPolarity[] = {"Negative (-1) ", "Positive (1) "};

} // namespace

const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    // Polarity byte 7 matches neither code, so fallback 0 takes the first choice, code 1, which is
    // PlusBtn.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 11, .x = 57, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 1  : Depth %2u\n"},
        {.name = "SensEdit", .byte = kSensByte, .offset = 1, .min = 1, .max = 50, .x = 130, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Sensitivity %2u\n"},
        {.name = "FbEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 262, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 3  : Feedback  %2u\n"},
        // Any byte but 0 is the positive polarity.
        {.name = "Polarity", .byte = kPolarityByte, .kind = ControlKind::Radio, .codes = {1, 0},
         .names = kPolarity, .print = "    Edit 4  : Feedback Polarity %s\n",
         .buttons = {{"PlusBtn", 283, 33, 16, 16}, {"MinusBtn", 299, 33, 16, 16}},
         .look = editor::ChoiceLook::LitButtons, .fallback = 0},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

graph::Rect depthBox(int depth, int sens, int W, int H) {
    // Half the box's height, 5 pixels at depth 0: with H = 48, depth 5 gives 19 * 5 / 10 + 5 = 14,
    // a box from 10 to 38.
    const int h = ((H - 10) / 2) * std::min(depth, 10) / 10 + 5;
    // With W = 141, sensitivity 19 gives 131 * 19 / 49 + 10 = 60, and 49 fills the width. Only the
    // upper end is clamped, so amounts must not be negative.
    const int w = (W - 10) * std::min(sens, 49) / 49 + 10;
    return {0, H / 2 - h, w, H / 2 + h};
}

} // namespace klv::trip
