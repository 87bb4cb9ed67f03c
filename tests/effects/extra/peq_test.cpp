// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Peq.h"

#include "effects/EditorModel.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// Starting patch for the tests: bank 6, type 1, filled from the defaults by SavedPatch. The tests
// then set single bytes and check four readers of them: print, the curve's bands, Load, and the
// choice of the selected band. These limit values differently, so a byte out of range can give one
// result in the curve and another after Load.
PatchData defaultPatch() {
    PatchData p;
    p.setBank(6);
    p.setType(1);
    editor::SavedPatch(peq::defaults()).init(p);
    return p;
}

// Calls peq::print directly, so the text doesn't depend on the bank and type of the patch.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    peq::print(out, p);
    return out.str();
}

} // namespace

TEST(Peq, DefaultsAsTheEditorStarts) {
    const PatchData p = defaultPatch();
    EXPECT_EQ(p.mix(), 99);
    // In byte order from 3: attenuator, Mid G, Low G and High G, then Low F, frequency, gain and Q
    // of Low-Mid, frequency and Q of Mid, frequency, gain and Q of High-Mid, High F and level. Mid
    // G stands apart from Mid F and Q, which is easy to get wrong when a byte is looked up.
    const int expected[] = {10, 12, 12, 12, 28, 53, 24, 13, 65, 13, 77, 24, 13, 0, 24};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(p[static_cast<std::size_t>(3 + i)], expected[i]) << 3 + i;
    // The effect uses nothing after byte 17, so the rest must stay 0.
    for (std::size_t b = 18; b < PatchData::kSize; ++b) EXPECT_EQ(p[b], 0) << b;
}

TEST(Peq, PrintOfTheDefaults) {
    EXPECT_EQ(printed(defaultPatch()), "    Edit 1  : Input Att  +0[dB] (11)\n"
                                       "    Edit 2  : Mid G       +0dB\n"
                                       "    Edit 3  : Low G       +0dB\n"
                                       "    Edit 4  : High G      +0dB\n"
                                       "    Parm 5  : Low F        100Hz\n"
                                       "    Parm 6  : Low-Mid F    400Hz\n"
                                       "    Parm 7  : Low-Mid G   +0.0dB\n"
                                       "    Parm 8  : Low-Mid Q  1.4\n"
                                       "    Parm 9  : Mid F        800Hz\n"
                                       "    Parm 10 : Mid Q      1.4\n"
                                       "    Parm 11 : High-Mid F  1600Hz\n"
                                       "    Parm 12 : High-Mid G  +0.0dB\n"
                                       "    Parm 13 : High-Mid Q 1.4\n"
                                       "    Parm 14 : High F       500Hz\n"
                                       "    Parm 15 : EQ Level 24\n");
}

TEST(Peq, PrintOfEdgeValuesClampsEveryTableIndex) {
    PatchData p = defaultPatch();
    p[3] = 0;    // attenuation 10 dB prints +10 (1)
    p[4] = 24;   // +12
    p[5] = 0;    // -12
    // The frequency table ends at index 121 with 20000 Hz. Indexes 255 and 122 are both brought
    // back to it, so neither the far case nor the one just past the end reads outside the table.
    p[7] = 255;  // past the table: 20 kHz
    p[8] = 122;
    p[9] = 31;   // +3.5
    // Low-Mid and High-Mid gains go in half dB, 31 / 2 - 12 = 3.5, while the gains in bytes 4 to 6
    // go in whole dB, byte - 12.
    p[10] = 0;   // 0.1
    // Q is (byte + 1) / 10, so 0 gives 0.1 and the default 13 gives 1.4.
    p[11] = 121;
    p[13] = 0;
    p[14] = 0;   // -12.0
    p[15] = 98;  // 9.9
    // High F counts from index 57 of the table, so its last valid byte is 121 - 57 = 64.
    p[16] = 200; // past 64: 20 kHz
    p[17] = 48;
    EXPECT_EQ(printed(p), "    Edit 1  : Input Att +10[dB] ( 1)\n"
                          "    Edit 2  : Mid G      +12dB\n"
                          "    Edit 3  : Low G      -12dB\n"
                          "    Edit 4  : High G      +0dB\n"
                          "    Parm 5  : Low F      20000Hz\n"
                          "    Parm 6  : Low-Mid F  20000Hz\n"
                          "    Parm 7  : Low-Mid G   +3.5dB\n"
                          "    Parm 8  : Low-Mid Q  0.1\n"
                          "    Parm 9  : Mid F      20000Hz\n"
                          "    Parm 10 : Mid Q      1.4\n"
                          "    Parm 11 : High-Mid F    20Hz\n"
                          "    Parm 12 : High-Mid G -12.0dB\n"
                          "    Parm 13 : High-Mid Q 9.9\n"
                          "    Parm 14 : High F     20000Hz\n"
                          "    Parm 15 : EQ Level 48\n");
    // 57 + 24 = 81, the table's 2000 Hz entry.
    p[16] = 24;
    EXPECT_NE(printed(p).find("    Parm 14 : High F      2000Hz\n"), std::string::npos);
}

