// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/Rot.h"

namespace klv::rot {

// Ties drive, two speeds and the speed select to patch bytes 3 to 6 in one table that feeds both
// the form and the printout.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 99, .params = {0, 30, 10, 0}};
    return d;
}

namespace {

// One name for each of the table's codes, in the same order: code 0 is speed 1, code 1 is speed 2.
constexpr const char* kSelect[] = {"Speed 1 (S1) ", "Speed 2 (S2) "};

} // namespace

const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    // Select byte 2 shows the difference: masked with 1 it becomes 0 and lights S1, yet it matches
    // neither code when printed, so fallback 1 names speed 2.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "DrEdit", .byte = kDriveByte, .offset = 1, .min = 1, .max = 11, .x = 115, .y = 14, .w = 22, .h = 20,
         .print = "    Edit 1  : Drive %2u\n"},
        {.name = "Sp1Edit", .byte = kSpeed1Byte, .offset = 1, .min = 1, .max = 50, .x = 116, .y = 40, .w = 22,
         .h = 20, .print = "    Edit 2  : Speed 1 %2u\n"},
        {.name = "Sp2Edit", .byte = kSpeed2Byte, .offset = 1, .min = 1, .max = 50, .x = 282, .y = 40, .w = 22,
         .h = 20, .print = "    Edit 3  : Speed 2 %2u\n"},
        // Shown, the byte keeps its lowest bit; printed, any byte but 0 is speed 2.
        {.name = "SpeedSelect", .byte = kSelectByte, .kind = ControlKind::Radio, .codes = {0, 1},
         .names = kSelect, .print = "    Edit 4  : Speed Select %s\n",
         .buttons = {{"Sel1Btn", 152, 98, 23, 23}, {"Sel2Btn", 153, 72, 23, 23}},
         .look = editor::ChoiceLook::LitButtons, .fallback = 1, .loadMask = 1},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::rot
