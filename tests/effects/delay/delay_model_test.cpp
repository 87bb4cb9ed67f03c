// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The DELAY bank's model: defaults, what Load corrects, tempo sync, the PAN
// DLY time and picture, RHYTHM's note grid and tap tempo.

#include "effects/delay/ChoDly.h"
#include "effects/delay/Del.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/DelayBank.h"
#include "effects/delay/MDel.h"
#include "effects/delay/PanDel.h"
#include "effects/delay/Rhy.h"

#include <gtest/gtest.h>

#include <climits>

using namespace klv;

namespace {

// Ties a name to a unit's two accessor functions, so that the tables below can pick a unit by text
// and run the same checks on all of them.
struct Unit {
    const char* name;
    const editor::Defaults& (*defaults)();
    const std::vector<editor::ParamDesc>& (*params)();
};

const Unit kUnits[] = {
    {"ST DLY", &del::defaults, &del::params},       {"MN DLY", &mdel::defaults, &mdel::params},
    {"PAN DLY", &pandel::defaults, &pandel::params}, {"RHYTHM", &rhy::defaults, &rhy::params},
    {"CHO+DLY", &chodly::defaults, &chodly::params}, {"DLY+FLG", &delfla::defaults, &delfla::params},
    {"DLY+REV", &delrev::defaults, &delrev::params},
};

// The name is compared as a std::string, since == on two char pointers would compare addresses. A
// misspelt name throws and fails the test instead of testing another unit.
const Unit& unit(const char* name) {
    for (const Unit& u : kUnits)
        if (std::string(u.name) == name) return u;
    throw std::logic_error(name);
}

// Builds a patch from pairs of byte index and value. Bytes that are not listed keep what a new
// PatchData holds, and the expected patches below count on that. Values have to fit a byte, as the
// cast drops anything above 255.
PatchData withParams(std::initializer_list<std::pair<int, int>> bytes) {
    PatchData p;
    for (auto [i, v] : bytes) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    return p;
}

} // namespace

TEST(DelayModel, DefaultBlocks) {
    struct Case {
        const char* unit;
        int mix;
        std::array<int, 4> params;
    };
    const Case cases[] = {{"ST DLY", 30, {4, 4, 0, 23}},    {"MN DLY", 30, {6, 4, 0, 10}},
                          {"PAN DLY", 50, {10, 15, 14, 19}}, {"RHYTHM", 40, {7, 8, 0, 15}},
                          {"CHO+DLY", 11, {6, 14, 39, 2}},   {"DLY+FLG", 30, {8, 6, 45, 11}},
                          {"DLY+REV", 18, {7, 17, 25, 11}}};
    for (const Case& c : cases) {
        const editor::Defaults& d = unit(c.unit).defaults();
        EXPECT_EQ(d.mix, c.mix) << c.unit;
        // The parameters begin at patch byte 3, after the bytes for bank, type and mix, so
        // params[i] is reported as byte i + 3.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.params[i], c.params[i]) << c.unit << " byte " << i + 3;
        for (std::size_t i = 4; i < d.params.size(); ++i) EXPECT_EQ(d.params[i], 0) << c.unit << " byte " << i + 3;
    }
}

