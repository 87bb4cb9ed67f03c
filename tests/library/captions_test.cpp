// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Captions.h"

#include <gtest/gtest.h>

using namespace klv;

// Passes captions back through changedCaptions and savedCaptions to show that a second pass alters
// nothing: no second star is added, and no more of the path is lost.
TEST(Captions, MarkChangedAddsExactlyOneStarEvenWhenRepeated) {
    Captions c = changedCaptions("NoName1");
    EXPECT_EQ(c.main, "KLV-3500ED - NoName1*");
    EXPECT_EQ(c.project, "NoName1*");
    c = changedCaptions(c.project);
    EXPECT_EQ(c.main, "KLV-3500ED - NoName1*");
    EXPECT_EQ(c.project, "NoName1*");
}

TEST(Captions, MarkSavedRemovesTheStar) {
    const Captions c = savedCaptions("/home/me/live.vlp*");
    EXPECT_EQ(c.main, "KLV-3500ED - /home/me/live.vlp");
    EXPECT_EQ(c.project, "/home/me/live.vlp");
    EXPECT_EQ(savedCaptions(c.project).project, "/home/me/live.vlp");
}

TEST(Captions, OnlyOneTrailingStarIsTakenOff) {
    // One call takes off one star, so text that ends in two keeps the first; empty text has no
    // last character to look at.
    EXPECT_EQ(withoutChangeMark("a**"), "a*");
    EXPECT_EQ(withoutChangeMark(""), "");
    EXPECT_EQ(changedCaptions("").project, "*");
}
