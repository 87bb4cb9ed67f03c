// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FieldText.h"
#include "library/Records.h"

#include <gtest/gtest.h>

using namespace klv;

// Covers the room each field grants to typed text and the message shown when fitText had to leave
// something out, in English and in Japanese.
TEST(FieldText, NamesTakeTheirFileFieldMemosTheirLimit) {
    EXPECT_EQ(fieldRoom(TextField::Name), kMaxNameBytes);
    // This is 5 less than the 255 bytes a memo may take in the file.
    EXPECT_EQ(fieldRoom(TextField::Memo), 250u);
}

TEST(FieldText, TheStatusBarSaysWhatWasLeftOut) {
    struct Case {
        TextFit fit;
        TextField field;
        CodePage cp;
        bool japanese;
        const char* said;
    };
    // Refused characters are named first, then the full field. The memo's message also explains
    // the cost of a line break, which a name cannot contain. When nothing was left out the message
    // is empty, whatever was kept.
    const Case cases[] = {
        {{"Caf", "€©", false},
         TextField::Name,
         CodePage::Cp932,
         false,
         "Not taken: €© (not in code page CP932)."},
        {{"", "", true},
         TextField::Memo,
         CodePage::Cp1252,
         false,
         "The memo is full: it holds 250 bytes of CP1252, a line break taking 2."},
        {{"", "あ", true},
         TextField::Name,
         CodePage::Cp1252,
         false,
         "Not taken: あ (not in code page CP1252). The name is full: it holds 81 bytes of CP1252."},
        {{"", "©", false},
         TextField::Memo,
         CodePage::Cp932,
         true,
         "「©」は入力できません（CP932にない文字です）。"},
        {{"", "", true},
         TextField::Name,
         CodePage::Cp932,
         true,
         "名前はいっぱいです（CP932で81バイトまで）。"},
        {{"all", "", false}, TextField::Memo, CodePage::Cp932, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leftOutMessage(c.fit, c.field, c.cp, c.japanese), c.said) << c.said;
}
