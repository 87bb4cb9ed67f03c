// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/Reso.h"

namespace klv::reso {

// Supplies the RESONANCE editor with its starting values and field table, and prints a patch by
// passing that same table to editor::printAll. Fields and printed lines therefore share one
// description of byte, offset and range.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 80, .params = {6, 11, 19, 13}};
    return d;
}

// Three rows store one less than they show, so the default 19 in byte 5 reads as rate 20. Depth
// sets no offset and starts at 0: its 13 reads as 13.
const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ResEdit", .byte = 3, .offset = 1, .min = 1, .max = 11, .x = 108, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 1  : Resonance %2u\n"},
        {.name = "SensEdit", .byte = 4, .offset = 1, .min = 1, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Sensitivity %2u\n"},
        {.name = "RateEdit", .byte = 5, .offset = 1, .min = 1, .max = 50, .x = 262, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 3  : LFO Rate  %2u\n"},
        {.name = "DpEdit", .byte = 6, .min = 0, .max = 30, .x = 262, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : LFO Depth %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::reso
