// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/CRev.h"

#include <algorithm>

namespace klv::crev {

// Holds the fixed data of the reverb editor and turns its filter bytes into graph outlines. One
// table ties each patch byte to its field, limits and print line, and print walks a patch through
// that same table, so the fields and the printout cannot disagree on a parameter. The defaults are
// raw bytes, not shown values. Both tables are built on first use and then live until the program
// ends, so callers may keep the references. The shape functions keep no state and work from a byte
// and the size of the graph.
const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults x;
        x.mix = 50;
        // Raw bytes, before the table's offset is added: 14 for the time shows as 15, 12 for an EQ
        // gain as 0 dB, and 0 with 60 for the pre delay as 60 ms.
        const std::pair<int, int> values[] = {
            {kHighRatio, 7}, {kTime, 14},         {kEqLow, 12},     {kEqHigh, 12}, {kLowRatio, 12},
            {kPreDelay, 0},  {kPreDelayRest, 60}, {kLpf, 10},       {kHpf, 4},     {kDensity, 99},
            {kErLevel, 70},  {kErEnvelope, 8},    {kPostDelay, 10}, {kErDecay, 3}, {kColor, 7},
            {kXover, 4},     {kDiffusion, 7},
        };
        // The params array starts at patch byte 3, hence the shift: kHighRatio goes to index 0.
        for (const auto& [byte, value] : values)
            x.params[static_cast<std::size_t>(byte - 3)] = static_cast<std::uint8_t>(value);
        return x;
    }();
    return d;
}

// min and max limit the shown value, which is the byte plus offset: time 1 to 30 is byte 0 to 29.
// Pre delay spans two bytes, the high one counting hundreds. The numbers 1 to 16 are typed into
// the print strings, so a row put in between means renumbering those after it.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    // The EQ fields sit far enough left for the "dB" after HIGH to stay whole
    // inside the panel.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "HiREdit", .byte = kHighRatio, .max = 10, .x = 108, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 1  : High Ratio %2u\n"},
        {.name = "RevtEdit", .byte = kTime, .offset = 1, .min = 1, .max = 30,
         .x = 94, .y = 57, .w = 22, .h = 20, .print = "    Edit 2  : Time %2u\n"},
        {.name = "LoEQEdit", .byte = kEqLow, .offset = -12, .min = -12, .max = 12, .format = "%+3d",
         .x = 205, .y = 57, .w = 28, .h = 20, .print = "    Edit 3  : EQ Low  %+3ddB\n"},
        {.name = "HiEQEdit", .byte = kEqHigh, .offset = -12, .min = -12, .max = 12, .format = "%+3d",
         .x = 276, .y = 57, .w = 28, .h = 20, .print = "    Edit 4  : EQ High %+3ddB\n"},
        {.name = "LoREdit", .byte = kLowRatio, .max = 20, .x = 143, .y = 24, .w = 22, .h = 20,
         .print = "    Parm 5  : Low Ratio   %2u\n", .ext = true},
        {.name = "PdEdit", .byte = kPreDelay, .min = 1, .max = 199, .x = 143, .y = 59, .w = 28, .h = 20,
         .lowByte = kPreDelayRest, .radix = 100, .print = "    Parm 6  : Pre Delay   %3umsec\n", .ext = true},
        {.name = "LfcEdit", .byte = kLpf, .offset = 1, .min = 1, .max = 17,
         .x = 158, .y = 149, .w = 22, .h = 20, .print = "    Parm 7  : LPF Fc      %2u\n", .ext = true},
        {.name = "HfcEdit", .byte = kHpf, .offset = 1, .min = 1, .max = 17,
         .x = 349, .y = 149, .w = 22, .h = 20, .print = "    Parm 8  : HPF Fc      %2u\n", .ext = true},
        {.name = "DenEdit", .byte = kDensity, .max = 99, .x = 143, .y = 94, .w = 22, .h = 20,
         .print = "    Parm 9  : Density     %2u\n", .ext = true},
        {.name = "ErLEdit", .byte = kErLevel, .max = 99, .x = 333, .y = 24, .w = 22, .h = 20,
         .print = "    Parm10  : ER Level    %2u\n", .ext = true},
        {.name = "ErEEdit", .byte = kErEnvelope, .offset = -5, .min = -5, .max = 5, .format = "%+2d",
         .x = 333, .y = 59, .w = 22, .h = 20, .print = "    Parm11  : ER Envelope %+3d\n", .ext = true},
        {.name = "PoDEdit", .byte = kPostDelay, .max = 99, .x = 333, .y = 94, .w = 22, .h = 20,
         .print = "    Parm12  : Post Delay  %2umsec\n", .ext = true},
        {.name = "ErDEdit", .byte = kErDecay, .max = 10, .x = 523, .y = 24, .w = 22, .h = 20,
         .print = "    Parm13  : ER Decay    %2u\n", .ext = true},
        {.name = "ColEdit", .byte = kColor, .max = 9, .x = 523, .y = 59, .w = 22, .h = 20,
         .print = "    Parm14  : Color       %u\n", .ext = true},
        {.name = "XfcEdit", .byte = kXover, .offset = 1, .min = 1, .max = 10,
         .x = 537, .y = 149, .w = 22, .h = 20, .print = "    Parm15  : Xover Freq  %u\n", .ext = true},
        {.name = "DifEdit", .byte = kDiffusion, .max = 10, .x = 523, .y = 94, .w = 22, .h = 20,
         .print = "    Parm16  : Diffusion   %2u\n", .ext = true},
    };
    // clang-format on
    return table;
}

graph::Polygon lpfShape(int byte, int W, int H) {
    // Integer arithmetic, so the corner falls on a whole pixel. At W = 141, byte 10 gives 121 * 11
    // / 17 = 78; byte 16 gives 121, and the slope's foot then just reaches the right edge.
    const double x = (W - kFilterSlope) * (std::clamp(byte, 0, kLastCutoff) + 1) / 17;
    return {{0, double(H)}, {0, 0}, {x, 0}, {x + kFilterSlope, double(H)}};
}

graph::Polygon hpfShape(int byte, int W, int H) {
    // Here x is the width of the flat part, measured from the right edge. At W = 141, byte 0 gives
    // 121 with the foot at pixel 0, and byte 16 gives 7 with the foot at 114.
    const double x = (17 - std::clamp(byte, 0, kLastCutoff)) * (W - kFilterSlope) / 17;
    return {{double(W), double(H)}, {double(W), 0}, {W - x, 0}, {W - x - kFilterSlope, double(H)}};
}

Crossover crossoverShape(int byte, int W, int H) {
    // Dividing by 12 while the byte stops at 9 keeps the crossing off the right edge: at W = 141,
    // byte 9 gives x = 100 and a foot at 120.
    const double x = (W - kFilterSlope) * (std::clamp(byte, 0, kLastXover) + 1) / 12;
    // Both slopes span the same pixels in opposite directions, so they meet at half height, in the
    // middle of the slope.
    return {{{0, 0}, {x, 0}, {x + kFilterSlope, double(H)}},
            {{double(W), 0}, {x + kFilterSlope, 0}, {x, double(H)}}};
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

} // namespace klv::crev
