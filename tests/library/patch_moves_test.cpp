// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchMoves.h"

#include <gtest/gtest.h>

using namespace klv;

// Element i of the result is the old index of the row now shown at i. Arguments are from, onto and
// the row count, all counted from 0.
TEST(PatchMoves, OrderDownUpAndInPlace) {
    // Row 3 onto row 6 (1-based): rows 3, 4, 5 show 4, 5, 6 and row 6 shows 3.
    EXPECT_EQ(moveOrder(2, 5, 8), (std::vector<int>{0, 1, 3, 4, 5, 2, 6, 7}));
    // Upwards, row 6 takes the place of row 3, and rows 3, 4 and 5 each slide down by one.
    EXPECT_EQ(moveOrder(5, 2, 8), (std::vector<int>{0, 1, 5, 2, 3, 4, 6, 7}));
    EXPECT_EQ(moveOrder(4, 4, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Index 7 is outside 3 rows, so the result is the identity order.
    EXPECT_EQ(moveOrder(0, 7, 3), (std::vector<int>{0, 1, 2})); // outside: nothing moves
}

TEST(PatchMoves, MoveCarriesDataNameAndMemo) {
    Project p = newProject();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        p.Entries[i].Name = "P" + std::to_string(i + 1);
        p.Entries[i].Memo = "M" + std::to_string(i + 1);
        // i + 1 is at most 100, so each slot's byte is distinct.
        p.Entries[i].Data[10] = static_cast<std::uint8_t>(i + 1);
    }
    moveEntry(p.Entries, 2, 5);
    const char* names[] = {"P1", "P2", "P4", "P5", "P6", "P3", "P7"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(p.Entries[i].Name, names[i]);
    EXPECT_EQ(p.Entries[5].Memo, "M3");
    EXPECT_EQ(p.Entries[5].Data[10], 3);
    // The opposite move restores each entry exactly.
    moveEntry(p.Entries, 5, 2);
    for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(p.Entries[i].Name, "P" + std::to_string(i + 1));
    // The longest move upwards: the last entry comes first and the other 99 shift down by one.
    moveEntry(p.Entries, 99, 0);
    EXPECT_EQ(p.Entries[0].Name, "P100");
    EXPECT_EQ(p.Entries[99].Name, "P99");
}