// The rows work on limits: one with each byte at its limit, which must pass unchanged, and one
// just beyond, which must come back to it. In ST DLY the range of byte 5 depends on byte 4: 0 is
// kept while byte 4 is 4, but becomes 1 when byte 4 is 0. Clearing byte 7 does not count as a
// correction, so such a row can expect false and still differ from its input.
TEST(DelayModel, LoadKeepsInRangeBytesAndCorrectsOthersToTheNearestLimit) {
    struct Case {
        const char* unit;
        PatchData patch;
        PatchData expected; // after Load
        bool corrected;
    };
    const Case cases[] = {
        {"ST DLY", withParams({{3, 10}, {4, 14}, {5, 86}, {6, 30}}), withParams({{3, 10}, {4, 14}, {5, 86}, {6, 30}}),
         false},
        {"ST DLY", withParams({{3, 0}, {4, 0}, {5, 1}, {6, 0}}), withParams({{3, 0}, {4, 0}, {5, 1}, {6, 0}}), false},
        {"ST DLY", withParams({{3, 11}, {4, 14}, {5, 87}, {6, 31}}), withParams({{3, 10}, {4, 14}, {5, 86}, {6, 30}}),
         true},
        {"ST DLY", withParams({{4, 0}, {5, 0}, {6, 15}, {7, 1}}), withParams({{4, 0}, {5, 1}, {6, 15}}), true},
        {"ST DLY", withParams({{4, 4}, {5, 0}, {7, 1}}), withParams({{4, 4}, {5, 0}}), false}, // the flag goes quietly
        {"MN DLY", withParams({{4, 29}, {5, 72}, {6, 30}}), withParams({{4, 29}, {5, 72}, {6, 30}}), false},
        {"MN DLY", withParams({{4, 29}, {5, 73}, {6, 31}}), withParams({{4, 29}, {5, 72}, {6, 30}}), true},
        {"PAN DLY", withParams({{3, 10}, {4, 49}, {5, 98}, {6, 30}, {7, 1}}),
         withParams({{3, 10}, {4, 49}, {5, 98}, {6, 30}}), false},
        {"PAN DLY", withParams({{3, 11}, {4, 50}, {5, 99}, {6, 31}}), withParams({{3, 10}, {4, 49}, {5, 98}, {6, 30}}),
         true},
        {"RHYTHM", withParams({{3, 10}, {4, 21}, {5, 0}, {6, 30}}), withParams({{3, 10}, {4, 21}, {5, 0}, {6, 30}}),
         false},
        {"RHYTHM", withParams({{3, 0}, {4, 0}, {5, 1}}), withParams({{3, 0}, {4, 0}, {5, 1}}), false},
        // A beat above 10 is framed as the last cell and kept as it is.
        {"RHYTHM", withParams({{3, 40}, {4, 21}, {5, 9}, {7, 5}}), withParams({{3, 40}, {4, 21}, {5, 0}}), true},
        {"CHO+DLY", withParams({{3, 10}, {4, 29}, {5, 74}, {6, 30}}), withParams({{3, 10}, {4, 29}, {5, 74}, {6, 30}}),
         false},
        {"CHO+DLY", withParams({{3, 11}, {4, 30}, {5, 75}, {6, 31}}), withParams({{3, 10}, {4, 29}, {5, 74}, {6, 30}}),
         true},
        {"DLY+FLG", withParams({{3, 11}, {4, 50}, {5, 255}, {6, 255}}),
         withParams({{3, 10}, {4, 49}, {5, 74}, {6, 30}}), true},
        {"DLY+REV", withParams({{3, 10}, {4, 29}, {5, 0}, {6, 0}}), withParams({{3, 10}, {4, 29}, {5, 0}, {6, 0}}),
         false},
        {"DLY+REV", withParams({{4, 30}, {9, 200}}), withParams({{4, 29}, {9, 200}}), true}, // other bytes stay
    };
    for (const Case& c : cases) {
        // loadAll corrects the patch it is given, so it works on a copy and the table stays as
        // written.
        PatchData edit = c.patch;
        std::vector<editor::Loaded> shown;
        EXPECT_EQ(editor::loadAll(unit(c.unit).params(), edit, shown), c.corrected) << c.unit;
        // Every byte is compared, not only the parameters, so a correction that touches a byte it
        // should leave alone shows too. The casts make a failure print numbers instead of
        // characters.
        for (std::size_t i = 0; i < PatchData::kSize; ++i)
            EXPECT_EQ(int(edit[i]), int(c.expected[i])) << c.unit << " byte " << i;
    }
}

// The interval is multiplied by the note's factor in 2048ths and then halved until it is within
// the limit. For 500 and the 8th triplet that is 500 * 682 / 2048 = 166; 1487 with the limit 1486
// becomes 743. The result is at least 1.
TEST(DelayModel, NoteTimeAndItsHalving) {
    struct Case {
        long long interval;
        int note, limit, time;
    };
    const Case cases[] = {
        {500, 0, 1486, 500},   // the interval itself
        {500, 8, 1486, 500},   // quarter
        {500, 5, 1486, 250},   // 8th
        {500, 3, 1486, 166},   // 8th triplet: 500 * 682 / 2048
        {500, 7, 1486, 375},   // dotted 8th
        {500, 11, 1486, 1000}, // whole: 2000 is halved once
        {500, 11, 2972, 2000},
        {500, 13, 1486, 1000}, // four wholes: 8000, 4000, 2000, 1000
        {500, 13, 2972, 2000},
        {1486, 0, 1486, 1486}, // at the limit: kept
        {1487, 0, 1486, 743},
        {0, 8, 1486, 1},       // never 0
        {3, 1, 1486, 1},       // 3 * 256 / 2048 is 0: 1
        {-500, 8, 1486, 1},    // a negative interval counts as 0
        {500, -3, 1486, 500},  // a note below the table is the first entry
        {500, 99, 1486, 1000}, // and one above it the last
        {INT_MAX, 13, 1486, 0},
        {LLONG_MAX, 13, 2972, 0},
    };
    for (const Case& c : cases) {
        const int t = delay::noteTime(c.interval, c.note, c.limit);
        // A time of 0 marks the rows whose exact result is not spelled out. The value before the
        // last halving was above the limit, so these end in the upper half of the range. LLONG_MAX
        // times a note's factor does not fit in 64 bits, yet its result has to lie there as well.
        if (c.time > 0) {
            EXPECT_EQ(t, c.time) << c.interval << " " << c.note;
        } else { // huge: halved into the upper half of the range
            EXPECT_GT(t, c.limit / 2) << c.interval << " " << c.note;
            EXPECT_LE(t, c.limit) << c.interval << " " << c.note;
        }
    }
}

