// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// MULTI EFX: its print lines by connection, the pre-delay text, and the
// eleven connection diagrams.

#include "effects/EditorPrint.h"
#include "effects/extra/Multi.h"
#include "effects/extra/MultiDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace klv;

namespace {

// Builds a patch of bank 6, type 4 from the defaults, with the connection byte replaced. The
// connection counts from 0 here and from 1 in print. It decides whether the modulation lines read
// Chorus or Flanger and which routing the diagram draws, so most tests here vary it. Values up to
// 255 fit the byte, which lets the tests go past the last connection, 10.
PatchData multiPatch(int connection) {
    PatchData p;
    p.setBank(6);
    p.setType(4);
    const editor::Defaults& d = multi::defaults();
    p.setMix(d.mix);
    std::copy(d.params.begin(), d.params.end(), p.bytes.begin() + PatchData::kFirstParam);
    p[multi::kConnectionByte] = static_cast<std::uint8_t>(connection);
    return p;
}

// Uses the same printParameters entry for each connection; the text can differ only through the
// patch bytes.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

// Looks a row up by the patch byte it writes. The byte must be in the table, since the result is
// used without a check for the end.
const editor::ParamDesc& row(int byte) {
    const auto& t = multi::params();
    return *std::find_if(t.begin(), t.end(), [byte](const editor::ParamDesc& d) { return d.byte == byte; });
}

} // namespace

TEST(MultiPrint, DefaultsPrintTheChorusLines) {
    // The mixes print as stored, while the connection, depth, rate and tone are shown one above
    // their bytes. The labels are compared to the letter, so the reverb lines are expected under
    // Parm D1 and D2 too.
    EXPECT_EQ(printed(multiPatch(0)),
              "    Edit 1  : Connection  1\n"
              "    Edit 2  : Chorus Mix  50\n"
              "    Edit 3  : Delay  Mix  30\n"
              "    Edit 4  : Reverb Mix  50\n"
              "    Parm M1 : Chorus Depth     20\n"
              "    Parm M2 : Chorus Rate       8\n"
              "    Parm M3 : Chorus Feedback  12\n"
              "    Parm M4 : Chorus Pre Delay  5\n"
              "    Parm D1 : Delay Time     320msec\n"
              "    Parm D2 : Delay Feedback 14\n"
              "    Parm D1 : Reverb Time        9\n"
              "    Parm D2 : Reverb Tone       10\n"
              "    Parm D2 : Reverb Pre Delay   8\n");
}

TEST(MultiPrint, ConnectionTwoPrintsTheFlangerLines) {
    PatchData p = multiPatch(1);
    // Depth 29, rate 49 and pre-delay 29 print one higher, as 30, 50 and 30, but feedback 30
    // prints as it is. Bytes 12 and 13 hold the delay time as hundreds and rest: 6 * 100 + 0 = 600
    // ms. Byte 17 with 99 prints 100.
    p[8] = 29, p[9] = 49, p[10] = 30, p[11] = 29, p[12] = 6, p[13] = 0, p[17] = 99;
    EXPECT_EQ(printed(p),
              "    Edit 1  : Connection  2\n"
              "    Edit 2  : Flanger Mix  50\n"
              "    Edit 3  : Delay  Mix  30\n"
              "    Edit 4  : Reverb Mix  50\n"
              "    Parm M1 : Flanger Depth     30\n"
              "    Parm M2 : Flanger Rate      50\n"
              "    Parm M3 : Flanger Feedback  30\n"
              "    Parm M4 : Flanger Pre Delay 30\n"
              "    Parm D1 : Delay Time     600msec\n"
              "    Parm D2 : Delay Feedback 14\n"
              "    Parm D1 : Reverb Time        9\n"
              "    Parm D2 : Reverb Tone       10\n"
              "    Parm D2 : Reverb Pre Delay 100\n");
}

