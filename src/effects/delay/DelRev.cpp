// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelRev.h"

namespace klv::delrev {

// Supplies the starting patch and the field table that TDelRevWin is built from. The printout
// walks the same table, so a changed row reaches both panel and text. Both objects are built on
// the first call and handed out by reference.
const editor::Defaults& defaults() {
    // reverb mix 8, time 18, 260 ms, feedback 11
    static const editor::Defaults d{.mix = 18, .params = {7, 17, 25, 11}};
    return d;
}

// Mix, reverb time and delay time are stored one below what they show, feedback as it is. A delay
// byte of 25 is step 26, which textScale 10 turns into 260 ms.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "MixEdit", .byte = kMixByte, .offset = 1, .min = 1, .max = 11, .x = 124, .y = 11, .w = 28, .h = 20,
         .print = "    Edit 1  : Reverb Mix %2u\n"},
        {.name = "RtEdit", .byte = kReverbTimeByte, .offset = 1, .min = 1, .max = 30, .x = 90, .y = 57, .w = 22,
         .h = 20, .print = "    Edit 2  : Reverb Time %2u \n"},
        {.name = "DtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = 75, .format = "%3u", .x = 259, .y = 29,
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

} // namespace klv::delrev