TEST(DelayModel, TempoSyncBytesStayInTheirRanges) {
    // The interval is split over bytes 8 and 9, and the second argument is the weight of byte 8: 3
    // * 128 + 116 = 500, and with 100 it is 3 * 100 + 116 = 416.
    PatchData p = withParams({{8, 3}, {9, 116}});
    EXPECT_EQ(delay::syncInterval(p, 128), 500);
    EXPECT_EQ(delay::syncInterval(p, 100), 416);
    // syncValue limits a number to what one byte holds, 0 to 255.
    EXPECT_EQ(delay::syncValue(17), 17);
    EXPECT_EQ(delay::syncValue(-5), 0);
    EXPECT_EQ(delay::syncValue(300), 255);
    EXPECT_EQ(delay::syncValue(INT_MIN), 0);
}

// In a picture 141 wide each step of damping moves the edge 11 to the left: 121 at 0, 121 - 4 * 11
// = 77 at 4 and 11 at 10. A byte above 10 draws as 10.
TEST(DelayModel, DampingEdgeMovesLeftWithMoreDamping) {
    EXPECT_EQ(delay::dampingEdge(0, 141), 121);
    EXPECT_EQ(delay::dampingEdge(4, 141), 77);
    EXPECT_EQ(delay::dampingEdge(10, 141), 11);
    EXPECT_EQ(delay::dampingEdge(255, 141), 11);
}

// The same field counts in steps of 10 ms when free and in plain milliseconds when synced, so 15
// shows as "150" in the one and 450 as "450" in the other. Text that is no number gives 1 in both.
TEST(DelayModel, PanDelayTimeTextInStepsAndWhileSynced) {
    EXPECT_EQ(pandel::timeText(15, false), "150");
    EXPECT_EQ(pandel::timeText(1, false), "10");
    EXPECT_EQ(pandel::timeText(450, true), "450");
    EXPECT_EQ(pandel::timeFromText("250", false), 25);
    EXPECT_EQ(pandel::timeFromText("ten", false), 1); // read as 10 ms
    EXPECT_EQ(pandel::timeFromText("450", true), 450);
    EXPECT_EQ(pandel::timeFromText("ten", true), 1);
    struct Case {
        int value;
        bool sync;
        int byte;
    };
    // The byte is the number of 10 ms steps less one, limited to 0 to 98. Free, 25 gives 24.
    // Synced, the milliseconds are divided first: 450 gives 45 and then 44, while 9 gives 0 steps,
    // which would be -1 and is raised to 0.
    const Case cases[] = {{25, false, 24}, {1, false, 0},  {99, false, 98}, {500, false, 98}, {0, false, 0},
                          {450, true, 44}, {990, true, 98}, {9, true, 0},    {5000, true, 98}, {-4, true, 0}};
    for (const Case& c : cases) EXPECT_EQ(pandel::timeByte(c.value, c.sync), c.byte) << c.value << " " << c.sync;
}

