// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/Cry.h"

namespace klv::cry {

// Supplies the starting values, field table and printout of the STEP CRY editor. The defaults
// follow byte order from byte 3, and depth starts at its highest byte, 29, shown as 30.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {7, 29, 32, 7}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // All four rows have offset 1, so the stored ranges are 0..10, 0..29, 0..49 and 0..9. The
    // form's graphs repeat 10, 29 and 49 as literals, so a new max has to be carried over there.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "BalEdit", .byte = 3, .offset = 1, .min = 1, .max = 11, .x = 262, .y = 9, .w = 22, .h = 20,
         .print = "    Edit 1  : Wave Balance %2u\n"},
        {.name = "DpEdit", .byte = 4, .offset = 1, .min = 1, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Depth %2u\n"},
        {.name = "RateEdit", .byte = 5, .offset = 1, .min = 1, .max = 50, .x = 262, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 3  : Step Rate  %2u\n"},
        {.name = "ResoEdit", .byte = 6, .offset = 1, .min = 1, .max = 10, .x = 262, .y = 95, .w = 22, .h = 20,
         .print = "    Edit 4  : Resonance %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::cry
