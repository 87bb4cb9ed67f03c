// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/Comb.h"

namespace klv::comb {

// Supplies the starting values, the field table and the printout of the COMB editor; print() uses
// the same table that params() gives the form, so a field's range and its printed line stay
// together.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {2, 1, 10, 30}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Where offset is 1 the stored byte is one less than shown, so response 1..11 is byte 0..10;
    // feedback has no offset and is stored as shown, 0..30.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ResEdit", .byte = 3, .offset = 1, .min = 1, .max = 11, .x = 108, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 1  : Response %2u\n"},
        {.name = "RanEdit", .byte = 4, .offset = 1, .min = 1, .max = 40, .x = 262, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 2  : Range %2u\n"},
        {.name = "FreqEdit", .byte = 5, .offset = 1, .min = 1, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 3  : Frequency  %2u\n"},
        {.name = "FBEdit", .byte = 6, .min = 0, .max = 30, .x = 262, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : Feedback %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::comb
