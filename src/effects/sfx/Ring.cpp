// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/Ring.h"

namespace klv::ring {

// Ties the four ring modulator parameters to patch bytes 3 to 6 in one table, used by the window
// to build its form and by print to write the patch as text.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {0, 37, 12, 12}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    // Offsets turn bytes into shown values: EQ byte 12 reads +0 dB and byte 24 reads +12 dB. The
    // mode list has eleven items for bytes 0 to 10, so an added mode needs both a new item and a
    // higher max.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "DelMode", .byte = kModeByte, .kind = ControlKind::Combo, .offset = 1, .max = 10, .x = 108, .y = 30,
         .w = 57, .h = 20, .print = "    Edit 1  : Delay Mode %2u\n",
         .items = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11"}},
        {.name = "FreqEdit", .byte = kFreqByte, .offset = 1, .min = 1, .max = 50, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 2  : Frequency %2u\n"},
        {.name = "LoEQEdit", .byte = kLowByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = 214,
         .y = 57, .w = 28, .h = 20, .print = "    Edit 3  : EQ Low  %+3ddB\n"},
        {.name = "HiEQEdit", .byte = kHighByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = 284,
         .y = 57, .w = 28, .h = 20, .print = "    Edit 4  : EQ High %+3ddB\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::ring
