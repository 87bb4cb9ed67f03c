// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/Pitch.h"

#include "effects/GraphGeometry.h"

#include <algorithm>

namespace klv::pitch {

// Supplies the pitch editor's default bytes, field table and text dump, and turns patch bytes into
// graph positions. Four bytes make three fields, as the interval's size and direction are edited
// as one signed number. The defaults show the split: size 12 with direction 0 means -12.
const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 50, .params = {10, 12, 10, 0}}; // tone 11, pitch -12, fine 0
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // Fine is stored as 0 to 20 and shown 10 lower, so byte 10 reads 0.
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ToneEdit", .byte = kToneByte, .offset = 1, .min = 1, .max = 11,
         .x = 261, .y = 57, .w = 22, .h = 20, .print = "    Edit 1   : Tone %2u\n"},
        {.name = "CoaseEdit", .byte = kSizeByte, .min = -24, .max = 24, .x = 260, .y = 9, .w = 34, .h = 20,
         .signByte = kDirectionByte, .print = "    Edit 2&4  : Pitch %2d (%2u:UP) \n",
         .printDown = "    Edit 2&4  : Pitch %3d (%2u:dn) \n"},
        {.name = "FineEdit", .byte = kFineByte, .offset = -10, .min = -10, .max = 10,
         .x = 108, .y = 57, .w = 28, .h = 20, .print = "    Edit 3   : Fine %3d (%2u)\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

// Dividing first gives equal whole-pixel steps: W = 150 makes them 11 pixels, so byte 6 gives 77
// and byte 10 gives 121.
int toneEdge(int toneByte, int W) { return ((W - 20) / 11) * (std::clamp(toneByte, 0, 10) + 1); }

int pitchPosition(const PatchData& patch) {
    const int size = patch[kSizeByte];
    // Any nonzero direction means up: size 12 gives 36 up and 12 down, and size 0 gives 24 either
    // way. A size above 24 is held at the slider's end.
    const int position = patch[kDirectionByte] != 0 ? size + 24 : 24 - size;
    return std::clamp(position, 0, kPitchSteps);
}

int fineBarX(int fineByte, int W, int barWidth) { return graph::centredBarX(fineByte - 10, 10, W, barWidth); }

} // namespace klv::pitch
