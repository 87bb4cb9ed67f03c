// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelayBank.h"

#include <algorithm>

namespace klv::delay {

int noteTime(long long interval, int note, int limit) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(note, 0, int(kNoteFactors.size()) - 1));
    // Far above any limit already: larger intervals only take more halvings.
    const long long i = std::clamp<long long>(interval, 0, 1LL << 32);
    // Interval 500 with note 3 gives 500 x 682 >> 11 = 166; a limit of 100 takes one halving, to
    // 83.
    long long t = (i * kNoteFactors[index]) >> 11;
    if (t == 0) t = 1;
    while (t > limit && t > 1)
        t >>= 1;
    return static_cast<int>(t);
}

int syncInterval(const PatchData& patch, int radix) {
    return patch[kIntervalHiByte] * radix + patch[kIntervalLoByte];
}

std::uint8_t syncValue(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// At W = 141 the edge goes from 121 for byte 0 to 11 for byte 10, 11 pixels a step.
int dampingEdge(int highDampByte, int W) {
    return (11 - std::clamp(highDampByte, 0, 10)) * (W - 20) / 11;
}

} // namespace klv::delay
