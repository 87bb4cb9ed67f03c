// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// 20TAP DLY and 10TAP DLY: their print lines, what Load shows and corrects,
// the typed tap times and the tap graph.

#include "effects/EditorPrint.h"
#include "effects/extra/Tap10.h"
#include "effects/extra/Tap20.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace klv;

namespace {

// Builds a default patch for either delay: type 2 is the 20-tap one, type 3 the 10-tap one. Both
// keep tone, feedback time and feedback in bytes 3 to 6, times in 7 to 26 and levels in 27 to 36,
// but they read the times and levels differently. The type and the defaults must therefore belong
// together, or print would read the bytes in the wrong layout.
PatchData extra(int type, const editor::Defaults& d) {
    PatchData p;
    p.setBank(6);
    p.setType(static_cast<std::uint8_t>(type));
    p.setMix(d.mix);
    std::copy(d.params.begin(), d.params.end(), p.bytes.begin() + PatchData::kFirstParam);
    return p;
}

// Sends both effects through the same entry, where the type in the patch has to choose between the
// two layouts.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

// The table is passed in because the two effects have separate ones. The returned reference points
// into it, so it must outlive the row, and the byte must be present in it.
const editor::ParamDesc& row(const std::vector<editor::ParamDesc>& table, int byte) {
    return *std::find_if(table.begin(), table.end(), [byte](const editor::ParamDesc& d) { return d.byte == byte; });
}

} // namespace

TEST(TapPrint, TwentyTapDefaults) {
    // Each time is one byte, (byte + 1) * 10 ms, so tap 1 at 60 ms is stored as 5. Two
    // neighbouring taps share a level byte. The feedback time shows its two bytes in brackets,
    // here 0 and 1 for 1 ms.
    EXPECT_EQ(printed(extra(2, tap20::defaults())),
              "    Edit 1  : Tone 11\n"
              "    Edit 2&3: Feedback Time    1msec ( 0: 1)\n"
              "    Edit 4  : Feedback  0\n"
              "    Time  1  :   60msec\n"
              "    Time  2  :  120msec\n"
              "    Time  3  :  180msec\n"
              "    Time  4  :  240msec\n"
              "    Time  5  :  300msec\n"
              "    Time  6  :  360msec\n"
              "    Time  7  :  420msec\n"
              "    Time  8  :  480msec\n"
              "    Time  9  :  540msec\n"
              "    Time 10  :  600msec\n"
              "    Time 11  :  660msec\n"
              "    Time 12  :  720msec\n"
              "    Time 13  :  780msec\n"
              "    Time 14  :  840msec\n"
              "    Time 15  :  900msec\n"
              "    Time 16  :  960msec\n"
              "    Time 17  : 1020msec\n"
              "    Time 18  : 1080msec\n"
              "    Time 19  : 1140msec\n"
              "    Time 20  : 1200msec\n"
              "    Level  1& 2 : 99\n"
              "    Level  3& 4 : 99\n"
              "    Level  5& 6 : 99\n"
              "    Level  7& 8 : 99\n"
              "    Level  9&10 : 99\n"
              "    Level 11&12 : 99\n"
              "    Level 13&14 : 99\n"
              "    Level 15&16 : 99\n"
              "    Level 17&18 : 99\n"
              "    Level 19&20 : 99\n");
}

TEST(TapPrint, TenTapDefaults) {
    // Each time takes two bytes, hundreds and rest: 140 ms is 1 and 40. Half as many taps then
    // fill the same bytes as the 20 times, and each tap has a level of its own.
    EXPECT_EQ(printed(extra(3, tap10::defaults())),
              "    Edit 1  : Tone 11\n"
              "    Edit 2&3: Feedback Time    1msec ( 0: 1)\n"
              "    Edit 4  : Feedback  0\n"
              "    Time  1 :  140msec\n"
              "    Time  2 :  280msec\n"
              "    Time  3 :  420msec\n"
              "    Time  4 :  560msec\n"
              "    Time  5 :  700msec\n"
              "    Time  6 :  840msec\n"
              "    Time  7 :  980msec\n"
              "    Time  8 : 1120msec\n"
              "    Time  9 : 1260msec\n"
              "    Time 10 : 1400msec\n"
              "    Level  1: 99\n"
              "    Level  2: 99\n"
              "    Level  3: 99\n"
              "    Level  4: 99\n"
              "    Level  5: 99\n"
              "    Level  6: 99\n"
              "    Level  7: 99\n"
              "    Level  8: 99\n"
              "    Level  9: 99\n"
              "    Level 10: 99\n");
}

