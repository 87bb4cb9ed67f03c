// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The RE-MIX bank's print lines, defaults and own geometry.

#include "effects/EditorPrint.h"
#include "effects/remix/Comb.h"
#include "effects/remix/Cry.h"
#include "effects/remix/Fpf.h"
#include "effects/remix/Iso.h"
#include "effects/remix/LoFi.h"
#include "effects/remix/Reso.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// The four values go to bytes 3 to 6 of a patch in bank 4. They are narrowed to eight bits, so
// tables should keep them within 0..255.
PatchData patch(int type, int b3, int b4, int b5, int b6) {
    PatchData p;
    p.setBank(4);
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    return p;
}

// Stores a shown value into a scratch patch and reads it back from the position the descriptor
// names. A test can then check the encoding of a parameter without knowing which patch byte it
// occupies.
int stored(const editor::ParamDesc& d, int mode, int shown) {
    PatchData p;
    editor::storeShown(d, shown, p, mode);
    return p[static_cast<std::size_t>(d.byte)];
}

// Returns exactly what the print writes, with line ends, so a missing or extra line makes a
// comparison fail.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

TEST(Remix, PrintOfEveryType) {
    struct Case {
        PatchData p;
        const char* lines;
    };
    // Most values print one higher than stored, but a parameter that can be zero prints as it is:
    // the three mixes of type 1, the feedback of type 2 and the LFO depth of types 4 to 7. The
    // third line uses a column of three characters and the others two, which is why single digits
    // are padded differently from line to line.
    const Case cases[] = {
        {patch(0, 6, 3, 18, 19), "    Edit 1  : Character  7\n"
                                 "    Edit 2  : Color  4\n"
                                 "    Edit 3  : Distotion  19\n"
                                 "    Edit 4  : Tone 20\n"},
        {patch(1, 0, 99, 0, 5), "    Edit 1  : Character  1\n" // fixed bands
                                "    Edit 2  : Low Mix 99\n"
                                "    Edit 3  : Mid Mix   0\n"
                                "    Edit 4  : High Mix  5\n"},
        {patch(1, 10, 0, 40, 59), "    Edit 1  : Character 11\n"
                                  "    Edit 2  : Low Mix  0\n"
                                  "    Edit 3  : Mid Mix  40\n"
                                  "    Edit 4  : High Mix 59\n"},
        {patch(2, 2, 1, 10, 30), "    Edit 1  : Response  3\n"
                                 "    Edit 2  : Range  2\n"
                                 "    Edit 3  : Frequency  11\n"
                                 "    Edit 4  : Feedback 30\n"},
        {patch(3, 7, 29, 32, 7), "    Edit 1  : Wave Balance  8\n"
                                 "    Edit 2  : Depth 30\n"
                                 "    Edit 3  : Step Rate  33\n"
                                 "    Edit 4  : Resonance  8\n"},
        {patch(4, 6, 11, 19, 0), "    Edit 1  : Resonance  7\n"
                                 "    Edit 2  : Sensitivity 12\n"
                                 "    Edit 3  : LFO Rate  20\n"
                                 "    Edit 4  : LFO Depth  0\n"}, // 0 right-aligned
        {patch(5, 7, 16, 19, 30), "    Edit 1  : Resonance  8\n"
                                  "    Edit 2  : Frequency 17\n"
                                  "    Edit 3  : LFO Rate  20\n"
                                  "    Edit 4  : LFO Depth 30\n"},
        {patch(6, 0, 0, 0, 0), "    Edit 1  : Resonance  1\n"
                               "    Edit 2  : Frequency  1\n"
                               "    Edit 3  : LFO Rate   1\n"
                               "    Edit 4  : LFO Depth  0\n"},
        {patch(7, 10, 29, 49, 30), "    Edit 1  : Resonance 11\n"
                                   "    Edit 2  : Frequency 30\n"
                                   "    Edit 3  : LFO Rate  50\n"
                                   "    Edit 4  : LFO Depth 30\n"},
    };
    // The text is compared by content, because one side is a std::string. The type number is added
    // to a failure since the loop gives no other hint of the row.
    for (const Case& c : cases) EXPECT_EQ(printed(c.p), c.lines) << int(c.p.type());
}

// Compares the stored bytes, so the numbers are one lower than the shown values wherever a
// parameter counts from 1.
TEST(Remix, DefaultBlocks) {
    struct Case {
        const editor::Defaults& d;
        int mix, b3, b4, b5, b6;
    };
    const Case cases[] = {
        {lofi::defaults(), 40, 6, 3, 18, 19}, {iso::defaults(), 99, 6, 99, 40, 59},
        {comb::defaults(), 50, 2, 1, 10, 30}, {cry::defaults(), 50, 7, 29, 32, 7},
        {reso::defaults(), 80, 6, 11, 19, 13}, {fpf::defaults(), 75, 7, 16, 19, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.d.mix, c.mix);
        // The four bytes are gathered into arrays so that one mismatch reports the whole block.
        // The outer parentheses protect the commas from the macro.
        EXPECT_EQ((std::array<int, 4>{c.d.params[0], c.d.params[1], c.d.params[2], c.d.params[3]}),
                  (std::array<int, 4>{c.b3, c.b4, c.b5, c.b6}));
    }
}

