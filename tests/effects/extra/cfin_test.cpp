// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// CUSTOM FINAL: print lines, the crossover table and its text, the "-infi"
// and threshold texts, corrections on Load and the geometry of its graphs.

#include "effects/EditorPrint.h"
#include "effects/FrequencyTable.h"
#include "effects/extra/CFin.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;
using graph::Polyline;

namespace {

// Starts from a default patch, overwrites single bytes and checks three readings of them: the
// printed lines, the values the editor shows and stores, and the shapes drawn. Bank and type are
// set as well as the defaults, because printParameters() gets nothing but the patch to tell it
// which effect to print. Editor tests look up a descriptor with row() and pass it to the load,
// format, parse and store functions. Printing and editing treat some bytes differently, the
// threshold above all, so a result from one can't stand in for the other. Tests build their own
// patch and share no changes.
PatchData cfinPatch() {
    PatchData p;
    p.setBank(6);
    p.setType(7);
    editor::SavedPatch(cfin::defaults()).init(p);
    return p;
}

// Collects the whole print in a string, so that a test can compare it entire or search it for
// single lines.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

// Finds a descriptor by its byte number rather than its position, so the tests don't depend on the
// order of params().
const editor::ParamDesc& row(int byte) {
    for (const editor::ParamDesc& d : cfin::params())
        if (d.byte == byte) return d;
    // Reached when no descriptor has the byte. The exception fails the running test instead of
    // letting it go on with a wrong row.
    throw std::logic_error("no row");
}

} // namespace

TEST(CFin, PrintOfTheDefaultPatch) {
    // The whole text is compared, uneven blanks included: Par 6 has two blanks before its name
    // and, unlike Par 5, no byte in brackets. Its +800.0 is table entry 16, three above the stored
    // 13.
    EXPECT_EQ(printed(cfinPatch()), "    Edit 1  : Input Attenuate  +0dB (11)\n"
                                    "    Edit 2  : Low Mix  +0.0dB (50)\n"
                                    "    Edit 3  : Mid Mix  +0.0dB (50)\n"
                                    "    Edit 4  : High Mix  +0.0dB (50)\n"
                                    "    Par 5  : Low Xover +315.0 (12)\n"
                                    "    Par 6  :  High Xover +800.0\n"
                                    "    Par 7  : Low  Ratio  15\n"
                                    "    Par 8  : Mid  Ratio  15\n"
                                    "    Par 9  : High Ratio  15\n"
                                    "    Par 10 : Low  Attack Time   1\n"
                                    "    Par 11 : Mid  Attack Time   1\n"
                                    "    Par 12 : High Attack Time   1\n"
                                    "    Par 13 : Low  Release Time  1\n"
                                    "    Par 14 : Mid  Release Time  1\n"
                                    "    Par 15 : High Release Time  1\n"
                                    "    Par 16 : Low  Threshold -25.0dB\n"
                                    "    Par 17 : Mid  Threshold -25.0dB\n"
                                    "    Par 18 : High Threshold -25.0dB\n"
                                    "    Par 19 : Side Chain Delay   0msec\n"
                                    "    Par 20 : Comp Level  +0.0dB\n"
                                    "    Par 21 : Comp On/Off On\n"
                                    "    Par 22 : EQ Low F   100[Hz]\n"
                                    "    Par 23 : EQ Low G  +0.0dB\n"
                                    "    Par 24 : EQ Lo-Mid F   400[Hz]\n"
                                    "    Par 25 : EQ Lo-Mid G  +0.0dB\n"
                                    "    Par 26 : EQ Lo-Mid Q  +1.4\n"
                                    "    Par 27 : EQ Hi-Mid F  2000[Hz]\n"
                                    "    Par 28 : EQ Hi-Mid G  +0.0dB\n"
                                    "    Par 29 : EQ Hi-Mid Q  +1.4\n"
                                    "    Par 30 : EQ High F 20000[Hz]\n"
                                    "    Par 31 : EQ High G  +0.0dB\n"
                                    "    Par 32 : EQ Level  +0.0dB\n"
                                    "    Par 33 : EQ On/Off On\n");
}

