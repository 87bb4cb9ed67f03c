// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Tap20.h"

#include <algorithm>
#include <cstdio>

namespace klv::tap20 {

using tapdly::kFirstLevelByte;
using tapdly::kFirstTimeByte;
using tapdly::kItems;

namespace {

// The fields of the selected pair on the extended panel's left column.
constexpr tapdly::Field kTime1{30, 92, 40, 20}, kTime2{30, 138, 40, 20}, kLevel{30, 184, 40, 20};

} // namespace

// One byte per tap, tap 0 at 7 and tap 19 at 26. A stored n means (n + 1) * 10 ms, so the default
// 5 of the first tap is 60 ms and the 119 of the last is 1200 ms.
int timeByte(int tap) { return kFirstTimeByte + std::clamp(tap, 0, kTaps - 1); }

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults d{.mix = 25, .params = {}};
        // The params array starts at patch byte 3, so only bytes from 3 up may be passed.
        auto at = [&d](int byte) -> std::uint8_t& { return d.params[static_cast<std::size_t>(byte - 3)]; };
        at(tapdly::kToneByte) = 10;
        at(tapdly::kFbTimeLowByte) = 1; // 1 ms
        // 60, 120 .. 1200 ms: every sixth step
        for (int k = 0; k < kTaps; ++k) at(timeByte(k)) = static_cast<std::uint8_t>(5 + 6 * k);
        // Twenty taps share ten levels, so this loop runs over pairs, not taps.
        for (int i = 0; i < kItems; ++i) at(tapdly::levelByte(i)) = 99;
        return d;
    }();
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = [] {
        std::vector<editor::ParamDesc> rows = tapdly::mainParams();
        for (int k = 0; k < kTaps; ++k) {
            // Even taps are the first of their pair and odd taps the second. Rows of the same
            // parity overlap on the panel, where the selector shows one pair at a time.
            const tapdly::Field f = k % 2 == 0 ? kTime1 : kTime2;
            // With offset 1, the shown range 1 to 128 is stored as 0 to 127, and the text scale of
            // 10 turns steps into milliseconds.
            rows.push_back({.name = k % 2 == 0 ? "Time1" : "Time2", .byte = timeByte(k), .offset = 1, .min = 1,
                            .max = kMaxTime, .format = "%3u", .x = f.x, .y = f.y, .w = f.w, .h = f.h,
                            .textScale = 10, .ext = true});
        }
        const std::vector<editor::ParamDesc> levels = tapdly::levelParams(kLevel);
        rows.insert(rows.end(), levels.begin(), levels.end());
        return rows;
    }();
    return table;
}

void print(std::ostream& out, const PatchData& patch) {
    editor::printAll(out, params(), patch);
    char line[64];
    // k counts from 1, so 6 + k reads bytes 7 to 26, the same ones as timeByte(k - 1).
    for (int k = 1; k <= kTaps; ++k) {
        std::snprintf(line, sizeof line, "    Time %2u  : %4umsec\n", unsigned(k),
                      unsigned(patch[static_cast<std::size_t>(6 + k)]) * 10 + 10);
        out << line;
    }
    for (int i = 0; i < kItems; ++i) {
        std::snprintf(line, sizeof line, "    Level %2u&%2u : %2u\n", unsigned(2 * i + 1), unsigned(2 * i + 2),
                      unsigned(patch[static_cast<std::size_t>(kFirstLevelByte + i)]));
        out << line;
    }
}

// Pair 3 gives bytes 13 and 14 for the times and 30 for the level. TTap20Win's accessors depend on
// this order. The pair is clamped before doubling so that both times and the level come from the
// same pair.
std::vector<int> itemBytes(int pair) {
    const int i = std::clamp(pair, 0, kItems - 1);
    return {timeByte(2 * i), timeByte(2 * i + 1), tapdly::levelByte(i)};
}

const std::vector<const char*>& itemNames() {
    static const std::vector<const char*> names = {"1,2",   "3,4",   "5,6",   "7,8",   "9,10",
                                                   "11,12", "13,14", "15,16", "17,18", "19,20"};
    return names;
}

std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H) {
    std::vector<graph::TapMark> out;
    for (int i = 0; i < kItems; ++i) {
        const int level = std::min<int>(patch[static_cast<std::size_t>(tapdly::levelByte(i))], 99);
        // With H = 187, level 99 gives y = 181 and a tip at 6, so the tallest mark stays below the
        // top edge.
        const int y = level * (H - 6) / 99;
        // Both taps of a pair stand at the pair's level.
        for (int k = 2 * i; k <= 2 * i + 1; ++k) {
            // Adding 1 turns the stored byte into steps of 10 ms: with W = 520, byte 5 becomes 6 *
            // 512 / 128 = 24. Bytes above 127 stop at the right end of the scale.
            const int x = graph::tapX(patch[static_cast<std::size_t>(timeByte(k))] + 1, 0, kMaxTime, kMaxTime, W);
            // The comparison uses the pair, so both of its taps are highlighted together.
            out.push_back({.x = x, .base = H, .tip = H - y, .selected = i == selected});
        }
    }
    return out;
}

} // namespace klv::tap20
