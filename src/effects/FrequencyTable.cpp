// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/FrequencyTable.h"

#include <algorithm>

namespace klv::eq {

namespace {

// The values must rise from start to end, because frequencyIndex stops at the first midpoint above
// its input.
constexpr std::array<int, kFrequencyCount> kTable = {
    20,    21,    22,    24,    25,    26,    28,    30,    31,    33,    35,    37,    40,    42,    45,    47,
    50,    53,    56,    59,    63,    66,    70,    74,    80,    85,    89,    95,    100,   106,   112,   118,
    125,   132,   140,   148,   156,   160,   169,   179,   189,   200,   212,   224,   236,   250,   264,   280,
    296,   315,   330,   349,   369,   400,   423,   447,   473,   500,   529,   559,   591,   630,   661,   699,
    739,   800,   846,   894,   946,   1000,  1060,  1120,  1180,  1250,  1320,  1400,  1480,  1600,  1690,  1790,
    1890,  2000,  2110,  2240,  2360,  2500,  2640,  2800,  2960,  3150,  3300,  3490,  3690,  4000,  4230,  4470,
    4730,  5000,  5290,  5590,  5910,  6300,  6610,  6990,  7390,  8000,  8460,  8940,  9460,  10000, 10600, 11200,
    11800, 12500, 13200, 14000, 14800, 16000, 16900, 17900, 18900, 20000,
};

} // namespace

const std::array<int, kFrequencyCount>& frequencyTable() { return kTable; }

// An index out of range gives the nearest end, 20 or 20000 Hz.
int frequency(int index) { return kTable[static_cast<std::size_t>(std::clamp(index, 0, kLastFrequency))]; }

// Steps up while the midpoint to the next entry, in whole hertz, is not above hz. Between 1000 and
// 1060 the midpoint is 1030, so 1029 selects 1000 and 1030 selects 1060. Values beyond either end
// select the first or last entry.
int frequencyIndex(double hz) {
    int i = 0;
    // A NaN compares false and stays at 0; the comparison is in real numbers,
    // so no typed value is ever converted to an integer.
    while (i < kLastFrequency && static_cast<double>((kTable[static_cast<std::size_t>(i)] +
                                                      kTable[static_cast<std::size_t>(i) + 1]) / 2) <= hz)
        ++i;
    return i;
}

} // namespace klv::eq
