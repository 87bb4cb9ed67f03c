// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/Gate.h"

namespace klv::gate {

// Supplies the gate editor with its starting values and field table, and prints a patch through
// editor::printAll with that table. The defaults are stored values: threshold 8 reads as 9, time 1
// as 2, and 18 in both EQ bytes as +6.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {8, 1, 18, 18}};
    return d;
}

// The EQ rows subtract 12 from the byte, so stored 0 to 24 covers -12 to +12, and the field and
// print formats both force a sign.
const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ThEdit", .byte = kThresholdByte, .offset = 1, .min = 1, .max = 11, .x = 100, .y = 33, .w = 22,
         .h = 20, .print = "    Edit 1  : Threshold %2u\n"},
        {.name = "RevtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 30, .x = 108, .y = 59, .w = 22, .h = 20,
         .print = "    Edit 2  : Time %2u\n"},
        {.name = "LoEQEdit", .byte = kLowByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = 214,
         .y = 59, .w = 28, .h = 20, .print = "    Edit 3  : EQ Low  %+3ddB\n"},
        {.name = "HiEQEdit", .byte = kHighByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = 284,
         .y = 59, .w = 28, .h = 20, .print = "    Edit 4  : EQ High %+3ddB\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::gate
