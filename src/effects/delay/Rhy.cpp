// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/Rhy.h"

#include "effects/delay/DelayBank.h"

#include <algorithm>

namespace klv::rhy {

// Describes a delay timed by note and tempo, and does the arithmetic for its note grid and tap
// button. The position of a name here is the value of the beat byte and also the cell index on the
// grid, so the order must stay as it is. Drawing and hit testing share cell(), which keeps frames
// and clicks in step.
const std::array<const char*, kNotes> kNoteNames = {
    "32nd note", "16th triplet note",    "16th note",       "8th triplet note", "dotted 16th note",
    "8th note",  "Quarter triplet note", "dotted 8th note", "Quarter note",     "dotted Quarter note",
    "Half note",
};

const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 40, .params = {7, 8, 0, 15}}; // dotted 8th, 120 BPM, feedback 15
    return d;
}

// Tempo is stored less 40 and split by ten: 120 BPM is 80, held as 8 and 0, and 250 BPM is 21 and
// 0.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "Beats", .byte = kBeatByte, .kind = editor::ControlKind::Graphic, .offset = 1, .max = kNotes - 1,
         .names = kNoteNames, .print = "    Edit 1   : Beat %s (%2u)\n"},
        {.name = "BpmEdit", .byte = kBpmByte, .offset = 40, .min = 41, .max = 250, .x = 53, .y = 33, .w = 28,
         .h = 20, .lowByte = kBpmLowByte, .radix = 10, .print = "    Edit 2&3 : BPM %3ubpm (%2u:%1u)\n"},
        {.name = "FBEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 108, .y = 62, .w = 22, .h = 20,
         .print = "    Edit 4   : Feedback %2u\n"},
        delay::syncFlag(),
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

graph::Rect cell(int index) {
    index = std::clamp(index, 0, kNotes - 1);
    // Four cells to a row, 38 apart across and 40 down, so index 5 starts at (38, 40). Both
    // distances exceed kCellSize, and a point in the gaps belongs to no cell.
    const int left = (index % 4) * 38, top = (index / 4) * 40;
    return {left, top, left + kCellSize, top + kCellSize};
}

int hitCell(int x, int y) {
    for (int i = 0; i < kNotes; ++i) {
        const graph::Rect r = cell(i);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
    }
    return -1;
}

int selectedCell(int beatByte) {
    return std::clamp(beatByte, 0, kNotes - 1);
}

std::optional<int> tapBpm(std::uint32_t d) {
    if (d > 2000) return std::nullopt;
    if (d > 1500) return 40; // the tempo field raises it to its minimum, 41
    // Tested before the division, so two taps on the same tick give 250 and never divide by zero.
    if (d < 240) return 250;
    // Rounds down: 500 ms gives 120 BPM, 700 ms gives 85.
    return static_cast<int>(60000 / d);
}

std::optional<int> TapTempo::tap(std::uint32_t nowMs) {
    const std::optional<std::uint32_t> previous = previous_;
    // Stored even when no tempo results, so a tap after a long pause starts the next series.
    previous_ = nowMs;
    if (!previous) return std::nullopt;
    return tapBpm(nowMs - *previous); // unsigned: a wrapped tick count still gives the gap
}

} // namespace klv::rhy