TEST(MultiPrint, ModulationKindFollowsTheConnection) {
    struct Case {
        int byte;
        bool flanger;
    };
    // Odd bytes are flanger connections and even ones chorus. 255 is odd but gives chorus, because
    // it is first brought to 10; testing the raw byte's parity would fail here.
    const Case cases[] = {{0, false}, {1, true},  {2, false}, {3, true},  {4, false}, {5, true},
                          {6, false}, {7, true},  {8, false}, {9, true},  {10, false},
                          // past the last connection: looked up as the last one
                          {11, false}, {255, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(multi::isFlanger(c.byte), c.flanger) << c.byte;
        const std::string text = printed(multiPatch(c.byte));
        EXPECT_NE(text.find(c.flanger ? "Flanger Mix" : "Chorus Mix"), std::string::npos) << c.byte;
        // The other effect's name must not appear anywhere in the text, so a single modulation
        // line left on the wrong wording fails the test.
        EXPECT_EQ(text.find(c.flanger ? "Chorus" : "Flanger"), std::string::npos) << c.byte;
    }
    // The line end in the search text makes sure that nothing follows the number.
    EXPECT_NE(printed(multiPatch(10)).find("Connection 11\n"), std::string::npos);
    EXPECT_EQ(multi::connectionIndex(255), 10);
    // The index is held at both ends, so it can be used on an 11-entry table even for a negative
    // argument.
    EXPECT_EQ(multi::connectionIndex(-1), 0);
}

TEST(MultiText, PreDelayShowsDoubleAndReadsHalf) {
    const editor::ParamDesc& rpd = row(multi::kReverbPreDelayByte);
    // The edit shows twice the stored value, unlike the print line, which shows it plus one: 99 is
    // 198 here and 100 in print.
    EXPECT_EQ(editor::formatShown(rpd, 7), "14");
    EXPECT_EQ(editor::formatShown(rpd, 99), "198");
    // Halving drops the fraction towards zero, so 15 / 2 = 7 and -5 / 2 = -2, not -3. Parsing
    // itself sets no lower limit.
    EXPECT_EQ(editor::parseShown(rpd, "15"), 7.0); // shows 14
    EXPECT_EQ(editor::parseShown(rpd, "198"), 99.0);
    EXPECT_EQ(editor::parseShown(rpd, "abc"), 0.0);
    EXPECT_EQ(editor::parseShown(rpd, "-5"), -2.0); // the edit's Min takes it to 0
}

TEST(MultiLoad, DefaultsCorrectNothingAndDelayTimeSplits) {
    PatchData p = multiPatch(0);
    const PatchData before = p;
    std::vector<editor::Loaded> shown;
    EXPECT_FALSE(editor::loadAll(multi::params(), p, shown));
    EXPECT_EQ(p, before);
    EXPECT_EQ(p[7], 0); // the one byte no control shows

    // One shown value fills two bytes: 600 is split into 6 hundreds and a rest of 0.
    editor::storeShown(row(multi::kDelayTimeByte), 600, p);
    EXPECT_EQ(p[12], 6);
    EXPECT_EQ(p[13], 0);

    // Both bytes are above their highest values, 10 and 9. One call has to correct them both and
    // report it with true.
    p[multi::kConnectionByte] = 40;
    p[multi::kReverbToneByte] = 10;
    EXPECT_TRUE(editor::loadAll(multi::params(), p, shown));
    EXPECT_EQ(p[multi::kConnectionByte], 10);
    EXPECT_EQ(p[multi::kReverbToneByte], 9);
}

TEST(MultiDiagram, EveryConnectionShowsEachEffectOnceInsideItsBox) {
    const int W = 143, H = 80;
    for (int c = 0; c < multi::kConnections; ++c) {
        const multi::Diagram d = multi::diagram(c, W, H);
        ASSERT_EQ(d.boxes.size(), 3u) << c;
        // With exactly three boxes, one match per block means that none is missing and none is
        // drawn twice.
        for (multi::Block b : {multi::Block::Modulation, multi::Block::Delay, multi::Block::Reverb})
            EXPECT_EQ(std::count_if(d.boxes.begin(), d.boxes.end(),
                                    [b](const multi::DiagramBox& x) { return x.block == b; }),
                      1)
                << c;
        for (std::size_t i = 0; i < d.boxes.size(); ++i) {
            const graph::Rect& r = d.boxes[i].rect;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= W && r.bottom <= H && r.left < r.right &&
                        r.top < r.bottom)
                << c;
            for (std::size_t k = i + 1; k < d.boxes.size(); ++k) {
                const graph::Rect& o = d.boxes[k].rect;
                // Two boxes are apart if one ends at or before the start of the other on at least
                // one axis. Shared edges are allowed. Starting k at i + 1 tests each pair once.
                EXPECT_TRUE(r.right <= o.left || o.right <= r.left || r.bottom <= o.top || o.bottom <= r.top) << c;
            }
        }
        for (const graph::Polyline& w : d.wires)
            for (const graph::Point& pt : w) EXPECT_TRUE(pt.x >= 0 && pt.x <= W && pt.y >= 0 && pt.y <= H) << c;
    }
}

