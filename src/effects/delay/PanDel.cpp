// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/PanDel.h"

#include "effects/delay/DelayBank.h"

#include <algorithm>

namespace klv::pandel {

namespace {

// Holds the parameter table of a panning delay and works out its time field's text, its stored
// time byte and its depth and rate picture. The time has two readings, chosen by the sync
// argument: steps of 10 ms or plain milliseconds. Text and parsing both start from the table's
// time row, so that row must be present.
const editor::ParamDesc& timeDesc() {
    const auto& t = params();
    return *std::find_if(t.begin(), t.end(), [](const editor::ParamDesc& d) { return d.byte == kTimeByte; });
}

// Works on a copy, so the shared table keeps its textScale of 10. Value 15 reads as 150 from the
// table's row and as 15 from this one.
editor::ParamDesc syncedTime() {
    editor::ParamDesc d = timeDesc();
    d.textScale = 1;
    return d;
}

} // namespace

const editor::Defaults& defaults() {
    // depth 11, rate 16, 150 ms, feedback 19
    static const editor::Defaults d{.mix = 50, .params = {10, 15, 14, 19}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 11, .x = 213, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 1  : Panning Depth %2u\n"},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50, .x = 284, .y = 57, .w = 22,
         .h = 20, .print = "    Edit 2  : Panning Rate %2u\n"},
        {.name = "TimeEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = kMaxSteps, .x = 91, .y = 30, .w = 34,
         .h = 20, .textScale = 10, .print = "    Edit 3  : Delay Time %3umsec (%2u)\n"},
        {.name = "FBEdit", .byte = kFeedbackByte, .min = 0, .max = 30, .x = 108, .y = 57, .w = 22, .h = 20,
         .print = "    Edit 4  : Feedback %2u\n"},
        delay::syncFlag(),
    };
    // clang-format on
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
}

std::string timeText(int value, bool sync) {
    return editor::formatShown(sync ? syncedTime() : timeDesc(), value);
}

long long timeFromText(const std::string& text, bool sync) {
    return editor::parseTyped(sync ? syncedTime() : timeDesc(), text);
}

std::uint8_t timeByte(int value, bool sync) {
    // Unsynced 15 and synced 155 both become 15 steps, stored as 14. A synced 5 comes to 0 steps,
    // which the clamp raises to 1, stored as 0.
    const int steps = sync ? value / 10 : value;
    return static_cast<std::uint8_t>(std::clamp(steps, 1, kMaxSteps) - 1);
}

DepthRate depthRate(int depthByte, int rateByte, int W, int H) {
    const int cx = W / 2;
    // For W 141 the half width is 70: depth byte 0 gives a radius of 6, byte 10 the full 70.
    const int r = (std::clamp(depthByte, 0, 10) + 1) * (W / 2) / 11;
    DepthRate pic;
    pic.band = {cx - r, 0, cx + r, H};
    // The rise per point: four points make one swing, so at H 48 rate byte 0 gives 12 pixels and a
    // single swing, byte 10 gives 6 pixels and two.
    const double s = H / ((std::clamp(rateByte, 0, 50) * 0.1 + 1) * 4);
    pic.wave.push_back({double(cx), double(H)});
    if (!(s > 0)) return pic;
    double acc = 0;
    const double xs[] = {double(cx - r), double(cx), double(cx + r), double(cx)};
    // The height is tested only between whole swings, so the wave may run past the top. At H 48
    // and rate byte 5 each point rises 8, and the second swing ends at y = -16.
    while (acc < H)
        for (double x : xs) {
            acc += s;
            pic.wave.push_back({x, H - acc});
        }
    return pic;
}

} // namespace klv::pandel
