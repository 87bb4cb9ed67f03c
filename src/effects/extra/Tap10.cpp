// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Tap10.h"

#include <algorithm>
#include <cstdio>

namespace klv::tap10 {

using tapdly::kFirstTimeByte;
using tapdly::kItems;

namespace {

// Models ten taps whose times are split over two bytes, hundreds of milliseconds and the
// remainder, with one level byte each. defaults writes that split and milliseconds joins it again,
// both finding the bytes through timeByte and timeLowByte. params describes the same bytes to the
// editor, while print and marks read a patch back as text and as graph marks.
constexpr tapdly::Field kTime{34, 100, 40, 20}, kLevel{34, 160, 40, 20};

// Joins the pair without clamping: bytes 14 and 86 give 1486.
int milliseconds(const PatchData& patch, int tap) {
    return patch[static_cast<std::size_t>(timeByte(tap))] * 100 + patch[static_cast<std::size_t>(timeLowByte(tap))];
}

} // namespace

// Tap 0 maps to byte 7 and tap 9 to byte 25, with its low byte at 26, right below the first level
// byte at 27. The clamp keeps a stray tap number out of the neighbouring fields.
int timeByte(int tap) { return kFirstTimeByte + 2 * std::clamp(tap, 0, kItems - 1); }
int timeLowByte(int tap) { return timeByte(tap) + 1; }

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults d{.mix = 25, .params = {}};
        // The params array starts at patch byte 3, so only bytes from 3 up may be passed.
        auto at = [&d](int byte) -> std::uint8_t& { return d.params[static_cast<std::size_t>(byte - 3)]; };
        at(tapdly::kToneByte) = 10;
        at(tapdly::kFbTimeLowByte) = 1; // 1 ms
        // 140, 280 .. 1400 ms
        for (int j = 0; j < kItems; ++j) {
            // The third tap gives 420, stored as 4 and 20; the last gives 1400, stored as 14 and
            // 0.
            const int ms = 140 * (j + 1);
            at(timeByte(j)) = static_cast<std::uint8_t>(ms / 100);
            at(timeLowByte(j)) = static_cast<std::uint8_t>(ms % 100);
            at(tapdly::levelByte(j)) = 99;
        }
        return d;
    }();
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = [] {
        std::vector<editor::ParamDesc> rows = tapdly::mainParams();
        // All ten time rows share one place on the panel, as the form shows one tap at a time.
        for (int j = 0; j < kItems; ++j)
            rows.push_back({.name = "Time", .byte = timeByte(j), .min = 1, .max = kMaxTime, .x = kTime.x,
                            .y = kTime.y, .w = kTime.w, .h = kTime.h, .lowByte = timeLowByte(j), .radix = 100, .ext = true});
        const std::vector<editor::ParamDesc> levels = tapdly::levelParams(kLevel);
        rows.insert(rows.end(), levels.begin(), levels.end());
        return rows;
    }();
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    // The tap rows carry no print format of their own, so the loops below write them, numbered
    // from 1.
    editor::printAll(out, params(), patch);
    char line[64];
    for (int k = 1; k <= kItems; ++k) {
        std::snprintf(line, sizeof line, "    Time %2u : %4umsec\n", unsigned(k), unsigned(milliseconds(patch, k - 1)));
        out << line;
    }
    for (int k = 1; k <= kItems; ++k) {
        std::snprintf(line, sizeof line, "    Level %2u: %2u\n", unsigned(k),
                      unsigned(patch[static_cast<std::size_t>(tapdly::levelByte(k - 1))]));
        out << line;
    }
}

// The order matters: TTap10Win reads index 0 as the time and index 1 as the level.
std::vector<int> itemBytes(int tap) { return {timeByte(tap), tapdly::levelByte(tap)}; }

const std::vector<const char*>& itemNames() {
    static const std::vector<const char*> names = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return names;
}

std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H) {
    std::vector<graph::TapMark> out;
    for (int j = 0; j < kItems; ++j) {
        // The cap keeps an oversized byte from rising above the graph. With H = 196, level 99
        // gives y = 190 and a tip at 6, and level 50 gives y = 95.
        const int level = std::min<int>(patch[static_cast<std::size_t>(tapdly::levelByte(j))], 99);
        const int y = level * (H - 6) / 99;
        const int x = graph::tapX(milliseconds(patch, j), 1, kGraphTime, kGraphTime, W);
        out.push_back({.x = x, .base = H, .tip = H - y, .selected = j == selected});
    }
    return out;
}

} // namespace klv::tap10