TEST(DelayModel, PanDelayPictureFollowsDepthAndRate) {
    const pandel::DepthRate widest = pandel::depthRate(10, 0, 141, 48);
    EXPECT_EQ(widest.band, (graph::Rect{0, 0, 140, 48}));
    // The points below are read by index, so a wrong size has to stop the test here. The wave
    // climbs from the bottom at 48 to the top at 0 in equal steps, here 12 for each of the four
    // parts of a swing.
    ASSERT_EQ(widest.wave.size(), 5u); // one swing: left, centre, right, centre
    EXPECT_EQ(widest.wave[1], (graph::Point{0, 36}));
    EXPECT_EQ(widest.wave[3], (graph::Point{140, 12}));
    EXPECT_EQ(widest.wave[4], (graph::Point{70, 0}));
    const pandel::DepthRate narrow = pandel::depthRate(0, 50, 141, 48);
    // Even at depth 0 the band keeps 6 columns on either side of the centre at 70.
    EXPECT_EQ(narrow.band, (graph::Rect{64, 0, 76, 48}));
    // Each swing adds four points to the starting one: 6 * 4 + 1 = 25.
    EXPECT_EQ(narrow.wave.size(), 25u); // six swings
    // Bytes beyond the ranges draw as the nearest ones.
    EXPECT_EQ(pandel::depthRate(255, 255, 141, 48).wave, pandel::depthRate(10, 50, 141, 48).wave);
    EXPECT_EQ(pandel::depthRate(255, 255, 141, 48).band, widest.band);
}

// Cells are 29 wide and high, four to a row, and repeat every 38 columns and 40 rows. Cell 10 is
// the third of the third row, so it starts at 2 * 38 = 76 and 2 * 40 = 80.
TEST(DelayModel, NoteGridCellsAndHits) {
    EXPECT_EQ(rhy::cell(0), (graph::Rect{0, 0, 29, 29}));
    EXPECT_EQ(rhy::cell(3), (graph::Rect{114, 0, 143, 29}));
    EXPECT_EQ(rhy::cell(4), (graph::Rect{0, 40, 29, 69})); // (175, 64) on the panel
    EXPECT_EQ(rhy::cell(10), (graph::Rect{76, 80, 105, 109}));
    struct Case {
        int x, y, cell;
    };
    // The right and bottom edges do not belong to a cell: x 28 hits cell 0 and x 29 falls in the
    // gap. The point (120, 100) is where a twelfth cell would be; there are only eleven, so it
    // hits none.
    const Case cases[] = {{0, 0, 0},    {28, 28, 0},  {29, 0, -1},  {38, 0, 1},    {142, 28, 3}, {143, 28, -1},
                          {10, 39, -1}, {10, 40, 4},  {80, 100, 10}, {120, 100, -1}, {-1, 5, -1}, {50, 200, -1}};
    for (const Case& c : cases) EXPECT_EQ(rhy::hitCell(c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(rhy::selectedCell(7), 7);
    EXPECT_EQ(rhy::selectedCell(11), 10);
    EXPECT_EQ(rhy::selectedCell(255), 10);
    EXPECT_STREQ(rhy::kNoteNames[6], "Quarter triplet note");
}

// The tempo is 60000 divided by the milliseconds between taps, cut to a whole number and kept
// within 40 to 250: 241 ms gives 248, and 2000 ms would be 30 and is raised to 40. Above 2000 ms
// there is no tempo. Taps at the same tick give the highest tempo, so 0 needs handling before any
// division.
TEST(DelayModel, TapTempo) {
    struct Case {
        std::uint32_t d;
        int bpm; // 0: none
    };
    const Case cases[] = {{500, 120}, {2500, 0}, {2001, 0}, {2000, 40}, {1800, 40}, {1500, 40},
                          {1499, 40}, {241, 248}, {240, 250}, {239, 250}, {100, 250}, {0, 250}};
    for (const Case& c : cases) EXPECT_EQ(rhy::tapBpm(c.d).value_or(0), c.bpm) << c.d;

    // The object remembers the time of the last tap. A tap after too long a pause gives no tempo
    // but still becomes the new starting point, so the one at 3600 is measured from 3100.
    rhy::TapTempo tap;
    EXPECT_FALSE(tap.tap(100)); // the first tap of all
    EXPECT_EQ(tap.tap(600), 120);
    EXPECT_FALSE(tap.tap(3100)); // 2.5 s later: a new series
    EXPECT_EQ(tap.tap(3600), 120);
    rhy::TapTempo wrap;
    // This tick lies 256 before the 32-bit count returns to 0, so a tap at 244 comes 256 + 244 =
    // 500 ms later. Unsigned subtraction gives that by itself; a signed or wider difference would
    // not.
    wrap.tap(0xFFFFFF00u);
    EXPECT_EQ(wrap.tap(244), 120); // the tick count wrapped: still 500 ms
}
