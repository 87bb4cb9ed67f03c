// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/FinalBandGraph.h"

#include <gtest/gtest.h>

using namespace klv::graph;

// The box draws a level at row H - y(v), so level 25 with y = 34 lands on 49 - 34 = 15. Each edge
// runs from one u left of its crossover to one u right (104 - 8 = 96 to 112) and drops a full H,
// which puts its foot below the box: 15 + 49 = 64.
TEST(FinalBandGraph, PlateausAtTheLevelsWithEdgesAroundTheCrossovers) {
    // W 297, H 49, u 8, crossovers at 13u and 24u, floor 20: y(v) = 29 v / 50 + 20.
    const FinalBands b = finalBands(104, 192, 8, {50, 25, 0}, 20, 297, 49);
    EXPECT_EQ(b.low, (Polyline{{0, 0}, {96, 0}, {112, 49}}));            // level 50: the top row
    EXPECT_EQ(b.mid, (Polyline{{96, 64}, {112, 15}, {184, 15}, {200, 64}})); // y(25) = 34
    EXPECT_EQ(b.high, (Polyline{{184, 78}, {200, 29}, {297, 29}}));       // y(0) = 20
}

TEST(FinalBandGraph, LevelsAboveFiftyDrawAsFiftyAndTheFloorMoves) {
    const FinalBands b = finalBands(20, 60, 4, {255, 51, 50}, 5, 100, 45);
    EXPECT_EQ(b.low[0].y, 0);
    EXPECT_EQ(b.mid[1].y, 0);
    EXPECT_EQ(b.high[2].y, 0);
    // Level 0 leaves just the floor: 45 - 5 = 40.
    EXPECT_EQ(finalBands(20, 60, 4, {0, 0, 0}, 5, 100, 45).low[0].y, 40); // floor 5
}

// Both crossover columns belong to Mid, so High starts at 193.
TEST(FinalBandGraph, APressGrabsTheBandUnderIt) {
    EXPECT_EQ(bandAt(0, 104, 192), Band::Low);
    EXPECT_EQ(bandAt(103, 104, 192), Band::Low);
    EXPECT_EQ(bandAt(104, 104, 192), Band::Mid);
    EXPECT_EQ(bandAt(192, 104, 192), Band::Mid);
    EXPECT_EQ(bandAt(193, 104, 192), Band::High);
}