TEST(Peq, BandsTakeClampedBytes) {
    PatchData p = defaultPatch();
    // 30 - 12 would be +18 dB; the curve holds it at +12.
    p[5] = 30;   // Low G beyond +12
    // The curve takes Low F up to the end of the table, 20 kHz, although Load stops the same byte
    // at 97, which is 5000 Hz.
    p[7] = 130;  // Low F beyond the table
    p[9] = 60;   // Low-Mid G beyond +12.0
    p[10] = 200; // Q beyond 9.9
    p[16] = 100; // High F beyond 20 kHz
    p[6] = 0;
    // The bands run from low to high: low shelf, Low-Mid, Mid, High-Mid, high shelf. The other
    // tests number the bands in the same way.
    const auto b = peq::bands(p);
    EXPECT_EQ(b[0].kind, eq::BandKind::LowShelf);
    EXPECT_EQ(b[0].f0, 20000);
    EXPECT_EQ(b[0].gain, 12);
    EXPECT_EQ(b[1].kind, eq::BandKind::Peak);
    EXPECT_EQ(b[1].f0, 400);
    EXPECT_EQ(b[1].gain, 12.0);
    // Q values in tenths have no exact binary form, so they are compared with a tolerance; whole
    // and half dB are exact.
    EXPECT_DOUBLE_EQ(b[1].q, 9.9);
    EXPECT_EQ(b[2].f0, 800);
    EXPECT_EQ(b[2].gain, 0);
    EXPECT_DOUBLE_EQ(b[2].q, 1.4);
    EXPECT_EQ(b[4].kind, eq::BandKind::HighShelf);
    EXPECT_EQ(b[4].f0, 20000);
    EXPECT_EQ(b[4].gain, -12);
}

TEST(Peq, EachBandsControlsSelectIt) {
    struct Case {
        int byte, band;
    };
    // Each band gathers bytes from separate places, such as 4, 11 and 12 for Mid. The attenuator
    // and the level give -1, as they belong to no band.
    const Case cases[] = {{5, 0}, {7, 0},  {8, 1},  {9, 1},  {10, 1}, {4, 2},  {11, 2}, {12, 2},
                          {13, 3}, {14, 3}, {15, 3}, {6, 4}, {16, 4}, {3, -1}, {17, -1}};
    for (const Case& c : cases) EXPECT_EQ(peq::bandOf(c.byte), c.band) << c.byte;
    // In these cases two equal bands add 2 and a third argument other than 0 adds 1: (2, 2, 3)
    // gives 3 and (1, 2, 2) gives 1.
    EXPECT_EQ(peq::selectorImage(2, 2, 0), 2);
    EXPECT_EQ(peq::selectorImage(2, 2, 3), 3);
    EXPECT_EQ(peq::selectorImage(1, 2, 2), 1);
    EXPECT_EQ(peq::selectorImage(1, 2, 0), 0);
}

TEST(Peq, AnInRangePatchLoadsUnchanged) {
    PatchData p = defaultPatch();
    p[16] = 24; // HiF shows index 81 (2000 Hz) and keeps 24
    // 97 is the highest Low F that Load accepts, so it must pass unchanged.
    p[7] = 97;
    p[3] = 0;
    const PatchData before = p;
    std::vector<editor::Loaded> shown;
    EXPECT_FALSE(editor::loadAll(peq::params(), p, shown));
    EXPECT_EQ(p, before);
    // The shown values run in parallel with the rows of params(), so the row found by name gives
    // the index into both.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (std::string(peq::params()[i].name) == "HiF") {
            EXPECT_EQ(shown[i].shown, 81);
        }

    p[7] = 98; // Low F stops at 5000 Hz
    EXPECT_TRUE(editor::loadAll(peq::params(), p, shown));
    EXPECT_EQ(p[7], 97);
}

TEST(Peq, LoadSelectsTheBandOfTheLastControlItChanged) {
    // Load sets the fader gains first (their extended twins with them), then
    // the Low-Mid and High-Mid gains, the frequencies and the Qs.
    struct Case {
        // The patch bytes Load corrected. Their order in the list doesn't matter: {7, 9} selects
        // band 0 because Low F is set after the gains, though 9 is listed last.
        std::vector<int> changed;
        int band;
    };
    const Case cases[] = {
        {{}, 3},            // nothing changed: the selection stays
        {{3, 17}, 3},       // attenuator and level belong to no band
        {{9}, 1},           // Low-Mid G
        {{4}, 2},           // Mid G, through Mid2Edit
        {{7, 9}, 0},        // Low F comes after Low-Mid G
        {{14, 5}, 3},       // High-Mid G after Low G
        {{16, 10}, 1},      // Low-Mid Q after High F
        {{15, 4, 8}, 3},    // High-Mid Q last
        {{6}, 4},
    };
    // The 3 is the band selected before the load. It comes back when no changed byte belongs to a
    // band, as with {3, 17}.
    for (const Case& c : cases) EXPECT_EQ(peq::bandAfterLoad(c.changed, 3), c.band) << c.changed.size();
}
