// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/Del.h"

#include "effects/delay/DelayBank.h"

namespace klv::del {

const editor::Defaults& defaults() {
    // High Damp 5, 400 ms, normal feedback 8
    static const editor::Defaults d{.mix = 30, .params = {4, 4, 0, 23}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Feedback bytes 15..30 are normal feedback byte - 15, bytes 0..14 cross
    // feedback 15 - byte; the radio buttons pick how the amount is stored.
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "HDEdit", .byte = kHighDampByte, .offset = 1, .min = 1, .max = 11,
         .x = 261, .y = 57, .w = 22, .h = 20, .print = "    Edit 1   : High Damp %2u\n"},
        {.name = "TimeEdit", .byte = kTimeByte, .min = 1, .max = kMaxTime, .x = 83, .y = 6, .w = 34, .h = 20,
         .lowByte = kTimeLowByte, .radix = 100, .print = "    Edit 2&3 : Delay Time %4umsec (%2u:%2u)\n"},
        {.name = "FBEdit", .byte = kFeedbackByte, .min = 0, .max = 15, .x = 108, .y = 57, .w = 22, .h = 20,
         .modes = {{.name = "NormRadio", .base = 15, .sign = 1, .from = 15, .to = 255,
                    .print = "    Edit 4   : Normal Feedback %2u (%2u)\n", .x = 26, .y = 31, .w = 17, .h = 17},
                   {.name = "CrossRadio", .base = 15, .sign = -1, .from = 0, .to = 14,
                    .print = "    Edit 4   : Cross Feedback %2u (%3d)\n", .x = 92, .y = 31, .w = 17, .h = 17}}},
        delay::syncFlag(),
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

} // namespace klv::del
