#include "effects/extra/TapDly.h"

#include <algorithm>

namespace klv::tapdly {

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

int toneEdge(int toneByte, int W) { return (W - 20) * (std::clamp(toneByte, 0, 10) + 1) / 11; }

int levelByte(int item) { return kFirstLevelByte + std::clamp(item, 0, kItems - 1); }

} // namespace klv::tapdly
