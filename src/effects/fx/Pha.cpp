// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/Pha.h"

#include <iterator>

namespace klv::pha {

using editor::ControlKind;

namespace {

// Supplies the phaser editor's default bytes, field table, text dump and stage names. A stage byte
// is an index into the name list, which serves the drop-down, the dump and the name lookup alike.
// The order of the names is therefore part of the stored format: moving one would change the
// meaning of saved patches. The array's size is fixed by kStages, so a missing name would leave a
// null pointer at the end.
constexpr const char* kStageNames[kStages] = {"  4(Normal)", "  6(Normal)", "  8(Normal)", " 10(Normal)",
                                              " 12(Normal)", "  4(Invert)", "  6(Invert)", "  8(Invert)",
                                              " 10(Invert)", " 12(Invert)", " 16(Invert)"};

} // namespace

const editor::Defaults& defaults() {
    // Stage byte 6 is the seventh name, counted from 0. Feedback has no offset, so 27 is both
    // stored and shown.
    static const editor::Defaults d{.mix = 99, .params = {6, 29, 4, 27}}; // "  6(Invert)", depth 30, rate 5, feedback 27
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // For the stage, the offset affects only the printed number and max is the last index, 10:
    // byte 6 prints as 6(Invert) with number 7.
    static const std::vector<editor::ParamDesc> table = {
        // Print writes the stage's text and its number (byte + 1).
        {.name = "Stage", .byte = kStageByte, .kind = ControlKind::Combo, .offset = 1, .max = kStages - 1,
         .x = 76, .y = 32, .w = 85, .h = 20, .names = kStageNames, .print = "    Edit 1  : Stage %s (%2u)\n",
         .items = {std::begin(kStageNames), std::end(kStageNames)}},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 30,
         .x = 57, .y = 59, .w = 22, .h = 20, .print = "    Edit 2  : Depth %2u\n"},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50,
         .x = 192, .y = 59, .w = 22, .h = 20, .print = "    Edit 3  : Rate  %2u\n"},
        {.name = "FbEdit", .byte = kFeedbackByte, .min = 0, .max = 30,
         .x = 260, .y = 33, .w = 22, .h = 20, .print = "    Edit 4  : Feedback %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

// Takes the first table entry as the stage's description, so Stage must stay at the front of
// params.
const char* stageText(int byte) { return editor::itemName(params().front(), byte); }

} // namespace klv::pha
