// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/ChoRev.h"

namespace klv::chorev {

// Supplies the default bytes, field table and text dump for a combined chorus and reverb patch.
// The table links a byte to its field, shown range, place and print format, and the dump reads the
// same table, so both follow one description. Defaults are stored bytes in the order of bytes 3 to
// 6.
const editor::Defaults& defaults() {
    // reverb mix 8, reverb time 15, chorus depth 10, chorus mix 70
    static const editor::Defaults d{.mix = 35, .params = {7, 14, 9, 70}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // The first three fields show the byte plus 1, so a stored reverb mix of 7 reads 8. The chorus
    // mix has no offset: 70 is stored and shown as 70, and 0 is a valid value.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "MixEdit", .byte = kReverbMixByte, .offset = 1, .min = 1, .max = 11,
         .x = 125, .y = 11, .w = 22, .h = 20, .print = "    Edit 1  : Reverb Mix %2u\n"},
        {.name = "RtEdit", .byte = kReverbTimeByte, .offset = 1, .min = 1, .max = 30,
         .x = 91, .y = 57, .w = 22, .h = 20, .print = "    Edit 2  : Reverb Time %2u \n"},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 30,
         .x = 262, .y = 57, .w = 22, .h = 20, .print = "    Edit 3  : Chorus Depth %2u\n"},
        {.name = "CMixEdit", .byte = kChorusMixByte, .min = 0, .max = 99,
         .x = 295, .y = 11, .w = 22, .h = 20, .print = "    Edit 4  : Chorus Mix %2u \n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

} // namespace klv::chorev
