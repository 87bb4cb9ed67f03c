// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelFla.h"

namespace klv::delfla {

// Supplies the start values, the field table and the text output of the delay and flanger effect.
// Stored bytes count from 0 where a field has offset 1, so the default rate byte 6 reads as 7.
// Both tables are built on first use and returned by reference.
const editor::Defaults& defaults() {
    // flanger feedback 9, rate 7, 460 ms, feedback 11
    static const editor::Defaults d{.mix = 30, .params = {8, 6, 45, 11}};
    return d;
}

// Time byte 45 shows as 46 and prints as 460 msec. Rates 1..50 are stored as 0..49, the range
// rateWave draws.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "FfbEdit", .byte = kFlangerFeedbackByte, .offset = 1, .min = 1, .max = 11, .x = 98, .y = 29,
         .w = 28, .h = 20, .print = "    Edit 1  : Flanger Feedback %2u\n"},
        {.name = "RtEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50, .x = 122, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Flanger Rate %2u \n"},
        {.name = "DtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 75, .format = "%3u", .x = 260, .y = 29,
         .w = 28, .h = 20, .textScale = 10, .print = "    Edit 3  : Delay Time %3umsec (%2u)\n"},
        {.name = "FbEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 270, .y = 57, .w = 28, .h = 20,
         .print = "    Edit 4  : Feedback %2u\n"},
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

} // namespace klv::delfla