TEST(MultiDiagram, WiresRunFromTheInputThroughEveryBoxToTheOutput) {
    const int W = 143, H = 80;
    // Only the corner points of a wire count, compared exactly. A wire that merely passes through
    // the spot between two corners isn't found, so the diagram needs a real point at each
    // connection.
    auto touches = [](const multi::Diagram& d, double x, double y) {
        return std::any_of(d.wires.begin(), d.wires.end(), [x, y](const graph::Polyline& w) {
            return std::any_of(w.begin(), w.end(), [x, y](const graph::Point& p) { return p.x == x && p.y == y; });
        });
    };
    for (int c = 0; c < multi::kConnections; ++c) {
        const multi::Diagram d = multi::diagram(c, W, H);
        // The signal enters at the middle of the left edge, (0, 40), and leaves at the middle of
        // the right edge, (143, 40).
        EXPECT_TRUE(touches(d, 0, H / 2)) << c;
        EXPECT_TRUE(touches(d, W, H / 2)) << c;
        for (const multi::DiagramBox& b : d.boxes) {
            // Wires meet a box at half its height, on the left side going in and on the right side
            // coming out.
            const double row = (b.rect.top + b.rect.bottom) / 2;
            EXPECT_TRUE(touches(d, b.rect.left, row)) << c;
            EXPECT_TRUE(touches(d, b.rect.right, row)) << c;
        }
    }
}

TEST(MultiDiagram, RoutingsDifferAndAByteBeyondShowsTheLast) {
    // Reduces a diagram to its box corners, sorted from left to right and then from top to bottom.
    // The result doesn't depend on the order of the box list, and it says where boxes stand but
    // not which effect is in them.
    auto order = [](int c) {
        const multi::Diagram d = multi::diagram(c, 143, 80);
        std::vector<multi::DiagramBox> boxes = d.boxes;
        std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
            return std::pair(a.rect.left, a.rect.top) < std::pair(b.rect.left, b.rect.top);
        });
        std::vector<std::pair<int, int>> at;
        for (const auto& b : boxes) at.emplace_back(b.rect.left, b.rect.top);
        return at;
    };
    // Chorus and flanger connections come in pairs with one routing; the pairs differ.
    for (int c = 0; c < 10; c += 2) EXPECT_EQ(order(c), order(c + 1)) << c;
    // Takes one connection of each pair, plus the unpaired 10, so 0, 2, 4, 6, 8 and 10 are all
    // compared with each other. Routings are used instead of corners because two routings may
    // place their boxes alike and differ only in the effects.
    for (int a = 0; a < multi::kConnections; a += 2)
        for (int b = a + 2; b < multi::kConnections; b += 2)
            EXPECT_NE(multi::routing(a), multi::routing(b)) << a << " " << b;
    // In series the effects stand left to right; the last connection puts the delay first.
    const multi::Diagram series = multi::diagram(0, 143, 80);
    // Uses the box list unsorted, so for a series connection the list itself must follow the
    // signal.
    EXPECT_LT(series.boxes[0].rect.right, series.boxes[1].rect.left);
    EXPECT_LT(series.boxes[1].rect.right, series.boxes[2].rect.left);
    // A routing is nested three deep; the first entry at each level leads to the first effect the
    // signal reaches.
    EXPECT_EQ(multi::routing(10).front().front().front(), multi::Block::Delay);
    EXPECT_EQ(order(255), order(10));
    EXPECT_EQ(multi::routing(200), multi::routing(10));
}
