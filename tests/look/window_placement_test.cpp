// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace klv::placement;

namespace {

// A 1280 x 800 screen, and the same at scale factor 2.
const Box kScreen{0, 0, 1280, 800};
const Box kScreenAt2{0, 0, 640, 400};

} // namespace

TEST(WindowPlacement, AWindowOnTheAreaStaysWhereItIsWanted) {
    const Box wanted{314, 300, 280, 230};
    EXPECT_EQ(keepOnArea(wanted, kScreen), wanted);
    EXPECT_EQ(keepOnArea(wanted, kScreen, 100), wanted);
}

TEST(WindowPlacement, AWindowIsMovedOnAndCutToTheArea) {
    struct Case {
        Box wanted;
        Box area;
        int minHeight;
        Box kept;
    };
    const Case cases[] = {
        // Above the top edge: the title bar comes down onto the screen.
        {{0, -24, 1280, 290}, kScreen, -1, {0, 0, 1280, 290}},
        // Past the right and bottom edges: moved back.
        {{1200, 700, 300, 230}, kScreen, -1, {980, 570, 300, 230}},
        // Wider than the screen (scale 2): cut to the width.
        {{0, 0, 646, 290}, kScreenAt2, -1, {0, 0, 640, 290}},
        // Below the main window at scale 2: gives up height first...
        {{0, 290, 316, 232}, kScreenAt2, 100, {0, 290, 316, 110}},
        // ...but not below its least height: then it moves up.
        {{0, 330, 316, 232}, kScreenAt2, 100, {0, 300, 316, 100}},
        // Taller than the area: the area's height, from its top.
        {{100, 50, 350, 480}, kScreenAt2, -1, {100, 0, 350, 400}},
        // An area that does not start at 0,0 (a panel on the left and at the top).
        {{0, 0, 200, 100}, {40, 30, 1240, 770}, -1, {40, 30, 200, 100}},
    };
    for (const Case& c : cases) {
        const Box k = keepOnArea(c.wanted, c.area, c.minHeight);
        EXPECT_EQ(k, c.kept) << k.x << "," << k.y << " " << k.width << "x" << k.height;
        EXPECT_GE(k.x, c.area.x);
        EXPECT_GE(k.y, c.area.y);
        EXPECT_LE(k.right(), c.area.right());
        EXPECT_LE(k.bottom(), c.area.bottom());
    }
}

TEST(WindowPlacement, CentredOnTheAreaAndKeptOnIt) {
    EXPECT_EQ(centred(344, 478, kScreen), (Box{468, 161, 344, 478}));
    EXPECT_EQ(centred(344, 478, kScreenAt2), (Box{148, 0, 344, 400}));
    EXPECT_EQ(centred(100, 50, Box{40, 30, 1240, 770}), (Box{610, 390, 100, 50}));
}

TEST(WindowPlacement, ClientAndFrameBoxes) {
    const Frame f{1, 24, 1, 1};
    const Box frame{0, 0, 1280, 290};
    const Box client = clientOf(frame, f);
    EXPECT_EQ(client, (Box{1, 24, 1278, 265}));
    EXPECT_EQ(frameOf(client, f), frame);
    EXPECT_EQ(clientOf(Box{0, 0, 1, 10}, f), (Box{1, 24, 0, 0})); // never negative
}
