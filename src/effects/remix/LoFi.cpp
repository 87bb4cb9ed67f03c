// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/LoFi.h"

namespace klv::lofi {

// Supplies the Lo-Fi editor with its starting values and a four-row field table, which print()
// hands on to editor::printAll. Both objects are function statics built on the first call, so the
// returned references stay valid afterwards.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 40, .params = {6, 3, 18, 19}};
    return d;
}

// A shown value is the stored byte plus offset, and min and max bound the shown value: a stored 6
// in byte 3 reads as character 7.
const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = {
        {.name = "CharaEdit", .byte = 3, .offset = 1, .min = 1, .max = 11, .x = 108, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 1  : Character %2u\n"},
        {.name = "ColEdit", .byte = 4, .offset = 1, .min = 1, .max = 10, .x = 262, .y = 30, .w = 22, .h = 20,
         .print = "    Edit 2  : Color %2u\n"},
        {.name = "DistEdit", .byte = 5, .offset = 1, .min = 1, .max = 10, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 3  : Distotion  %2u\n"},
        {.name = "ToneEdit", .byte = 6, .offset = 1, .min = 1, .max = 20, .x = 262, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : Tone %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::lofi
