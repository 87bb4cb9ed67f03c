// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/TapDly.h"

#include <algorithm>

namespace klv::tapdly {

// Supplies the parameter rows and byte lookups that both tap delays build on; each type puts its
// own time rows between mainParams and levelParams. The feedback time is split at radix 100, so
// 1486 ms is stored as 14 and 86.
std::vector<editor::ParamDesc> mainParams() {
    // clang-format off
    return {
        {.name = "HDEdit", .byte = kToneByte, .offset = 1, .min = 1, .max = 11, .x = 261, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 1  : Tone %2u\n"},
        {.name = "TimeEdit", .byte = kFbTimeByte, .min = 1, .max = kMaxFbTime, .x = 109, .y = 31, .w = 34, .h = 20,
         .lowByte = kFbTimeLowByte, .radix = 100, .print = "    Edit 2&3: Feedback Time %4umsec (%2u:%2u)\n"},
        {.name = "FBEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : Feedback %2u\n"},
    };
    // clang-format on
}

// With W = 141, each tone step moves the edge 11 pixels, from 11 at tone 0 to 121 at tone 10.
int toneEdge(int toneByte, int W) { return (W - 20) * (std::clamp(toneByte, 0, 10) + 1) / 11; }

int levelByte(int item) { return kFirstLevelByte + std::clamp(item, 0, kItems - 1); }

std::vector<editor::ParamDesc> levelParams(Field place) {
    std::vector<editor::ParamDesc> rows;
    // The rows differ only in their byte, 27 to 36, so callers must tell them apart by byte, not
    // by name or place.
    for (int i = 0; i < kItems; ++i)
        rows.push_back({.name = "Mix", .byte = levelByte(i), .min = 0, .max = 99, .x = place.x, .y = place.y,
                        .w = place.w, .h = place.h, .ext = true});
    return rows;
}

} // namespace klv::tapdly
