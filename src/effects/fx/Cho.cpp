// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/Cho.h"

#include <algorithm>

namespace klv::cho {

// Supplies the chorus editor's data: default bytes, a table that describes its four number fields,
// a text dump driven by that table, and the geometry of the tone graph. Defaults hold stored
// bytes, while the table's ranges are in shown values, which are one higher. Both are built on the
// first call and shared by later callers.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 35, .params = {6, 29, 0, 11}}; // tone 7, depth 30, rate 1, pre delay 12
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Edit n in the print text is byte n + 2, so a changed byte order must be carried into these
    // formats and the defaults.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ToneEdit", .byte = kToneByte, .offset = 1, .min = 1, .max = 11,
         .x = 263, .y = 57, .w = 22, .h = 20, .print = "    Edit 1  : Tone %2u\n"},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 30,
         .x = 57, .y = 57, .w = 22, .h = 20, .print = "    Edit 2  : Depth %2u\n"},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50,
         .x = 127, .y = 57, .w = 22, .h = 20, .print = "    Edit 3  : Rate  %2u\n"},
        {.name = "PdEdit", .byte = kPreDelayByte, .offset = 1, .min = 1, .max = 30,
         .x = 83, .y = 31, .w = 22, .h = 20, .print = "    Edit 4  : Pre Delay %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

// Multiplying first keeps the fraction until the end: W = 150 and byte 6 give 130 * 7 / 11 = 82,
// where dividing first would give 77. Byte 10 reaches W - 20.
int toneEdge(int toneByte, int W) { return (W - 20) * (std::clamp(toneByte, 0, 10) + 1) / 11; }

} // namespace klv::cho
