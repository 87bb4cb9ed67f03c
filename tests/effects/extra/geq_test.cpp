// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Geq.h"

#include "effects/EditorModel.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// Gives the tests a patch filled by SavedPatch from the defaults table. The type isn't set here;
// the tests call geq::print and geq::params directly, so they don't rely on bank and type to find
// the effect. Byte 3 is the input attenuator, 4 to 6 the total EQ, and 7 to 37 the bands 1 to 31.
PatchData defaultPatch() {
    PatchData p;
    p.setBank(6);
    editor::SavedPatch(geq::defaults()).init(p);
    return p;
}

} // namespace

TEST(Geq, DefaultsAndPrint) {
    PatchData p = defaultPatch();
    EXPECT_EQ(p.mix(), 99);
    EXPECT_EQ(p[3], 10);
    for (std::size_t b = 4; b <= 6; ++b) EXPECT_EQ(p[b], 12);
    // 24 is the middle of the 0 to 48 range and means 0 dB, as a band's gain is byte / 2 - 12.
    for (std::size_t b = 7; b <= 37; ++b) EXPECT_EQ(p[b], 24);

    p[3] = 4;
    p[4] = 0;
    p[5] = 24;
    p[7] = 0;   // band 1: -12.0
    p[8] = 31;  // band 2: +3.5
    // 255 / 2 - 12 = 115.5: print applies the formula without a limit, and the wider number pushes
    // the line out by one column.
    p[9] = 255; // band 3: printed as stored
    p[37] = 48; // band 31: +12.0
    std::ostringstream out;
    geq::print(out, p);
    std::string expected = "    Edit 1  : Input Att  +6[dB] ( 5)\n"
                           "    Edit 2  : Total EQ Mid  -12dB\n"
                           "    Edit 3  : Total EQ Low  +12dB\n"
                           "    Edit 4  : Total EQ High  +0dB\n"
                           "    Band  1  : Gain -12.0dB\n"
                           "    Band  2  : Gain  +3.5dB\n"
                           "    Band  3  : Gain +115.5dB\n";
    // Bands 4 to 30 still hold 24. The extra space keeps one-digit numbers in line with two-digit
    // ones.
    for (int k = 4; k <= 30; ++k) expected += "    Band " + std::string(k < 10 ? " " : "") + std::to_string(k) + "  : Gain  +0.0dB\n";
    expected += "    Band 31  : Gain +12.0dB\n";
    EXPECT_EQ(out.str(), expected);
}

TEST(Geq, FadersAndEditsOfTheExtendedPanel) {
    EXPECT_EQ(geq::fader(0).x, 25);
    EXPECT_EQ(geq::fader(1).x, 46);
    // The faders stand 21 pixels apart: 25 + 30 * 21 = 655.
    EXPECT_EQ(geq::fader(30).x, 655);
    EXPECT_EQ(geq::fader(0).y, 30);
    EXPECT_EQ(geq::fader(0).h, 145);
    EXPECT_EQ(geq::bandEdit(0).x, 10);
    EXPECT_EQ(geq::bandEdit(30).x, 641);
    EXPECT_EQ(geq::bandEdit(0).y, 205); // band 1: odd, lower row
    EXPECT_EQ(geq::bandEdit(1).y, 181);
    // The 30 gaps between the edits add up to 631 pixels, one more than 30 * 21, so one gap has to
    // be 22.
    for (int k = 1; k < geq::kBands; ++k) {
        const int gap = geq::bandEdit(k).x - geq::bandEdit(k - 1).x;
        EXPECT_TRUE(gap == 21 || gap == 22) << k;
    }
    // The panel point to band: inside a fader only.
    EXPECT_EQ(geq::faderAt(25, 30), 0);
    // A fader is 10 pixels wide and 145 high, with its right and bottom edges outside: columns 25
    // to 34 and rows 30 to 174 hit band 1.
    EXPECT_EQ(geq::faderAt(34, 174), 0);
    EXPECT_EQ(geq::faderAt(35, 100), -1); // between faders
    EXPECT_EQ(geq::faderAt(46, 100), 1);
    EXPECT_EQ(geq::faderAt(664, 100), 30);
    EXPECT_EQ(geq::faderAt(665, 100), -1);
    // 676 is where a 32nd fader would start (25 + 31 * 21), so the division by the step must also
    // be checked against the band count.
    EXPECT_EQ(geq::faderAt(676, 100), -1);
    EXPECT_EQ(geq::faderAt(30, 29), -1);
    EXPECT_EQ(geq::faderAt(30, 175), -1);
    EXPECT_EQ(geq::faderAt(10, 100), -1);
}

TEST(Geq, BarAndPointerRows) {
    EXPECT_EQ(geq::barY(48), 0);
    EXPECT_EQ(geq::barY(200), 0); // a byte above 48 draws at the top
    // The row is (48 - value) * 136 / 48, so zero is at the top and 24 falls on 68.
    EXPECT_EQ(geq::barY(24), 68);
    EXPECT_EQ(geq::barY(0), 136);
    EXPECT_EQ(geq::valueAt(0), 48);
    EXPECT_EQ(geq::valueAt(136), 0);
    // The bar travels 136 rows but the fader has 145, so pointer rows below 136 must stop at value
    // 0.
    EXPECT_EQ(geq::valueAt(144), 0);
    EXPECT_EQ(geq::valueAt(68), 24);
}

TEST(Geq, AnInRangePatchLoadsUnchangedAndABandAbove48IsCorrected) {
    PatchData p = defaultPatch();
    // Both ends of the range, 0 and 48, must pass without a correction.
    p[20] = 0;
    p[21] = 48;
    const PatchData before = p;
    std::vector<editor::Loaded> shown;
    EXPECT_FALSE(editor::loadAll(geq::params(), p, shown));
    EXPECT_EQ(p, before);
    p[22] = 60;
    EXPECT_TRUE(editor::loadAll(geq::params(), p, shown));
    EXPECT_EQ(p[22], 48);
    EXPECT_EQ(editor::formatShown(geq::params().back(), 48), "+12.0");
}
