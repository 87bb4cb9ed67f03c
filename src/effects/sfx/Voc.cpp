// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/Voc.h"

namespace klv::voc {

// Describes the vocoder's four parameters in one table for form and printout, with byte 3 packing
// band type and attack, and gives the outline of the attack triangle.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 99, .params = {0, 3, 1, 9}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // The byte is the attack plus the mode's base: attack 4 is byte 3 with 18 bands and byte 8
    // with 10 bands. The from and to ranges leave no gap up to 255, so every byte value has a band
    // type.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "AttEdit", .byte = kBandByte, .min = 1, .max = 6, .x = 125, .y = 59, .w = 22, .h = 20,
         .modes = {{.name = "Band18", .base = -1, .from = 0, .to = 4, .print = "    Edit 1  : 18band , Attack %1u\n",
                    .x = 98, .y = 9, .w = 20, .h = 20, .min = 1, .max = 5},
                   {.name = "Band10", .base = 4, .from = 5, .to = 255, .print = "    Edit 1  : 10band , Attack %1u\n",
                    .x = 98, .y = 30, .w = 20, .h = 20, .min = 1, .max = 6}}},
        {.name = "CmixEdit", .byte = kChorusByte, .min = 0, .max = 10, .x = 280, .y = 9, .w = 22, .h = 20,
         .print = "    Edit 2  : Chorus Mix %2u \n"},
        {.name = "DistEdit", .byte = kDistByte, .min = 0, .max = 10, .x = 281, .y = 59, .w = 22, .h = 20,
         .print = "    Edit 3  : Distotion %2u\n"},
        {.name = "SensEdit", .byte = kSensByte, .offset = 1, .min = 1, .max = 30, .x = 281, .y = 34, .w = 22, .h = 20,
         .print = "    Edit 4  : Sens %2u \n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

graph::Polygon attackTriangle(int attack, int W, int H) {
    // Attack 6 makes the widest base, 2x, just fit: with W = 141 it gives x = 70 and a base of
    // 140, while attack 1 gives 20 and 40.
    const int x = (attack + 1) * W / 14;
    return {{0, double(H)}, {double(x), 0}, {double(2 * x), double(H)}};
}

} // namespace klv::voc
