// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// EARLY REF.: its print lines, the reflection texts and the reflection graph.

#include "effects/EditorPrint.h"
#include "effects/extra/Er.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace klv;

namespace {

// Builds the patch the tests in this file start from: bank 6 and type 5 pick the effect, then the
// mix and the parameter bytes come from the defaults table. The tests overwrite single bytes and
// send the patch through the print, load or graph code. Reflection i owns three bytes from 7 + 3 *
// i: time, pan, mix.
PatchData erPatch() {
    PatchData p;
    p.setBank(6);
    p.setType(5);
    const editor::Defaults& d = er::defaults();
    p.setMix(d.mix);
    // The copy has no bound of its own, so the defaults must fit in the bytes from kFirstParam on.
    std::copy(d.params.begin(), d.params.end(), p.bytes.begin() + PatchData::kFirstParam);
    return p;
}

// Goes through the general printParameters, which is given nothing but the patch, so the bank and
// type set in erPatch have to lead it to the lines of this effect.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

// Finds a table row by the byte it controls, so the tests don't depend on row order. The byte must
// have a row, as the search result is dereferenced directly.
const editor::ParamDesc& row(int byte) {
    const auto& t = er::params();
    return *std::find_if(t.begin(), t.end(), [byte](const editor::ParamDesc& d) { return d.byte == byte; });
}

} // namespace

TEST(ErPrint, Defaults) {
    // Input Att shows 10 minus the byte and, in brackets, the byte plus one, so the default 10
    // gives +0 and (11). Times are (byte + 1) * 0.2 ms, pan and mix are 2 * byte - 100. The
    // default times don't rise with the tap number: tap 7 comes at 7.2 ms, before tap 1.
    EXPECT_EQ(printed(erPatch()),
              "    Edit 1  : Input Att  +0[dB] (11)\n"
              "    Edit 2  : Total EQ Mid   +0dB\n"
              "    Edit 3  : Total EQ Low   +0dB\n"
              "    Edit 4  : Total EQ High  +0dB\n"
              "    Tap  1  : Time 10.0msec\n"
              "            : Pan  -100\n"
              "            : Mix   -90\n"
              "    Tap  2  : Time 12.4msec\n"
              "            : Pan  +100\n"
              "            : Mix   +48\n"
              "    Tap  3  : Time 15.0msec\n"
              "            : Pan  -100\n"
              "            : Mix   +80\n"
              "    Tap  4  : Time 17.0msec\n"
              "            : Pan  +100\n"
              "            : Mix   -70\n"
              "    Tap  5  : Time 19.0msec\n"
              "            : Pan  -100\n"
              "            : Mix   +60\n"
              "    Tap  6  : Time 21.0msec\n"
              "            : Pan  +100\n"
              "            : Mix   -50\n"
              "    Tap  7  : Time  7.2msec\n"
              "            : Pan  -100\n"
              "            : Mix   +40\n"
              "    Tap  8  : Time  9.0msec\n"
              "            : Pan  +100\n"
              "            : Mix   -30\n"
              "    Tap  9  : Time 10.0msec\n"
              "            : Pan  -100\n"
              "            : Mix   +20\n"
              "    Tap 10  : Time 11.0msec\n"
              "            : Pan  +100\n"
              "            : Mix   -10\n");
}

TEST(ErPrint, Edges) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bytes;
        // Searched for as one piece, so the lines must also follow each other directly and in this
        // order.
        const char* lines;
    };
    // Print doesn't limit what it shows: a time byte of 255 gives 256 * 0.2 = 51.2 ms and a mix
    // byte of 255 gives 510 - 100 = +410. Bringing bytes into range is left to loadAll.
    const Case cases[] = {
        {"loudest input, EQ at the ends", {{3, 0}, {4, 0}, {5, 24}, {6, 24}},
         "    Edit 1  : Input Att +10[dB] ( 1)\n"
         "    Edit 2  : Total EQ Mid  -12dB\n"
         "    Edit 3  : Total EQ Low  +12dB\n"
         "    Edit 4  : Total EQ High +12dB\n"},
        {"shortest and centred", {{7, 0}, {8, 50}, {9, 0}},
         "    Tap  1  : Time  0.2msec\n"
         "            : Pan    +0\n"
         "            : Mix  -100\n"},
        {"longest", {{34, 127}, {35, 100}, {36, 100}},
         "    Tap 10  : Time 25.6msec\n"
         "            : Pan  +100\n"
         "            : Mix  +100\n"},
        {"bytes past the range print as stored", {{34, 255}, {36, 255}},
         "    Tap 10  : Time 51.2msec\n"
         "            : Pan  +100\n"
         "            : Mix  +410\n"},
    };
    for (const Case& c : cases) {
        // A new patch per case, so the bytes of one case can't leak into the next.
        PatchData p = erPatch();
        for (auto [byte, value] : c.bytes) p[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
        EXPECT_NE(printed(p).find(c.lines), std::string::npos) << c.what << "\n" << printed(p);
    }
}

