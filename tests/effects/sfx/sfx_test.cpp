// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SFX bank's print lines, encodings and own geometry.

#include "effects/EditorPrint.h"
#include "effects/sfx/Gate.h"
#include "effects/sfx/PitDel.h"
#include "effects/sfx/Ring.h"
#include "effects/sfx/Rot.h"
#include "effects/sfx/Trip.h"
#include "effects/sfx/Voc.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// Builds a patch in bank 3 from four values that end up in bytes 3 to 6. The casts drop everything
// above eight bits, so 256 would become 0.
PatchData patch(int type, int b3, int b4, int b5, int b6) {
    PatchData p;
    p.setBank(3);
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    return p;
}

// The byte a value shown in store mode `mode` is kept as.
int stored(const editor::ParamDesc& d, int mode, int shown) {
    PatchData p;
    // Passing the store mode matters for a byte shared by two modes, since the same shown value is
    // kept as a different byte in each.
    editor::storeShown(d, shown, p, mode);
    return p[static_cast<std::size_t>(d.byte)];
}

// Collects the printed lines in memory, so that the comparison covers padding and the trailing
// spaces some of these lines have.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

TEST(Sfx, PrintOfEveryType) {
    struct Case {
        PatchData p;
        const char* lines;
    };
    // The rows take most types to the ends of their ranges. For type 0, byte 3 up to 4 prints as
    // 18band with the byte plus one, and from 5 as 10band with the byte less 4, so 10 gives attack
    // 6. For type 3 the delay is (byte + 1) * 10 msec, so 74 gives 750, and the pitch goal is the
    // byte less 12, so 14 gives 2. Type 5 is left out because the Hall tests cover its print.
    const Case cases[] = {
        {patch(0, 0, 3, 1, 9), "    Edit 1  : 18band , Attack 1\n"
                               "    Edit 2  : Chorus Mix  3 \n"
                               "    Edit 3  : Distotion  1\n"
                               "    Edit 4  : Sens 10 \n"},
        {patch(0, 10, 10, 10, 29), "    Edit 1  : 10band , Attack 6\n"
                                   "    Edit 2  : Chorus Mix 10 \n"
                                   "    Edit 3  : Distotion 10\n"
                                   "    Edit 4  : Sens 30 \n"},
        {patch(1, 0, 37, 12, 12), "    Edit 1  : Delay Mode  1\n"
                                  "    Edit 2  : Frequency 38\n"
                                  "    Edit 3  : EQ Low   +0dB\n"
                                  "    Edit 4  : EQ High  +0dB\n"},
        {patch(1, 10, 49, 0, 24), "    Edit 1  : Delay Mode 11\n"
                                  "    Edit 2  : Frequency 50\n"
                                  "    Edit 3  : EQ Low  -12dB\n"
                                  "    Edit 4  : EQ High +12dB\n"},
        {patch(2, 1, 19, 30, 0), "    Edit 1  : Depth  2\n"
                                 "    Edit 2  : Sensitivity 20\n"
                                 "    Edit 3  : Feedback  30\n"
                                 "    Edit 4  : Feedback Polarity Negative (-1) \n"},
        {patch(2, 10, 49, 0, 1), "    Edit 1  : Depth 11\n"
                                 "    Edit 2  : Sensitivity 50\n"
                                 "    Edit 3  : Feedback   0\n"
                                 "    Edit 4  : Feedback Polarity Positive (1) \n"},
        {patch(3, 10, 5, 30, 14), "    Edit 1  : Feedback 11\n"
                                  "    Edit 2  : Delay Time  60msec ( 6)\n"
                                  "    Edit 3  : Pitch 30\n"
                                  "    Edit 4  : Pitch Goal   2 \n"},
        {patch(3, 0, 74, 0, 0), "    Edit 1  : Feedback  1\n"
                                "    Edit 2  : Delay Time 750msec (75)\n"
                                "    Edit 3  : Pitch  0\n"
                                "    Edit 4  : Pitch Goal -12 \n"},
        {patch(4, 0, 30, 10, 0), "    Edit 1  : Drive  1\n"
                                 "    Edit 2  : Speed 1 31\n"
                                 "    Edit 3  : Speed 2 11\n"
                                 "    Edit 4  : Speed Select Speed 1 (S1) \n"},
        {patch(4, 10, 49, 0, 1), "    Edit 1  : Drive 11\n"
                                 "    Edit 2  : Speed 1 50\n"
                                 "    Edit 3  : Speed 2  1\n"
                                 "    Edit 4  : Speed Select Speed 2 (S2) \n"},
        {patch(6, 8, 1, 18, 18), "    Edit 1  : Threshold  9\n"
                                 "    Edit 2  : Time  2\n"
                                 "    Edit 3  : EQ Low   +6dB\n"
                                 "    Edit 4  : EQ High  +6dB\n"},
        {patch(7, 0, 29, 6, 24), "    Edit 1  : Threshold  1\n"
                                 "    Edit 2  : Time 30\n"
                                 "    Edit 3  : EQ Low   -6dB\n"
                                 "    Edit 4  : EQ High +12dB\n"},
    };
    // Most types appear twice with a different byte 3, so type and byte 3 together identify the
    // failing row.
    for (const Case& c : cases) EXPECT_EQ(printed(c.p), c.lines) << int(c.p.type()) << " " << int(c.p[3]);
}

