// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/ChoDly.h"

namespace klv::chodly {

// Supplies the start values, the field table and the text output of the chorus and delay effect.
// Stored bytes count from 0 while fields with offset 1 show one more, so the default bytes 6 and
// 14 read as 7 and 15. Both tables are built on first use and returned by reference.
const editor::Defaults& defaults() {
    // chorus mix 7, depth 15, 400 ms, feedback 2
    static const editor::Defaults d{.mix = 11, .params = {6, 14, 39, 2}};
    return d;
}

// Time byte 39 shows as 40 and, scaled by 10, prints as 400 msec. Feedback has no offset.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "MixEdit", .byte = kMixByte, .offset = 1, .min = 1, .max = 11, .x = 125, .y = 11, .w = 28, .h = 20,
         .print = "    Edit 1  : Chorus Mix %2u\n"},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 30, .x = 101, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Chorus Depth %2u \n"},
        {.name = "DtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 75, .format = "%3u", .x = 261, .y = 29,
         .w = 28, .h = 20, .textScale = 10, .print = "    Edit 3  : Delay Time %3umsec (%2u)\n"},
        {.name = "FbEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 270, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : Feedback %2u\n"},
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

} // namespace klv::chodly