TEST(ErText, TimeInFifthsOfAMillisecond) {
    struct Case {
        const char* typed;
        double value;
    };
    // The stored step is the typed time times five, less one: 12.4 gives 62 - 1 = 61. Results
    // outside 0 to 127 stop at the ends, so 0 gives 0 and 30 gives 127. Text after the number is
    // dropped, as in 7.25x: 36.25 - 1, cut to 35.
    const Case cases[] = {{"10", 49}, {"0", 0},   {"30", 127}, {"0.2", 0},   {"0.4", 1},  {"25.6", 127},
                          {"12.4", 61}, {"-5", 0}, {"abc", 0},  {"7.25x", 35}, {"1e300", 127}};
    for (const Case& c : cases) EXPECT_EQ(er::timeValue(c.typed), c.value) << c.typed;
    EXPECT_EQ(er::timeText(49), "10.0");
    // Padded to four characters, so short times line up with the longer ones.
    EXPECT_EQ(er::timeText(0), " 0.2");
    EXPECT_EQ(er::timeText(127), "25.6");
    EXPECT_EQ(editor::formatShown(row(er::timeByte(3)), 61), "12.4");
    // Every time reads back as itself.
    for (int v = 0; v <= er::kMaxTime; ++v) EXPECT_EQ(er::timeValue(er::timeText(v)), v) << v;
}

TEST(ErText, PanAndMixInSteps) {
    struct Case {
        const char* typed;
        double value;
    };
    // The step is (typed + 100) / 2 with the fraction dropped: -33 gives 33.5, so 33. Text without
    // a number counts as 0 and lands on the centre, 50. The result isn't held to 100: the
    // twenty-digit number gives 5e8 + 50, which is (1e9 + 100) / 2.
    const Case cases[] = {{"-33", 33}, {"101", 100}, {"100", 100}, {"-100", 0},   {"0", 50},
                          {"-101", 0}, {"abc", 50},  {"+2", 51},   {"-1", 49}, {"99999999999999999999", 5e8 + 50}};
    for (const Case& c : cases) EXPECT_EQ(er::signedValue(c.typed), c.value) << c.typed;
    // Only even numbers can be shown, so a typed -33 is stored as 33 and comes back as -34. Unlike
    // the print lines, this text puts no plus sign before 100.
    EXPECT_EQ(er::signedText(33), "-34");
    EXPECT_EQ(er::signedText(100), "100");
    EXPECT_EQ(editor::parseShown(row(er::panByte(0)), "-33"), 33.0);
    EXPECT_EQ(editor::formatShown(row(er::mixByte(9)), 0), "-100");
    for (int v = 0; v <= er::kMaxSigned; ++v) EXPECT_EQ(er::signedValue(er::signedText(v)), v) << v;
}

TEST(ErLoad, DefaultsCorrectNothingAndEveryReflectionIsBroughtIn) {
    PatchData p = erPatch();
    const PatchData before = p;
    std::vector<editor::Loaded> shown;
    // loadAll returns true only when it had to correct a byte, so false goes together with the
    // unchanged patch checked next.
    EXPECT_FALSE(editor::loadAll(er::params(), p, shown));
    EXPECT_EQ(p, before);
    // One byte too high of each kind, each in a different reflection, so a limit missing from part
    // of the table shows up.
    p[er::timeByte(9)] = 200;
    p[er::panByte(4)] = 101;
    p[er::mixByte(0)] = 255;
    EXPECT_TRUE(editor::loadAll(er::params(), p, shown));
    EXPECT_EQ(p[er::timeByte(9)], 127);
    EXPECT_EQ(p[er::panByte(4)], 100);
    EXPECT_EQ(p[er::mixByte(0)], 100);
    // Byte 37 comes right after the last reflection's mix byte, 36, and must stay untouched.
    EXPECT_EQ(p[37], 0);
}

TEST(ErGraph, ReflectionsStandOnTheCentreLine) {
    const int W = 521, H = 152;
    PatchData p = erPatch();
    // x is (time byte + 1) * (W - 8) / 128, so 127 lands on W - 8 = 513 and 0 on 513 / 128 = 4.
    p[er::timeByte(0)] = 127, p[er::mixByte(0)] = 100; // right edge, top
    p[er::timeByte(1)] = 0, p[er::mixByte(1)] = 0;     // first step, bottom
    p[er::mixByte(2)] = 50;                           // shown 0: on the centre line
    p[er::mixByte(3)] = 255;                          // beyond the top: at the top
    const std::vector<graph::TapMark> m = er::marks(p, 2, W, H);
    ASSERT_EQ(m.size(), 10u);
    // Here c is 76 and reach is 70, so the tips run from 6 at the top to 146 at the bottom,
    // leaving six pixels for the marker.
    const int c = H / 2, reach = H / 2 - 6;
    EXPECT_EQ(m[0].x, W - 8);
    EXPECT_EQ(m[0].tip, c - reach);
    EXPECT_EQ(m[1].x, 1 * (W - 8) / 128);
    EXPECT_EQ(m[1].tip, c + reach);
    EXPECT_EQ(m[2].tip, c);
    EXPECT_EQ(m[3].tip, c - reach);
    // Each line starts at the centre, whichever way its mix sends the tip.
    for (const graph::TapMark& t : m) EXPECT_EQ(t.base, c);
    for (std::size_t j = 0; j < m.size(); ++j) EXPECT_EQ(m[j].selected, j == 2) << j;
    // The selected marker is 11 x 11 at (x - 5, c - 5 - y - 1).
    EXPECT_EQ(graph::tapDot(m[2], 11).top, c - 5 - 0 - 1);
}

TEST(ErItems, EachReflectionHasItsThreeBytes) {
    // The bytes come in the order time, pan, mix, and the tenth reflection starts at 7 + 3 * 9 =
    // 34.
    EXPECT_EQ(er::itemBytes(0), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(er::itemBytes(9), (std::vector<int>{34, 35, 36}));
    EXPECT_EQ(er::itemNames().size(), 10u);
}