TEST(Sfx, PolarityAndSpeedSelectPrintAnyNonZeroByteAsTheSecondState) {
    // The print reads the patch as stored: a byte other than 0 counts as set.
    EXPECT_NE(printed(patch(2, 0, 0, 0, 7)).find("Positive (1) \n"), std::string::npos);
    // Byte 2 prints as the second speed although the editor loads it as 0, since the print tests
    // for non-zero and the load keeps only the lowest bit.
    EXPECT_NE(printed(patch(4, 0, 0, 0, 2)).find("Speed 2 (S2) \n"), std::string::npos);
}

TEST(Sfx, VocoderByteThreePacksBandAndAttack) {
    const editor::ParamDesc& att = voc::params()[0];
    struct Case {
        int byte, choice, attack, kept;
        bool corrected;
    };
    // The modes are of unequal length: 18 bands have attacks 1 to 5 in bytes 0 to 4, 10 bands have
    // attacks 1 to 6 in bytes 5 to 10. The rows check both sides of the border between 4 and 5.
    // Anything above 10 is corrected to 10, the last attack of the second mode.
    const Case cases[] = {
        {0, 0, 1, 0, false}, {4, 0, 5, 4, false},  {5, 1, 1, 5, false},
        {10, 1, 6, 10, false}, {11, 1, 6, 10, true}, {200, 1, 6, 10, true},
    };
    for (const Case& c : cases) {
        const editor::Loaded l = editor::loadValue(att, static_cast<std::uint8_t>(c.byte));
        EXPECT_EQ(l.mode, c.choice) << c.byte;
        EXPECT_EQ(l.shown, c.attack) << c.byte;
        EXPECT_EQ(l.byte, c.kept) << c.byte;
        EXPECT_EQ(l.corrected, c.corrected) << c.byte;
    }
    // 10 bands with attack 6, then 18 bands: attack 5, byte 4; 10 bands again: byte 9.
    const int attack18 = editor::modeShown(att, 0, 6);
    EXPECT_EQ(attack18, 5);
    // The limit has to be applied before storing. Attack 6 in the first mode would need byte 5,
    // which already means attack 1 with 10 bands.
    EXPECT_EQ(stored(att, 0, attack18), 4);
    // Switching back does not restore the earlier 6. Attack 5 is valid in both modes, so it stays
    // and is stored as 5 + 4 = 9.
    EXPECT_EQ(stored(att, 1, editor::modeShown(att, 1, attack18)), 9);
    // Out of range bytes print as stored, through the 10-band line.
    EXPECT_EQ(printed(patch(0, 200, 0, 0, 0)).substr(0, 34), "    Edit 1  : 10band , Attack 196\n");
}

