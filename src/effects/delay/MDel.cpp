// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/MDel.h"

#include "effects/delay/DelayBank.h"

namespace klv::mdel {

// Supplies the starting patch and the field table that TMDelWin is built from and that print
// walks, so form and printout follow the same rows.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 30, .params = {6, 4, 0, 10}}; // High Damp 7, 400 ms, feedback 10
    return d;
}

// The time is one field over two bytes, with radix 100: 2972 ms is stored as 29 and 72. High damp
// is stored one below what it shows. The sync flag's row has no field; it is listed so that Load
// ends tempo sync.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "HDEdit", .byte = kHighDampByte, .offset = 1, .min = 1, .max = 11,
         .x = 261, .y = 57, .w = 23, .h = 20, .print = "    Edit 1   : High Damp %2u\n"},
        {.name = "TimeEdit", .byte = kTimeByte, .min = 1, .max = kMaxTime, .x = 84, .y = 31, .w = 34, .h = 20,
         .lowByte = kTimeLowByte, .radix = 100, .print = "    Edit 2&3 : Delay Time %4umsec (%2u:%2u)\n"},
        {.name = "FBEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4   : Feedback %2u \n"},
        delay::syncFlag(),
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

} // namespace klv::mdel
