// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectTypeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace klv;

// Checks the first and last entries and a few between them, then indices just past each end.
TEST(EffectTypeTable, NamesAndOutOfRange) {
    EXPECT_EQ(typeName(0, 0), "HALL");
    EXPECT_EQ(typeName(2, 5), "CHO+REV");
    EXPECT_EQ(typeName(3, 5), "DIMENSION");
    EXPECT_EQ(typeName(6, 7), "CUSTOM FINAL");
    // A bad index gives the text N/A from typeName but a null pointer from effectType, so callers
    // of the latter must test the result before using it.
    for (auto [bank, type] : {std::pair{7, 0}, {0, 8}, {255, 255}, {-1, 0}, {6, -1}}) {
        EXPECT_EQ(typeName(bank, type), "N/A") << bank << "," << type;
        EXPECT_EQ(effectType(bank, type), nullptr);
    }
    EXPECT_EQ(bankName(4), "RE-MIX");
    // A bank that does not exist has an empty name, not N/A.
    EXPECT_EQ(bankName(7), "");
}

TEST(EffectTypeTable, EveryEntryIsFilledWithHelpInBothLanguages) {
    // A set drops repeated names, so a final size of 56, 7 banks of 8 types, also proves that the
    // names differ.
    std::set<std::string> names;
    for (int b = 0; b < kBankCount; ++b)
        for (int t = 0; t < kTypesPerBank; ++t) {
            const EffectTypeInfo* info = effectType(b, t);
            // ASSERT ends the test here, since the lines below would read through a null pointer.
            ASSERT_NE(info, nullptr);
            names.insert(info->Name);
            EXPECT_EQ(info->HelpEn[0], '|') << info->Name;
            EXPECT_EQ(info->HelpJa[0], '|') << info->Name;
            // Tempo sync must be set for the first three types of bank 1 and clear for the rest.
            EXPECT_EQ(info->HasTempoSync, b == 1 && t <= 2) << info->Name;
        }
    EXPECT_EQ(names.size(), 56u);
}

TEST(EffectTypeTable, SharedEditorsAndSelectedTexts) {
    EXPECT_EQ(effectType(3, 5)->Unit, EditorUnit::Hall); // DIMENSION shares the reverb editor
    EXPECT_EQ(effectType(1, 6)->Unit, effectType(1, 7)->Unit);
    EXPECT_NE(effectType(6, 2)->Unit, effectType(6, 3)->Unit);
    EXPECT_EQ(effectType(6, 0)->ParamCount, 35u);
    EXPECT_EQ(effectType(6, 1)->ParamCount, 18u);
    // Texts are compared by content, letter for letter, so any change of wording in the table has
    // to be made here too.
    EXPECT_STREQ(effectType(0, 2)->HelpEn, "|These effects simulate the so-called \"plate reverb\" sound.");
    EXPECT_STREQ(effectType(2, 4)->HelpEn, "|Effect ranging from treomolo to auto-panning.");
    EXPECT_STREQ(effectType(6, 1)->HelpJa, "|５バンドのパラメトリックイコライザーです");
    EXPECT_EQ(bankHelp(0, false), "|This Bank is collection of reverb effects.");
    // The second argument selects the Japanese text.
    EXPECT_EQ(bankHelp(6, true), "|音作りを楽しめるエフェクトを集めたバンクです");
    EXPECT_EQ(bankHelp(7, true), "");
}

TEST(EffectTypeTable, TheHandShowsOverTheGraphsOfTheFirstFourBanksButRhythm) {
    // REVERB, DELAY, EFFECTS and SFX give their graphs the hand; RHYTHM's
    // none; RE-MIX, MIXDOWN and EXTRA none either.
    for (int b = 0; b < kBankCount; ++b)
        for (int t = 0; t < kTypesPerBank; ++t) {
            const EffectTypeInfo* info = effectType(b, t);
            const bool rhythm = b == 1 && t == 3;
            // The answer depends on the editor unit alone, so types that share a unit must also
            // agree about the hand.
            EXPECT_EQ(handOverGraphs(info->Unit), b <= 3 && !rhythm) << info->Name;
        }
}
