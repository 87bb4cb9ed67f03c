// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/PitDel.h"

namespace klv::pitdel {

// Ties the four parameters of the pitch delay to patch bytes 3 to 6 in one table, which serves
// both the window's form and the printout, so a changed offset or range reaches the two together.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {10, 5, 30, 14}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Shown value is byte plus offset: goal byte 14 stands for 2, and time byte 5 is step 6, shown
    // as 60 ms.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "FBEdit", .byte = kFeedbackByte, .offset = 1, .min = 1, .max = 11, .x = 108, .y = 57, .w = 22,
         .h = 20, .print = "    Edit 1  : Feedback %2u\n"},
        // Shown in milliseconds: ten per step.
        {.name = "DtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 75, .format = "%3u", .x = 203, .y = 102,
         .w = 28, .h = 20, .textScale = 10, .print = "    Edit 2  : Delay Time %3umsec (%2u)\n"},
        {.name = "PitchEdit", .byte = kPitchByte, .min = 0, .max = 30, .x = 203, .y = 74, .w = 28, .h = 20,
         .print = "    Edit 3  : Pitch %2u\n"},
        {.name = "GoalEdit", .byte = kGoalByte, .offset = -12, .min = -12, .max = 12, .x = 259, .y = 9, .w = 34,
         .h = 20, .print = "    Edit 4  : Pitch Goal %3d \n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::pitdel