TEST(TapPrint, EdgesPrintTheStoredBytes) {
    struct Case {
        const char* what;
        int type;
        std::vector<std::pair<int, int>> bytes;
        const char* line;
    };
    // Print works from the stored bytes without limiting them: 255 in a 20-tap time gives 256 * 10
    // = 2560 ms, twice the longest time a control can set. The two-byte times are joined first, 14
    // * 100 + 86 = 1486.
    const Case cases[] = {
        {"longest 20-tap time", 2, {{7, 127}}, "    Time  1  : 1280msec\n"},
        {"shortest 20-tap time", 2, {{26, 0}}, "    Time 20  :   10msec\n"},
        {"20-tap byte past the range", 2, {{8, 255}}, "    Time  2  : 2560msec\n"},
        {"silent pair", 2, {{36, 0}}, "    Level 19&20 :  0\n"},
        {"longest feedback time", 2, {{4, 14}, {5, 86}}, "    Edit 2&3: Feedback Time 1486msec (14:86)\n"},
        {"lowest tone, most feedback", 3, {{3, 0}, {6, 30}}, "    Edit 1  : Tone  1\n"},
        {"most feedback", 3, {{6, 30}}, "    Edit 4  : Feedback 30\n"},
        {"longest 10-tap time", 3, {{25, 14}, {26, 86}}, "    Time 10 : 1486msec\n"},
        {"silent tap", 3, {{27, 0}}, "    Level  1:  0\n"},
    };
    for (const Case& c : cases) {
        // The type decides both the defaults and how print reads them, so the two are chosen from
        // the same field.
        PatchData p = extra(c.type, c.type == 2 ? tap20::defaults() : tap10::defaults());
        for (auto [byte, value] : c.bytes) p[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
        EXPECT_NE(printed(p).find(c.line), std::string::npos) << c.what << "\n" << printed(p);
    }
}

TEST(TapLoad, DefaultsCorrectNothingAndBytesOutOfRangeAreBroughtIn) {
    // Runs the same check on both tables, as each has its own rows and limits.
    for (int type : {2, 3}) {
        const auto& table = type == 2 ? tap20::params() : tap10::params();
        PatchData p = extra(type, type == 2 ? tap20::defaults() : tap10::defaults());
        const PatchData before = p;
        std::vector<editor::Loaded> shown;
        EXPECT_FALSE(editor::loadAll(table, p, shown)) << type;
        EXPECT_EQ(p, before);
    }
    PatchData p = extra(2, tap20::defaults());
    p[9] = 200;  // tap 3
    // The level of pair n is in byte 26 + n, so pair 4 is byte 30; its limit is 99.
    p[30] = 120; // level of pair 4
    std::vector<editor::Loaded> shown;
    EXPECT_TRUE(editor::loadAll(tap20::params(), p, shown));
    EXPECT_EQ(p[9], 127);
    EXPECT_EQ(p[30], 99);

    PatchData q = extra(3, tap10::defaults());
    // 15 and 0 are joined to 1500 before the limit of 1486 applies, and the result is split again
    // into 14 and 86. Limiting the two bytes separately would give 14 and 0, a different time.
    q[9] = 15; // tap 2: 1500 ms
    q[10] = 0;
    // The lowest feedback time is 1 ms, so a stored 0:0 counts as a correction and is written back
    // as 0:1.
    q[4] = 0; // feedback time 0 ms shows 1
    q[5] = 0;
    EXPECT_TRUE(editor::loadAll(tap10::params(), q, shown));
    EXPECT_EQ(q[9], 14);
    EXPECT_EQ(q[10], 86);
    EXPECT_EQ(q[4], 0);
    EXPECT_EQ(q[5], 1);
}

TEST(TapText, TwentyTapTimesInTenMilliseconds) {
    const editor::ParamDesc& time = row(tap20::params(), tap20::timeByte(0));
    // For these rows the shown value runs from 1 to 128, one above the byte, and the text is ten
    // times that.
    EXPECT_EQ(editor::formatShown(time, 128), "1280");
    EXPECT_EQ(editor::formatShown(time, 1), " 10");
    // The path of a typed time: 125 is cut to 12 steps of 10 ms, and storeValue then takes off the
    // one to get byte 11.
    EXPECT_EQ(editor::parseTyped(time, "125"), 12); // 120 ms: stored 11
    EXPECT_EQ(editor::storeValue(time, 12), 11);
    EXPECT_EQ(editor::parseTyped(time, "abc"), 1); // not a number: 10 ms
    // The feedback time over two bytes.
    PatchData p;
    // Storing through the row of the first byte also writes the second one: 1486 becomes 14 and
    // 86.
    editor::storeShown(row(tap20::params(), tapdly::kFbTimeByte), 1486, p);
    EXPECT_EQ(p[4], 14);
    EXPECT_EQ(p[5], 86);
}

TEST(TapItems, SelectorItemsAndTheirBytes) {
    EXPECT_EQ(tap20::itemNames().size(), 10u);
    EXPECT_STREQ(tap20::itemNames()[9], "19,20");
    // An item of the 20-tap effect is a pair: two time bytes from 7 + 2 * i and the shared level
    // byte 27 + i.
    EXPECT_EQ(tap20::itemBytes(0), (std::vector<int>{7, 8, 27}));
    EXPECT_EQ(tap20::itemBytes(9), (std::vector<int>{25, 26, 36}));
    // An item of the 10-tap effect is one tap. Of its two time bytes only the first, 7 + 2 * i, is
    // listed, followed by its level byte.
    EXPECT_EQ(tap10::itemBytes(0), (std::vector<int>{7, 27}));
    EXPECT_EQ(tap10::itemBytes(9), (std::vector<int>{25, 36}));
    // Every tap byte belongs to exactly one item.
    for (int type : {2, 3}) {
        std::vector<int> all;
        for (int i = 0; i < tapdly::kItems; ++i)
            for (int b : type == 2 ? tap20::itemBytes(i) : tap10::itemBytes(i)) all.push_back(b);
        std::sort(all.begin(), all.end());
        // After sorting, equal bytes stand side by side, so finding no equal neighbours proves
        // that no byte is listed twice.
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << type;
    }
}

TEST(TapGraph, TwentyTapMarks) {
    const int W = 520, H = 187;
    PatchData p = extra(2, tap20::defaults());
    p[7] = 127;  // tap 1 at the right edge
    p[8] = 0;    // tap 2 at the first step
    p[27] = 0;   // pair 1 silent
    p[28] = 200; // pair 2 beyond the top
    // The second argument is the selected item, not a tap: item 1 is the pair of taps 3 and 4,
    // which stand at indexes 2 and 3.
    const std::vector<graph::TapMark> m = tap20::marks(p, 1, W, H);
    ASSERT_EQ(m.size(), 20u);
    EXPECT_EQ(m[0].x, W - 8);
    // x is (byte + 1) * 512 / 128, four pixels per step, so byte 0 still stands at 4 and not on
    // the left edge.
    EXPECT_EQ(m[1].x, 1 * (W - 8) / 128);
    // Level 0 leaves the tip on the base, a line of no height.
    EXPECT_EQ(m[0].tip, H);
    EXPECT_EQ(m[0].base, H);
    EXPECT_EQ(m[2].tip, 6); // level 99 at full height less six
    // The stored 200 is limited to 99 for drawing, so the tip stays at 6 and doesn't leave the
    // graph.
    EXPECT_EQ(m[3].tip, 6);
    EXPECT_EQ(m[4].tip, H - 99 * (H - 6) / 99);
    // Only the selected pair is highlighted, both its taps.
    for (std::size_t k = 0; k < m.size(); ++k) EXPECT_EQ(m[k].selected, k == 2 || k == 3) << k;
    // Tap 5 (pair 3) at 300 ms: stored 29, 30 steps.
    EXPECT_EQ(m[4].x, 30 * (W - 8) / 128);
}

TEST(TapGraph, TenTapMarksStopAtTheirScale) {
    const int W = 452, H = 196;
    PatchData p = extra(3, tap10::defaults());
    // The scale ends at 1480 ms while times go up to 1486, so the last six milliseconds share the
    // right edge, x = 444.
    p[7] = 14, p[8] = 86;  // 1486 ms draws where 1480 does
    p[9] = 14, p[10] = 80; // 1480 ms
    // Times below 1 ms are drawn as 1 ms, which the whole-number division 444 / 1480 puts at 0.
    p[11] = 0, p[12] = 0;  // 0 ms draws where 1 ms does
    // Level of tap 3, as tap n has byte 26 + n. The tip is 196 - 50 * 190 / 99 = 196 - 95 = 101.
    p[29] = 50;
    const std::vector<graph::TapMark> m = tap10::marks(p, 9, W, H);
    ASSERT_EQ(m.size(), 10u);
    EXPECT_EQ(m[0].x, W - 8);
    EXPECT_EQ(m[1].x, W - 8);
    EXPECT_EQ(m[2].x, 1 * (W - 8) / 1480);
    EXPECT_EQ(m[2].tip, H - 50 * (H - 6) / 99);
    EXPECT_EQ(m[3].x, 560 * (W - 8) / 1480);
    // Here the selected item is a single tap, so only one mark is highlighted.
    for (std::size_t j = 0; j < m.size(); ++j) EXPECT_EQ(m[j].selected, j == 9) << j;
}

TEST(TapGraph, ToneEdgeMovesRightWithTheTone) {
    // The edge moves 11 pixels per tone step, from 11 to 11 + 10 * 11 = 121, and bytes above 10
    // stay at 121.
    EXPECT_EQ(tapdly::toneEdge(0, 141), 11);
    EXPECT_EQ(tapdly::toneEdge(10, 141), 121);
    EXPECT_EQ(tapdly::toneEdge(255, 141), 121);
}

TEST(TapGraph, DotsSitOnTheTips) {
    // A 7 x 7 dot at (x - 3, tip - 4); an 11 x 11 one at (x - 5, tip - 6).
    EXPECT_EQ(graph::tapDot({.x = 40, .base = 100, .tip = 30}, 7), (graph::Rect{37, 26, 44, 33}));
    // Both sizes have their middle at row 29, one above the tip at 30, so a dot keeps its place
    // when selecting its tap makes it larger.
    EXPECT_EQ(graph::tapDot({.x = 40, .base = 100, .tip = 30}, 11), (graph::Rect{35, 24, 46, 35}));
    // A box too narrow for its margin never divides by zero.
    EXPECT_EQ(graph::tapX(64, 0, 128, 0, 520), 0);
}
