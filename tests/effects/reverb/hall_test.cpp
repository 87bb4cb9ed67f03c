// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorPrint.h"
#include "effects/reverb/Hall.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// The bank is an argument here, because one of the types that use these tables sits in bank 3 and
// the others in bank 0. All values are narrowed to eight bits.
PatchData patch(int bank, int type, int chara, int time, int low, int high) {
    PatchData p;
    p.setBank(static_cast<std::uint8_t>(bank));
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(chara);
    p[4] = static_cast<std::uint8_t>(time);
    p[5] = static_cast<std::uint8_t>(low);
    p[6] = static_cast<std::uint8_t>(high);
    return p;
}

// Gives an empty string when nothing was written, which the last test relies on.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

TEST(Hall, PrintOfEveryRow) {
    struct Case {
        int bank, type, chara;
        const char* name;
    };
    // Each row picks a different table row through bank and type. The expected name includes its
    // number, which is the character byte plus one, padded to two columns.
    const Case cases[] = {
        {0, 0, 0, " 1:LargeHall"},     {0, 1, 9, "10:RehearsalSpace"}, {0, 2, 10, "11:Tunnel"},
        {0, 3, 4, " 5:HiMaleRock"},    {0, 4, 10, "11:PercussinMix"},  {0, 5, 0, " 1:RockKit/1"},
        {0, 6, 6, " 7:JazzOrgan"},     {0, 7, 1, " 2:Kick/2"},         {3, 5, 0, " 1:SuperWide"},
    };
    for (const Case& c : cases) {
        // Only the name varies. Byte 15 prints as time 16, and 12 is the EQ's neutral value,
        // printed as +0dB.
        const std::string expected = std::string("    Edit 1  : Character ") + c.name +
                                     "\n"
                                     "    Edit 2  : Time 16\n"
                                     "    Edit 3  : EQ Low   +0dB\n"
                                     "    Edit 4  : EQ High  +0dB\n";
        EXPECT_EQ(printed(patch(c.bank, c.type, c.chara, 15, 12, 12)), expected) << c.name;
    }
}

TEST(Hall, PrintShowsValuesAsTheEditorDoes) {
    EXPECT_EQ(printed(patch(0, 0, 2, 0, 0, 24)), "    Edit 1  : Character  3:RecitalHall\n"
                                                 "    Edit 2  : Time  1\n"
                                                 "    Edit 3  : EQ Low  -12dB\n"
                                                 "    Edit 4  : EQ High +12dB\n");
    const std::string s = printed(patch(0, 0, 0, 29, 7, 17));
    // Cutting after the first line end drops the character line, so this check depends only on the
    // numbers: 29 + 1 = 30, 7 - 12 = -5 and 17 - 12 = +5.
    EXPECT_EQ(s.substr(s.find('\n') + 1), "    Edit 2  : Time 30\n"
                                                             "    Edit 3  : EQ Low   -5dB\n"
                                                             "    Edit 4  : EQ High  +5dB\n");
}

// Both patches have type 5, so the row can't be derived from the type alone. Bank 0 types 0 to 7
// own the first eight rows, and bank 3 type 5 takes the one after them.
TEST(Hall, DimensionUsesRowEightAndPercussionRowFive) {
    EXPECT_EQ(hall::rowOf(patch(3, 5, 0, 0, 0, 0)), 8);
    EXPECT_EQ(hall::rowOf(patch(0, 5, 0, 0, 0, 0)), 5);
    EXPECT_STREQ(hall::character(8, 10).name, "11:Millenium");
    EXPECT_STREQ(hall::character(5, 10).name, "11:Bells");
}

// The character is looked up in a table, so its index has to be clamped before use. The other
// bytes are only printed as numbers and need no such limit.
TEST(Hall, CharacterBytesAboveTenTakeTheLastCharacter) {
    for (int byte : {11, 100, 255}) {
        EXPECT_EQ(hall::characterIndex(byte), 10);
        const std::string s = printed(patch(0, 1, byte, 15, 12, 12));
        EXPECT_EQ(s.substr(0, s.find('\n') + 1), "    Edit 1  : Character 11:Garage\n");
    }
    // Row and character are limited separately: 99 and 99 end at row 8, character 10.
    EXPECT_STREQ(hall::character(99, 99).name, "11:Millenium"); // never outside the table
}

TEST(Hall, ExactHelpTexts) {
    // The leading bar and the trailing tab or spaces are part of the stored texts and have to
    // match too.
    EXPECT_STREQ(hall::character(2, 0).helpJa, "|大きめのプレートリバーブです。\t");
    EXPECT_STREQ(hall::character(7, 1).helpEn, "|Increases the perceived size of the bass drum image.  ");
    EXPECT_STREQ(hall::character(8, 1).helpEn, "|Mono  Changes the sound localization from stereo to mono. ");
}

TEST(Hall, DefaultsAndOutOfRangeBytesPrintWithoutFault) {
    EXPECT_EQ(hall::defaults().mix, 20);
    EXPECT_EQ(hall::defaults().params[1], 15);
    EXPECT_EQ(hall::defaults().params[2], 12);
    EXPECT_EQ(hall::defaults().params[3], 12);
    // Searching for fragments keeps this check to the two numbers of interest: 255 + 1 = 256 and
    // 255 - 12 = 243.
    const std::string s = printed(patch(0, 0, 0, 255, 255, 255));
    EXPECT_NE(s.find("Time 256"), std::string::npos);
    EXPECT_NE(s.find("EQ Low  +243dB"), std::string::npos);
}

TEST(Hall, TypesWithoutAnEditorPrintNothing) {
    // Whichever types have no print function yet (it does not depend on which).
    for (int bank = 0; bank < kBankCount; ++bank)
        for (int type = 0; type < kTypesPerBank; ++type)
            if (!printFunction(effectType(bank, type)->Unit)) {
                // A type without a print function has to give no text at all, not even a heading.
                // Bank and type are in the failure message because the loops cover many pairs.
                EXPECT_EQ(printed(patch(bank, type, 0, 0, 0, 0)), "") << bank << " " << type;
            }
    EXPECT_EQ(printed(patch(7, 0, 0, 0, 0, 0)), "");
    // Type 8 is one past the types used in bank 0 above; it has to print nothing rather than fall
    // into another type's text.
    EXPECT_EQ(printed(patch(0, 8, 0, 0, 0, 0)), "");
}
