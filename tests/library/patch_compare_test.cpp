// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchCompare.h"

#include <gtest/gtest.h>

using namespace klv;

namespace {

PatchData patch(std::uint8_t mix) {
    PatchData d;
    d.setMix(mix);
    return d;
}

int projectA = 0, projectB = 0; // two projects: their addresses tell them apart

} // namespace

TEST(PatchCompare, TogglesBetweenTheSelectedAndTheEditedPatch) {
    PatchCompare c;
    EXPECT_FALSE(c.toggle(patch(1))); // nothing selected: nothing to compare
    c.select(&projectA, 3, patch(50));
    const PatchData edited = patch(80);
    EXPECT_EQ(c.toggle(edited), patch(50));
    EXPECT_TRUE(c.comparing());
    EXPECT_EQ(c.toggle(edited), edited);
    EXPECT_FALSE(c.comparing());
}

TEST(PatchCompare, ShowingTheSamePatchAgainKeepsItsOriginal) {
    PatchCompare c;
    c.select(&projectA, 3, patch(50));
    ASSERT_TRUE(c.toggle(patch(80)));
    // Project and slot are those of the first call, so the new data with mix 80 does not replace
    // the original with 50.
    c.select(&projectA, 3, patch(80)); // the list activated again, an undo
    EXPECT_FALSE(c.comparing());        // ... ends compare
    EXPECT_EQ(c.original(), patch(50)); // but A stays
}

TEST(PatchCompare, AnotherSlotOrProjectOrAReplacedEntryTakesANewOriginal) {
    PatchCompare c;
    c.select(&projectA, 3, patch(50));
    c.select(&projectA, 4, patch(60));
    EXPECT_EQ(c.original(), patch(60));
    c.select(&projectB, 4, patch(70));
    EXPECT_EQ(c.original(), patch(70));
    // The next select has the same project and slot and would keep 70; forgetting first lets 90
    // become the original.
    c.forget();
    EXPECT_FALSE(c.ready());
    c.select(&projectB, 4, patch(90)); // pasted over
    EXPECT_EQ(c.original(), patch(90));
    c.select(nullptr, -1, patch(0)); // no patch shown
    EXPECT_FALSE(c.ready());
}

TEST(PatchCompare, LeaveReturnsTheEditedPatchOnlyWhileComparing) {
    PatchCompare c;
    c.select(&projectA, 0, patch(50));
    EXPECT_FALSE(c.leave(patch(80)));
    ASSERT_TRUE(c.toggle(patch(80)));
    EXPECT_EQ(c.leave(patch(80)), patch(80));
    EXPECT_FALSE(c.comparing());
}