TEST(CFin, PrintLinesOverATableOfPatches) {
    // Each case changes some bytes of the default patch and names lines it must print.
    struct Case {
        // Pairs of byte number and new value, laid over the defaults.
        std::vector<std::pair<int, int>> bytes;
        std::vector<const char*> lines;
    };
    // The printed high crossover is entry max(low, high) + 3: bytes 0 and 26 give entry 29, 16000
    // Hz, and bytes 27 and 0 give entry 30, 20000 Hz. Attack and release print the byte plus one,
    // ratio the byte itself, and the threshold (byte - 50) / 2, so 25 is -12.5. Any switch byte
    // other than 0 shown here prints On. High F adds 57 to its byte, so 0 prints 500 Hz.
    const Case cases[] = {
        {{{4, 0}, {5, 1}, {6, 49}, {3, 0}},
         {"    Edit 1  : Input Attenuate -10dB ( 1)\n", "    Edit 2  : Low Mix -infi ( 0)\n",
          "    Edit 3  : Mid Mix -24.5dB ( 1)\n", "    Edit 4  : High Mix  -0.5dB (49)\n"}},
        {{{5, 0}, {6, 0}}, {"    Edit 3  : Mid Mix -infi ( 0)\n", "    Edit 4  : High Mix -infi ( 0)\n"}},
        // A high crossover below the low one prints three entries above the low one.
        {{{7, 20}, {8, 5}}, {"    Par 5  : Low Xover +2000.0 (20)\n", "    Par 6  :  High Xover +4000.0\n"}},
        {{{7, 0}, {8, 26}}, {"    Par 5  : Low Xover +20.0 ( 0)\n", "    Par 6  :  High Xover +16000.0\n"}},
        {{{7, 2}, {8, 2}}, {"    Par 5  : Low Xover +31.5 ( 2)\n", "    Par 6  :  High Xover +63.0\n"}},
        // Stored threshold 50 prints +0.0 (the editor shows it as -25.0).
        {{{18, 50}, {19, 25}, {20, 1}},
         {"    Par 16 : Low  Threshold  +0.0dB\n", "    Par 17 : Mid  Threshold -12.5dB\n",
          "    Par 18 : High Threshold -24.5dB\n"}},
        {{{12, 12}, {13, 15}, {17, 15}, {9, 0}},
         {"    Par 10 : Low  Attack Time  13\n", "    Par 11 : Mid  Attack Time  16\n",
          "    Par 15 : High Release Time 16\n", "    Par 7  : Low  Ratio   0\n"}},
        {{{21, 9}, {22, 0}, {23, 0}, {35, 0}},
         {"    Par 19 : Side Chain Delay   9msec\n", "    Par 20 : Comp Level -12.0dB\n",
          "    Par 21 : Comp On/Off Off\n", "    Par 33 : EQ On/Off Off\n"}},
        {{{23, 7}, {35, 255}}, {"    Par 21 : Comp On/Off On\n", "    Par 33 : EQ On/Off On\n"}},
        {{{24, 0}, {25, 48}, {26, 121}, {28, 98}, {31, 0}, {32, 0}, {33, 0}},
         {"    Par 22 : EQ Low F    20[Hz]\n", "    Par 23 : EQ Low G +12.0dB\n",
          "    Par 24 : EQ Lo-Mid F 20000[Hz]\n", "    Par 26 : EQ Lo-Mid Q  +9.9\n",
          "    Par 29 : EQ Hi-Mid Q  +0.1\n", "    Par 30 : EQ High F   500[Hz]\n",
          "    Par 31 : EQ High G -12.0dB\n"}},
        // EQ level 24 goes through the format; any byte above it prints the fixed line.
        {{{34, 0}}, {"    Par 32 : EQ Level -12.0dB\n"}},
        {{{34, 25}}, {"    Par 32 : EQ Level +0.0dB\n"}},
        {{{34, 200}}, {"    Par 32 : EQ Level +0.0dB\n"}},
        // Bytes far outside the tables print the nearest entry, never read past one.
        {{{7, 255}, {8, 255}, {24, 255}, {32, 255}},
         {"    Par 5  : Low Xover +20000.0 (255)\n", "    Par 6  :  High Xover +20000.0\n",
          "    Par 22 : EQ Low F 20000[Hz]\n", "    Par 30 : EQ High F 20000[Hz]\n"}},
        {{{7, 27}, {8, 0}},
         {"    Par 5  : Low Xover +10000.0 (27)\n", "    Par 6  :  High Xover +20000.0\n"}},
    };
    for (const Case& c : cases) {
        // A fresh patch per case keeps the bytes of one case from leaking into the next.
        PatchData p = cfinPatch();
        for (const auto& [byte, value] : c.bytes)
            p[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
        const std::string text = printed(p);
        // The expected strings carry their indent and newline, so a match covers the line to its
        // end and a longer value can't pass for a shorter one.
        for (const char* line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
        // Always the 33 lines, whatever the bytes.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
    }
}

TEST(CFin, CrossoverTable) {
    const auto& t = cfin::crossoverTable();
    EXPECT_EQ(t.front(), 20.0);
    EXPECT_EQ(t[2], 31.5);
    EXPECT_EQ(t[12], 315.0);
    EXPECT_EQ(t[16], 800.0);
    EXPECT_EQ(t.back(), 20000.0);
    // The parser decides between neighbours by their mean, which works only on a table that rises
    // strictly.
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_LT(t[i - 1], t[i]);
    // Indexes outside the table give its nearest end instead of reading past it.
    EXPECT_EQ(cfin::crossover(-1), 20.0);
    EXPECT_EQ(cfin::crossover(31), 20000.0);
    // The editor's text drops the decimal of whole frequencies, while the print keeps it: 1000
    // here, +800.0 there.
    EXPECT_EQ(cfin::xoverText(31.5), "31.5");
    EXPECT_EQ(cfin::xoverText(1000), "1000");
    EXPECT_EQ(cfin::xoverText(20000), "20000");
    const editor::ParamDesc& lx = row(cfin::kLowXover);
    // The value of the high row is its byte, and its text lies three entries further on: 13 shows
    // entry 16, 800 Hz. The low row shows the entry of its own number.
    const editor::ParamDesc& hx = row(cfin::kHighXover);
    EXPECT_EQ(editor::formatShown(lx, 12), "315");
    EXPECT_EQ(editor::formatShown(hx, 13), "800");
    EXPECT_EQ(editor::formatShown(hx, 26), "16000"); // the highest the editor sets
}

TEST(CFin, CrossoverParser) {
    struct Case {
        const char* text;
        int low, high;
    };
    // A frequency moves up to the next entry once it reaches the mean of the two: 715 = (630 +
    // 800) / 2 selects 800, 714.9 stays at 630. The high value is the found entry less 3, held
    // between 0 and 26, so 315 gives 12 and 9, and 30 gives 2 and 0. The low value also stops at
    // 26, even for 20000.
    const Case cases[] = {
        // 30 is below the mean 35.75 of 31.5 and 40 but not below 28.25.
        {"30", 2, 0},      {"35.75", 3, 0},   {"35.7", 2, 0},  {"20", 0, 0},
        {"0", 0, 0},       {"-500", 0, 0},    {"", 0, 0},      {"abc", 0, 0},
        {"315", 12, 9},    {"800", 16, 13},   {"715", 16, 13}, // the mean of 630 and 800
        {"714.9", 15, 12}, {"20000", 26, 26}, {"1e9", 26, 26}, {"  1000 Hz", 17, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cfin::lowXoverValue(c.text), c.low) << c.text;
        EXPECT_EQ(cfin::highXoverValue(c.text), c.high) << c.text;
        // The same text through the descriptor, which proves that the row is wired to this parser
        // and that its own range changes nothing.
        EXPECT_EQ(editor::parseShown(row(cfin::kLowXover), c.text), c.low) << c.text;
        EXPECT_EQ(editor::parseShown(row(cfin::kHighXover), c.text), c.high) << c.text;
    }
}

TEST(CFin, MixTextAndItsInfiniteParser) {
    // Value 0 has a word instead of a number. From 1 up the text is (value - 50) / 2, so 1 is
    // -24.5 and 50 is zero, the top of the range.
    EXPECT_EQ(cfin::mixText(0), "-infi");
    EXPECT_EQ(cfin::mixText(1), "-24.5");
    EXPECT_EQ(cfin::mixText(50), " +0.0");
    struct Case {
        const char* text;
        int value;
    };
    // A foreign character anywhere makes the text count as -infi: "3 dB" and "1e2" give 0, where
    // the half-decibel parser would accept a trailing unit. Text of signs, dots and blanks without
    // a usable number counts as 0 dB, value 50. Halves are truncated toward zero: -3.75 gives
    // -7.5, then -7, then 43. Anything above 0 dB is held at 50.
    const Case cases[] = {
        {"-infi", 0},
        {"x", 0},
        {"3 dB", 0},
        {"1e2", 0},
        {"3", 50},
        {"-3.7", 43},
        {"-3.75", 43},
        {"-24.5", 1},
        {"-25", 0},
        {"-30", 0},
        {"-0.4", 50},
        {" -10 ", 30},
        {"+0", 50},
        {"", 50},
        {".", 50},
        {"--5", 50},
        {"99999999999999999999999", 50},
        {"-99999999999999999999999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cfin::mixValue(c.text), c.value) << c.text;
        EXPECT_EQ(editor::parseShown(row(cfin::kLowMix), c.text), c.value) << c.text;
        // Parsed through the low row's functions and shown through the high row: the mix rows have
        // to agree on one text for a value.
        EXPECT_EQ(editor::formatShown(row(cfin::kHighMix), cfin::mixValue(c.text)), cfin::mixText(c.value));
    }
}

TEST(CFin, ThresholdCountsAgainstItsByte) {
    // The shown value is 50 less the byte, and the text is (shown - 50) / 2. Byte 7 therefore
    // shows 43, which reads -3.5.
    const editor::ParamDesc& th = row(cfin::kThreshold);
    // Stored 0 shows +0.0 in the editor; stored 50 shows -25.0.
    EXPECT_EQ(editor::loadValue(th, 0).shown, 50);
    EXPECT_EQ(editor::formatShown(th, 50), " +0.0");
    EXPECT_EQ(editor::loadValue(th, 50).shown, 0);
    EXPECT_EQ(editor::formatShown(th, 0), "-25.0");
    // Counting backwards is no correction; the flag tells of a byte outside its range.
    EXPECT_FALSE(editor::loadValue(th, 50).corrected);
    // A byte past 50 shows the lowest threshold and is stored back as 50.
    const editor::Loaded over = editor::loadValue(th, 60);
    EXPECT_EQ(over.shown, 0);
    EXPECT_TRUE(over.corrected);
    EXPECT_EQ(over.byte, 50);
    // Storing mirrors the value again: 50 - 43 = 7.
    EXPECT_EQ(editor::storeValue(th, 43), 7);
    EXPECT_EQ(cfin::thresholdValue("-3.5"), 43);
    EXPECT_EQ(cfin::thresholdValue("5"), 50);
    EXPECT_EQ(cfin::thresholdValue("-40"), 0);
    // Unreadable text means 0 dB here, value 50, whereas a mix field takes it as -infi, value 0.
    EXPECT_EQ(cfin::thresholdValue("abc"), 50);
}

TEST(CFin, LoadCorrectsOnlyBytesOutsideTheirRanges) {
    PatchData p = cfinPatch();
    std::vector<editor::Loaded> shown;
    // loadAll() may write corrected bytes into the patch, so a copy is needed to show that it left
    // this one alone.
    PatchData before = p;
    EXPECT_FALSE(editor::loadAll(cfin::params(), p, shown));
    EXPECT_EQ(p, before);
    // A high crossover below the low one and a switch byte of 5 stay as they are.
    p[cfin::kLowXover] = 20;
    p[cfin::kHighXover] = 5;
    p[cfin::kCompOn] = 5;
    before = p;
    // The bytes are judged one by one against their own ranges. The order of the two crossovers
    // isn't checked on Load; the print deals with it.
    EXPECT_FALSE(editor::loadAll(cfin::params(), p, shown));
    EXPECT_EQ(p, before);
    // The High F field shows the table index, 57 above its byte.
    EXPECT_EQ(editor::loadValue(row(cfin::kHighF), 64).shown, 121);
    // 57 is the lowest index this field shows, 500 Hz, so it is stored as 0. At the other end 121
    // belongs to byte 64.
    EXPECT_EQ(editor::storeValue(row(cfin::kHighF), 57), 0);
    // Low attack and release stop at 13, the others at 16; EQ level at 24.
    p[cfin::kAttack] = 15;
    p[cfin::kAttack + 1] = 15;
    p[cfin::kEqLevel] = 30;
    // The same 15 goes into two attack bytes: the low band's falls to 12, shown as 13, while the
    // mid band's is valid and stays.
    EXPECT_TRUE(editor::loadAll(cfin::params(), p, shown));
    EXPECT_EQ(p[cfin::kAttack], 12);
    EXPECT_EQ(p[cfin::kAttack + 1], 15);
    EXPECT_EQ(p[cfin::kEqLevel], 24);
    // The odd switch byte survives even a Load that corrects other bytes.
    EXPECT_EQ(p[cfin::kCompOn], 5);
}

TEST(CFin, BandGraph) {
    // W 297: u = 8; crossovers 12 and 13: x1 = 112, x2 = 160; floor 5, H 49.
    PatchData p = cfinPatch();
    // Mix 0 and mix 25 against the low band's default 50: the shapes move down by (50 - mix) * 44
    // / 50, that is 44, 22 and 0 rows. The 44 is the height less the floor, so a band at -infi
    // still shows 5 rows.
    p[cfin::kMidMix] = 0;
    p[cfin::kHighMix] = 25;
    const graph::FinalBands b = cfin::bands(p, 297, 49);
    // The slope runs from one unit before the crossover to one unit after it, 112 - 8 to 112 + 8,
    // and falls by the full height.
    EXPECT_EQ(b.low, (Polyline{{0, 0}, {104, 0}, {120, 49}}));
    // A lowered band keeps its full slope, so its feet lie at 44 + 49 = 93, below the graph's own
    // height of 49.
    EXPECT_EQ(b.mid, (Polyline{{104, 93}, {120, 44}, {152, 44}, {168, 93}}));
    EXPECT_EQ(b.high, (Polyline{{152, 71}, {168, 22}, {297, 22}}));
    // Crossover bytes above 26 draw at 26.
    p[cfin::kLowXover] = 255;
    p[cfin::kHighXover] = 200;
    const graph::FinalBands far = cfin::bands(p, 297, 49);
    // Byte 26 puts the low crossover at 26 + 2 = 28 units and the high one at 26 + 7 = 33. Point 1
    // is the top end of the slope: one unit before the crossover for the low band, one after it
    // for the high band.
    EXPECT_EQ(far.low[1].x, 28 * 8 - 8);
    EXPECT_EQ(far.high[1].x, 33 * 8 + 8);
}

TEST(CFin, ThresholdGraph) {
    PatchData p = cfinPatch();
    // Threshold 0 (the top), ratio 15: k = H, the knee at the right edge, no rise.
    cfin::ThresholdGraph g = cfin::thresholdGraph(p, 0, 87, 45);
    EXPECT_EQ(g.level, 0); // k = 45
    EXPECT_EQ(g.curve, (Polyline{{0, 45}, {87, 0}, {87, 0}}));
    // Threshold 50: k = 45 * 5 / 55 = 4, xk = 87 * 5 / 55 = 7; ratio 0 rises to the top.
    p[cfin::kThreshold + 1] = 50;
    p[cfin::kRatio + 1] = 0;
    g = cfin::thresholdGraph(p, 1, 87, 48);
    // Rows count from the top, so the level line lies k rows above the bottom: 48 * 5 / 55 = 4.36,
    // truncated to 4, gives row 44.
    EXPECT_EQ(g.level, 48 - 4);
    EXPECT_EQ(g.curve, (Polyline{{0, 48}, {7, 44}, {87, 0}}));
    // Ratio 3: the rise above the knee is a quarter of what is left; bytes past 50 draw as 50.
    p[cfin::kThreshold + 2] = 200;
    p[cfin::kRatio + 2] = 3;
    g = cfin::thresholdGraph(p, 2, 87, 48);
    // 44 rows are left above the knee; ratio 3 uses 44 / (3 + 1) = 11 of them and ends at row 33.
    EXPECT_EQ(g.curve, (Polyline{{0, 48}, {7, 44}, {87, 33}}));
    p[cfin::kRatio + 2] = 255;
    // A ratio byte far outside its range leaves the line flat at the knee's row.
    EXPECT_EQ(cfin::thresholdGraph(p, 2, 87, 48).curve.back().y, 44);
}

TEST(CFin, EqualizerBandsClampTheirBytes) {
    PatchData p = cfinPatch();
    auto b = cfin::eqBands(p);
    EXPECT_EQ(b[0].kind, eq::BandKind::LowShelf);
    EXPECT_EQ(b[0].f0, 100.0);
    EXPECT_EQ(b[1].f0, 400.0);
    EXPECT_DOUBLE_EQ(b[1].q, 1.4);
    EXPECT_EQ(b[2].f0, 2000.0);
    EXPECT_EQ(b[3].kind, eq::BandKind::HighShelf);
    EXPECT_EQ(b[3].f0, 20000.0);
    // Runs over the constants as one block of bytes, from the first equalizer band to the last. At
    // 255 the frequencies stop at index 121, the gains at 48 (+12 dB) and the Q at 98 (9.9).
    for (int i = cfin::kLowF; i <= cfin::kHighG; ++i)
        p[static_cast<std::size_t>(i)] = 255;
    b = cfin::eqBands(p);
    EXPECT_EQ(b[0].f0, 20000.0);
    EXPECT_EQ(b[0].gain, 12.0);
    EXPECT_DOUBLE_EQ(b[2].q, 9.9);
    EXPECT_EQ(b[3].f0, 20000.0);
    EXPECT_EQ(cfin::eqBandOf(cfin::kLowG), 0);
    EXPECT_EQ(cfin::eqBandOf(cfin::kLoMidQ), 1);
    EXPECT_EQ(cfin::eqBandOf(cfin::kHiMidF), 2);
    EXPECT_EQ(cfin::eqBandOf(cfin::kHighF), 3);
    // The equalizer level belongs to no band, and -1 says so.
    EXPECT_EQ(cfin::eqBandOf(cfin::kEqLevel), -1);
}

TEST(CFin, EveryShownTextReadsBackAsItsValue) {
    // One loop serves both parsers, as mix and threshold share their range. At 0 the texts differ,
    // "-infi" and "-25.0", yet both read back as 0.
    for (int v = 0; v <= cfin::kMaxMix; ++v) {
        EXPECT_EQ(cfin::mixValue(cfin::mixText(v)), v);
        EXPECT_EQ(cfin::thresholdValue(cfin::thresholdText(v)), v);
    }
    for (int i = 0; i <= cfin::kLastXoverByte; ++i) {
        EXPECT_EQ(cfin::lowXoverValue(cfin::xoverText(cfin::crossover(i))), i);
        // The high byte shows the entry kHighXoverShift further on, so the text is taken from
        // there and has to come back as the unshifted byte.
        EXPECT_EQ(cfin::highXoverValue(cfin::xoverText(cfin::crossover(i + cfin::kHighXoverShift))), i);
    }
}

TEST(CFin, CompressorFieldsStandAtTheirColumns) {
    // Each row's lefts, band by band.
    struct Case {
        int firstByte;
        int lefts[3];
    };
    // The three bytes of a row follow one another as low, mid and high band. Their fields aren't
    // evenly spaced, nor do the rows line up exactly, so the positions are listed singly.
    const Case cases[] = {
        {cfin::kThreshold, {338, 436, 535}},
        {cfin::kRatio, {339, 437, 535}},
        {cfin::kAttack, {339, 436, 536}},
        {cfin::kRelease, {339, 436, 536}},
    };
    for (const Case& c : cases)
        for (int b = 0; b < 3; ++b) EXPECT_EQ(row(c.firstByte + b).x, c.lefts[b]) << c.firstByte + b;
}

TEST(CFin, LoadSelectsTheBandOfTheLastControlItChanged) {
    struct Case {
        std::vector<int> changed;
        int band;
    };
    // The second argument, 2, is the band selected before; it stays when no changed byte belongs
    // to a band. The order within the list doesn't decide: kHighG before kLowF still gives 3, the
    // higher band. Nor does the old selection hold a lower one back, since kLowG alone gives 0.
    const Case cases[] = {
        {{}, 2},
        {{cfin::kAtt, cfin::kEqLevel, cfin::kRatio}, 2}, // no band's
        {{cfin::kLowG}, 0},
        {{cfin::kHighG, cfin::kLowF}, 3},
        {{cfin::kLoMidQ, cfin::kHiMidF}, 2},
        {{cfin::kLoMidF, cfin::kLowG}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(cfin::eqBandAfterLoad(c.changed, 2), c.band) << c.changed.size();
}
