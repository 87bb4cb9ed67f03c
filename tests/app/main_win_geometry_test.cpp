// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWinGeometry.h"

#include <gtest/gtest.h>

using namespace klv;

TEST(MainWinGeometry, WindowsInTheBandTheEdgeSweepsFollowIt) {
    struct Case {
        int top, from, to;
        bool follows;
    };
    const Case cases[] = {
        {301, 300, 540, true},  // just below: the grown panel would cover it
        {539, 300, 540, true},
        {540, 300, 540, false}, // already below where the edge goes
        {700, 300, 540, false}, // put further down by the user
        {299, 300, 540, false}, // under the panel before: not below it
        {541, 540, 300, true},  // taken down: comes back up
        {779, 540, 300, true},
        {780, 540, 300, false},
        {400, 540, 300, false}, // now out from under the shrunk panel anyway
        {301, 300, 300, false}, // the edge stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(followsEdge(c.top, c.from, c.to), c.follows) << c.top << " " << c.from << " " << c.to;
}

// The row is y * rows / height, cut to a whole number and then held within 0..rows-1: 15 * 7 / 100
// gives 1, and 250 * 8 / 100 gives 20, held at 7.
TEST(MainWinGeometry, SelectorRowsAreClamped) {
    EXPECT_EQ(selectorRow(0, 7, 100), 0);
    EXPECT_EQ(selectorRow(14, 7, 100), 0); // 14 * 7 / 100 = 0
    EXPECT_EQ(selectorRow(15, 7, 100), 1);
    EXPECT_EQ(selectorRow(99, 7, 100), 6);
    EXPECT_EQ(selectorRow(99, 8, 100), 7);
    EXPECT_EQ(selectorRow(250, 8, 100), 7);  // a captured pointer below
    EXPECT_EQ(selectorRow(-40, 8, 100), 0);  // and above
}

// Both ends have a flat band about half a bar deep, so 99 and 0 can be reached without hitting the
// very edge row.
TEST(MainWinGeometry, MixFromPointer) {
    for (int y = 0; y <= 6; ++y) EXPECT_EQ(mixFromY(y, 100, 13), 99) << y;
    EXPECT_EQ(mixFromY(50, 100, 13), 50);
    EXPECT_EQ(mixFromY(93, 100, 13), 2);
    for (int y = 94; y <= 99; ++y) EXPECT_EQ(mixFromY(y, 100, 13), 0) << y;
    EXPECT_EQ(mixFromY(-500, 100, 13), 99);
    EXPECT_EQ(mixFromY(500, 100, 13), 0);
}

TEST(MainWinGeometry, MixBarTop) {
    EXPECT_EQ(mixBarTop(99, 100, 13), 0);
    // At mix 0 the bar rests on the bottom: 100 - 13 = 87.
    EXPECT_EQ(mixBarTop(0, 100, 13), 87);
    EXPECT_EQ(mixBarTop(200, 100, 13), 0); // a byte above 99 draws as 99
}

TEST(MainWinGeometry, WindowCycle) {
    using K = WindowKind;
    const WindowRef main{K::Main, 0}, memo{K::Memo, 0}, other{K::Other, 0};
    auto patch = [](int i) { return WindowRef{K::Patch, i}; };
    struct Case {
        WindowRef active;
        int patches;
        bool memoVisible;
        WindowRef next, prev;
    };
    // The ring is main, the patches in order, then the memo if visible, then main again. A window
    // outside the ring goes forward as main would and back as the memo would, so with three
    // patches it leads to patch 0 or patch 2.
    const Case cases[] = {
        {main, 3, true, patch(0), memo},
        {main, 3, false, patch(0), patch(2)},
        {main, 0, true, memo, memo},
        {main, 0, false, main, main},
        {patch(0), 3, true, patch(1), main},
        {patch(1), 3, true, patch(2), patch(0)},
        {patch(2), 3, true, memo, patch(1)},
        {patch(2), 3, false, main, patch(1)},
        {memo, 3, true, main, patch(2)},
        {memo, 0, true, main, main},
        {other, 3, true, patch(0), patch(2)},
        {other, 0, true, memo, main},
        {other, 0, false, main, main},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cycleWindow(c.active, c.patches, c.memoVisible, true), c.next)
            << int(c.active.kind) << c.active.index << " " << c.patches << c.memoVisible;
        EXPECT_EQ(cycleWindow(c.active, c.patches, c.memoVisible, false), c.prev)
            << int(c.active.kind) << c.active.index << " " << c.patches << c.memoVisible;
    }
}
