// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Records.h"

#include <gtest/gtest.h>

using namespace klv;

// The edit buffer at startup is not a new slot: here the parameters are all zero, while
// newSlotDefault() sets some of them.
TEST(Records, StartupEditBufferIsHallWithMix50AndZeroParams) {
    const PatchData d = startupEditBuffer();
    EXPECT_EQ(d.type(), 0);
    EXPECT_EQ(d.bank(), 0);
    EXPECT_EQ(d.mix(), 50);
    for (std::size_t i = PatchData::kFirstParam; i < PatchData::kSize; ++i) EXPECT_EQ(d[i], 0) << i;
}

TEST(Records, NewSlotDefaultCarriesHallTimeAndEq) {
    const PatchEntry e = newSlotDefault();
    EXPECT_EQ(e.Name, "(new)");
    EXPECT_TRUE(e.Memo.empty());
    for (std::size_t i = 0; i < PatchData::kSize; ++i) {
        // Zero unless listed below: byte 2 is 50, byte 4 is 15 and bytes 5 and 6 are 12.
        std::uint8_t expected = 0;
        if (i == 2) expected = 50;
        if (i == 4) expected = 15;
        if (i == 5 || i == 6) expected = 12;
        EXPECT_EQ(e.Data[i], expected) << "byte " << i;
    }
}

TEST(Records, NewProjectHasHundredDefaultsReservedOnesAndModuloTable) {
    const Project p = newProject();
    for (const auto& e : p.Entries) EXPECT_EQ(e, newSlotDefault());
    EXPECT_EQ(p.Reserved1, 1);
    EXPECT_EQ(p.Reserved2, 1);
    EXPECT_TRUE(p.FilePath.empty());
    EXPECT_FALSE(p.Changed);
    // Program numbers run to 127 but slots only to 99, so the table wraps: 100 gives 0 and 127
    // gives 27.
    EXPECT_EQ(p.pcTable[0], 0);
    EXPECT_EQ(p.pcTable[99], 99);
    EXPECT_EQ(p.pcTable[100], 0);
    EXPECT_EQ(p.pcTable[127], 27);
}

TEST(Records, CopyBufferStartsEmptyAndZero) {
    const CopyBuffer c;
    EXPECT_FALSE(c.Filled);
    EXPECT_TRUE(c.Name.empty());
    EXPECT_TRUE(c.Memo.empty());
    EXPECT_EQ(c.Data, PatchData{});
}

TEST(Records, SlotLabels) {
    struct Case {
        int slot;
        const char* list;
        const char* number;
    };
    // Both labels count from 1 and pad to two digits. They part only at slot 99, which the list
    // shows as "00" and the number label as "100". Slot -1 means no slot.
    for (const Case c : {Case{0, "01", "01"}, Case{8, "09", "09"}, Case{98, "99", "99"}, Case{99, "00", "100"},
                         Case{-1, "--", "--"}}) {
        EXPECT_EQ(slotLabel(c.slot), c.list) << c.slot;
        EXPECT_EQ(patchNumberLabel(c.slot), c.number) << c.slot;
    }
}

TEST(Records, PatchDataIndexOutsideRecordThrows) {
    PatchData d;
    // The record has 38 bytes, so 38 is the first index outside. Access is checked even when
    // writing.
    EXPECT_THROW(d[38] = 1, std::out_of_range);
}
