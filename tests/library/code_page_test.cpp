// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/CodePage.h"
#include "library/Records.h"

#include <gtest/gtest.h>

using namespace klv;

TEST(CodePage, LanguagePicksTheCodePage) {
    EXPECT_EQ(codePageFor(true), CodePage::Cp932);
    EXPECT_EQ(codePageFor(false), CodePage::Cp1252);
}

TEST(CodePage, RoundTripOfTypedText) {
    struct Case {
        CodePage cp;
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {CodePage::Cp1252, "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},               // Café €
        {CodePage::Cp932, "\xE3\x83\x9B\xE3\x83\xBC\xE3\x83\xAB", "\x83\x7A\x81\x5B\x83\x8B"}, // ホール
        {CodePage::Cp932, "\xEF\xBD\x9E\xE2\x91\xA0", "\x81\x60\x87\x40"},            // ～① (not in strict Shift-JIS)
        {CodePage::Cp932, "Hall 1\r\nA", "Hall 1\r\nA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromDisplay(c.utf8, c.cp), c.bytes) << c.utf8;
        EXPECT_EQ(toDisplay(c.bytes, c.cp), c.utf8) << c.utf8;
    }
}

TEST(CodePage, UnrepresentableAndBrokenInputNeverFails) {
    EXPECT_EQ(fromDisplay("\xE3\x83\x9B", CodePage::Cp1252), "?");        // katakana in CP1252
    EXPECT_EQ(fromDisplay("a\xFF" "b", CodePage::Cp1252), "a?b");          // not UTF-8
    EXPECT_EQ(toDisplay("\x83", CodePage::Cp932), "\xEF\xBF\xBD");        // lead byte cut at the end
    EXPECT_EQ(toDisplay("a\x81" "b", CodePage::Cp1252), "a\xEF\xBF\xBD" "b"); // undefined in CP1252
}

TEST(CodePage, AnInvalidLeadByteShowsAloneAndKeepsTheNextByte) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x82\x0A" "A", "\xEF\xBF\xBD\nA"},           // a lead byte before a line break
        {"\x82\r\n", "\xEF\xBF\xBD\r\n"},
        {"\x81\x7F" "B", "\xEF\xBF\xBD\x7F" "B"},         // 7F is never a trail byte
        {"\x83\x7A\x9F", "\xE3\x83\x9B\xEF\xBF\xBD"}, // ホ, then a lead byte cut at the end
        {"\x85\x40" "C", "\xEF\xBF\xBD" "C"},            // a well-formed pair CP932 leaves undefined
    };
    for (const auto& c : cases) EXPECT_EQ(toDisplay(c.bytes, CodePage::Cp932), c.utf8) << c.utf8;

    // Shown and typed back, the memo keeps its line break: nothing is lost but the invalid byte.
    const std::string back = fromDisplay(toDisplay("ab\x82\r\ncd", CodePage::Cp932), CodePage::Cp932);
    EXPECT_EQ(back, "ab?\r\ncd");
    // A cut may fall between such a lead byte and the byte after it.
    const std::string memo = std::string(kMaxMemoBytes - 1, 'x') + "\x82\x0A";
    EXPECT_EQ(cutMemo(memo, CodePage::Cp932).size(), kMaxMemoBytes);
}

TEST(CodePage, CutNeverSplitsATwoByteCharacter) {
    // 40 two-byte characters and one more: 82 bytes. 81 bytes would split the last one.
    std::string name;
    for (int i = 0; i < 41; ++i) name += "\x83\x7A";
    const std::string cut = cutName(name, CodePage::Cp932);
    EXPECT_EQ(cut.size(), 80u);
    EXPECT_EQ(cut, name.substr(0, 80));

    // A single-byte character first shifts the boundary: 1 + 40 * 2 = 81 fits exactly.
    const std::string shifted = "A" + name;
    EXPECT_EQ(cutName(shifted, CodePage::Cp932).size(), 81u);

    // CP1252 has no two-byte characters: 0x83 is a plain byte and the cut is at 81.
    EXPECT_EQ(cutName(name, CodePage::Cp1252).size(), kMaxNameBytes);
}