TEST(Remix, LoFiDefaultDistortionIsCorrectedOnLoad) {
    // Kept as given in the default block; showing it clamps to the edit's 10.
    const editor::Loaded l = editor::loadValue(lofi::params()[2], lofi::defaults().params[2]);
    // Byte 18 would be shown as 19, above the limit of 10, so it is cut to 10 and kept as 10 - 1 =
    // 9. The print test's first row has the same byte and prints 19, because printing does not
    // clamp.
    EXPECT_EQ(l.shown, 10);
    EXPECT_TRUE(l.corrected);
    EXPECT_EQ(l.byte, 9);
}

// Byte 0 alone means the first mode, shown as 1. Bytes 1 to 10 belong to the second mode and are
// shown as 2 to 11, so the mode needs no byte of its own.
TEST(Remix, IsolatorCharacterFollowsTheRadioButtons) {
    const editor::ParamDesc& chara = iso::params()[0];
    EXPECT_EQ(editor::loadValue(chara, 0).mode, 0);
    EXPECT_EQ(editor::loadValue(chara, 0).shown, 1);
    EXPECT_EQ(editor::loadValue(chara, 5).mode, 1);
    EXPECT_EQ(editor::loadValue(chara, 5).shown, 6);
    EXPECT_FALSE(editor::loadValue(chara, 5).corrected);
    // A byte past the end stays in the second mode and becomes its last value, 10, shown as 11.
    EXPECT_EQ(editor::loadValue(chara, 40).byte, 10);
    // Fixed, then variable: the Min of 2 raises 1 to 2, stored 1.
    EXPECT_EQ(editor::modeShown(chara, 1, 1), 2);
    EXPECT_EQ(stored(chara, 1, 2), 1);
    // Going back to the first mode leaves a single possible value, so 9 is pulled down to 1 and
    // stored as 0. Without this step a stored 8 would load as the second mode again.
    EXPECT_EQ(stored(chara, 0, editor::modeShown(chara, 0, 9)), 0);
}

// A character chooses a pair of edges from a table. The rows do not simply grow with the index:
// the upper edge is 24 for row 0 but 19 for row 1.
TEST(Remix, IsolatorBandTableAndBands) {
    EXPECT_EQ(iso::edges(0).lower, 8);
    EXPECT_EQ(iso::edges(0).upper, 24);
    EXPECT_EQ(iso::edges(1).upper, 19);
    EXPECT_EQ(iso::edges(10).lower, 18);
    EXPECT_EQ(iso::edges(99).upper, 28); // clamped to 10
    // W 297: u = 8. Character 6: edges 14 and 24, columns 112 and 192.
    EXPECT_EQ(iso::bandAt(111, 6, 297), iso::Band::Low);
    // Both edge columns belong to the middle band. With edges at 112 and 192, column 111 is still
    // Low and 193 is the first High one, so each column falls in exactly one band.
    EXPECT_EQ(iso::bandAt(112, 6, 297), iso::Band::Mid);
    EXPECT_EQ(iso::bandAt(192, 6, 297), iso::Band::Mid);
    EXPECT_EQ(iso::bandAt(193, 6, 297), iso::Band::High);
    // H 49: level of 99 is 49 (top), of 0 is 20.
    const iso::IsoGraph g = iso::isoGraph(6, 99, 0, 40, 297, 49);
    // The slope runs one unit of 8 to either side of the edge at 112, from 104 to 120. A level of
    // 99 gives 29 * 99 / 99 + 20 = 49, so the flat part is at y = 49 - 49 = 0.
    EXPECT_EQ(g.low, (graph::Polyline{{0, 0}, {104, 0}, {120, 49}}));
    // Level 0 still has a height of 20, so the top is at 49 - 20 = 29. The feet are a full graph
    // height lower, 29 + 49 = 78, and so lie below the visible area. Both slopes share their
    // columns with the neighbouring bands.
    EXPECT_EQ(g.mid, (graph::Polyline{{104, 78}, {120, 29}, {184, 29}, {200, 78}}));
    // In whole numbers 29 * 40 / 99 is 11, so the line ends at 49 - 31 = 18.
    EXPECT_EQ(g.high.back(), (graph::Point{297, 49 - (29 * 40 / 99 + 20)}));
    EXPECT_EQ(iso::isoGraph(6, 255, 0, 0, 297, 49).low, g.low); // levels clamp at 99
}
