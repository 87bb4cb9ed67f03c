// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/FlaRev.h"

namespace klv::flarev {

// Supplies the default bytes, field table and text dump for a combined flanger and reverb patch.
// The byte constants tie the three together: defaults fill bytes 3 to 6 in order, and the table
// describes the same bytes for the fields and the dump. Both objects are function statics, so the
// returned references stay valid while the program runs.
const editor::Defaults& defaults() {
    // reverb mix 7, reverb time 15, flanger rate 11, flanger feedback 20
    static const editor::Defaults d{.mix = 50, .params = {6, 14, 10, 20}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Mix, time and rate show the byte plus 1, so a stored rate of 10 reads 11. Feedback is shown
    // as stored, from 0 to 30.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "MixEdit", .byte = kReverbMixByte, .offset = 1, .min = 1, .max = 11,
         .x = 125, .y = 11, .w = 22, .h = 20, .print = "    Edit 1  : Reverb Mix %2u\n"},
        {.name = "RtEdit", .byte = kReverbTimeByte, .offset = 1, .min = 1, .max = 30,
         .x = 91, .y = 57, .w = 22, .h = 20, .print = "    Edit 2  : Reverb Time %2u \n"},
        {.name = "FrtEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50,
         .x = 293, .y = 57, .w = 22, .h = 20, .print = "    Edit 3  : Flanger Rate %2u\n"},
        {.name = "FfbEdit", .byte = kFeedbackByte, .min = 0, .max = 30,
         .x = 268, .y = 29, .w = 22, .h = 20, .print = "    Edit 4  : Flanger Feedback %2u \n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::flarev