TEST(Sfx, RotarySelectKeepsItsLowestBit) {
    const editor::ParamDesc& sel = rot::params()[3];
    const editor::Loaded l = editor::loadValue(sel, 3);
    // The load masks this parameter instead of clamping it: 3 & 1 is 1. The two are reported by
    // separate flags, so a caller can tell a dropped bit from a value that was out of range.
    EXPECT_EQ(l.byte, 1);
    EXPECT_EQ(l.shown, 1);
    EXPECT_TRUE(l.masked);
    EXPECT_FALSE(l.corrected); // no change report
    // This separates masking from clamping: 2 & 1 is 0, while limiting 2 to the range 0..1 would
    // give 1.
    EXPECT_EQ(editor::loadValue(sel, 2).shown, 0);
    // The flag is raised only when bits were really dropped; a byte of 1 passes through unchanged.
    EXPECT_EQ(editor::loadValue(sel, 1).masked, false);
}

// Three forms of one delay are involved: the text in milliseconds, the shown value in steps of 10
// ms, and the byte, which is one less than the shown value.
TEST(Sfx, PitchDelayTimeTextInMilliseconds) {
    const editor::ParamDesc& dt = pitdel::params()[1];
    EXPECT_EQ(editor::formatShown(dt, 25), "250");
    EXPECT_EQ(editor::parseTyped(dt, "250"), 25);
    // 250 ms is step 25 and is stored as 24. The print test follows the same rule in reverse: byte
    // 5 prints as 60msec.
    EXPECT_EQ(editor::storeValue(dt, 25), 24);
    // Text that is not a number gives the lowest step instead of an error, so the result can
    // always be stored.
    EXPECT_EQ(editor::parseTyped(dt, "fast"), 1); // 10 ms, stored 0
    EXPECT_EQ(editor::storeValue(dt, int(editor::parseTyped(dt, "fast"))), 0);
}

TEST(Sfx, DefaultBlocks) {
    struct Case {
        const editor::Defaults& d;
        int mix, b3, b4, b5, b6;
    };
    const Case cases[] = {
        {voc::defaults(), 99, 0, 3, 1, 9},   {ring::defaults(), 50, 0, 37, 12, 12},
        {trip::defaults(), 80, 1, 19, 30, 0}, {pitdel::defaults(), 50, 10, 5, 30, 14},
        {rot::defaults(), 99, 0, 30, 10, 0},  {gate::defaults(), 50, 8, 1, 18, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.d.mix, c.mix);
        EXPECT_EQ((std::array<int, 4>{c.d.params[0], c.d.params[1], c.d.params[2], c.d.params[3]}),
                  (std::array<int, 4>{c.b3, c.b4, c.b5, c.b6}));
        // The loop follows the real size of the block, so every parameter byte after the four
        // compared above has to be 0.
        for (std::size_t i = 4; i < c.d.params.size(); ++i) EXPECT_EQ(c.d.params[i], 0);
    }
}

TEST(Sfx, AttackTriangleAndDepthBox) {
    // W 141: x = (a + 1) * 141 / 14.
    EXPECT_EQ(voc::attackTriangle(1, 141, 48), (graph::Polygon{{0, 48}, {20, 0}, {40, 48}}));
    // The half width is rounded first and then doubled: 7 * 141 / 14 is 70, so the right corner is
    // at 140 and not at 141.
    EXPECT_EQ(voc::attackTriangle(6, 141, 48)[2].x, 140);
    // H 48: h = 19 * d / 10 + 5; W 141: w = 131 * s / 49 + 10.
    EXPECT_EQ(trip::depthBox(0, 0, 141, 48), (graph::Rect{0, 19, 10, 29}));
    // Depth sets half the height around the middle row 24: 19 * 10 / 10 + 5 = 24 reaches both
    // edges, while depth 0 leaves 5 on each side. Sensitivity 49 gives 131 + 10 = 141, the full
    // width.
    EXPECT_EQ(trip::depthBox(10, 49, 141, 48), (graph::Rect{0, 0, 141, 48}));
    // Both inputs are limited to 10 and 49 first, so a damaged patch can't draw a box larger than
    // its area.
    EXPECT_EQ(trip::depthBox(255, 255, 141, 48), trip::depthBox(10, 49, 141, 48));
}