TEST(CodePage, MemoCutAtFieldAndShortTextKept) {
    std::string memo(300, 'x');
    EXPECT_EQ(cutMemo(memo, CodePage::Cp1252).size(), kMaxMemoBytes);
    EXPECT_EQ(cutMemo("short", CodePage::Cp932), "short");
    // Half-width katakana (0xA1..0xDF) are single bytes in CP932.
    std::string kana(300, '\xB1');
    EXPECT_EQ(cutMemo(kana, CodePage::Cp932).size(), kMaxMemoBytes);
}

TEST(CodePage, FitTakesWhatTheCodePageHoldsAsFarAsTheRoomGoes) {
    struct Case {
        const char* what;
        CodePage cp;
        const char* typed;
        std::size_t room;
        bool lineBreaks;
        const char* kept;
        const char* refused;
        bool full;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xC2\xA9 in CP1252",
         CodePage::Cp1252,
         "Caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xC2\xA9",
         81, false,
         "Caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xC2\xA9",
         "", false},
        {"the same in CP932", CodePage::Cp932,
         "Caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xC2\xA9",
         81, false, "Caf 5 ", "\xC3\xA9\xE2\x82\xAC\xC2\xA9", false},
        {"kana in CP1252, each refused once", CodePage::Cp1252,
         "a\xE3\x81\x82"
         "b\xE3\x81\x82",
         81, false, "ab", "\xE3\x81\x82", false},
        {"two bytes per kana", CodePage::Cp932, "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82", 5, false,
         "\xE3\x81\x82\xE3\x81\x82", "", true},
        {"a line break takes two bytes", CodePage::Cp1252, "ab\ncd", 4, true, "ab\n", "", true},
        {"a name takes no line break", CodePage::Cp1252, "ab\ncd", 4, false, "abcd", "", false},
        {"controls left out, tab kept", CodePage::Cp932,
         "a\tb\x01"
         "c\x7F",
         10, false, "a\tbc", "", false},
        {"wave dash as CP932 gives it back", CodePage::Cp932, "\xE3\x80\x9C", 2, false, "\xEF\xBD\x9E", "",
         false},
        {"emoji held by neither", CodePage::Cp1252,
         "\xF0\x9F\x98\x80"
         "x",
         1, false, "x", "\xF0\x9F\x98\x80", false},
        {"no room", CodePage::Cp1252, "x", 0, false, "", "", true},
        {"nothing typed", CodePage::Cp932, "", 0, true, "", "", false},
        {"broken UTF-8 left out", CodePage::Cp1252,
         "a\xFF"
         "b",
         5, false, "ab", "", false},
    };
    for (const Case& c : cases) {
        const TextFit fit = fitText(c.typed, c.cp, c.room, c.lineBreaks);
        EXPECT_EQ(fit.kept, c.kept) << c.what;
        EXPECT_EQ(fit.refused, c.refused) << c.what;
        EXPECT_EQ(fit.full, c.full) << c.what;
    }
}

TEST(CodePage, WhatAFieldKeptIsWhatTheFileHolds) {
    // 130 kana are 260 bytes in CP932: a memo field of 255 takes 127 of them.
    std::string kana;
    for (int i = 0; i < 130; ++i)
        kana += "\xE3\x81\x82";
    const TextFit fit = fitText(kana, CodePage::Cp932, kMaxMemoBytes, true);
    EXPECT_TRUE(fit.full);
    EXPECT_EQ(fieldBytes(fit.kept, CodePage::Cp932), 254u);
    EXPECT_EQ(toDisplay(cutMemo(fromDisplay(fit.kept, CodePage::Cp932), CodePage::Cp932), CodePage::Cp932),
              fit.kept);
    EXPECT_EQ(fieldBytes("a\nb", CodePage::Cp1252), 4u);
    EXPECT_EQ(fieldBytes(kana, CodePage::Cp932), 260u);
}
