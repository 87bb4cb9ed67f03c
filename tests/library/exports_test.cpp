// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Exports.h"

#include "../CommaLocale.h"
#include "effects/EffectTypeTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace klv;

namespace {

// Checks what leaves the program as text or MIDI bytes, along with the small caption and number
// helpers beside it. The patch list is built from the project that fixture() fills, then compared
// with stored files or searched for single lines. Other tests start from newProject() and set just
// the fields they need. Stored names are code page bytes while the project path is UTF-8, and
// several expected values depend on that difference.
std::string readFixture(const std::string& name) {
    // Binary mode keeps the stored line ends as they are. A file that does not open gives an empty
    // string, so the comparison then fails at its first line.
    std::ifstream in(std::string(KLV_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares line by line, so that a failure names the first line that differs.
void expectSameLines(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int line = 1;
    while (std::getline(e, le)) {
        // A fatal failure here leaves this helper, not the test that called it, so the remaining
        // levels are still compared.
        ASSERT_TRUE(std::getline(a, la)) << "output ends before line " << line;
        ASSERT_EQ(la, le) << "line " << line;
        ++line;
    }
    // The counter is already one past the last matching line, hence the minus one.
    EXPECT_FALSE(std::getline(a, la)) << "output goes on after line " << line - 1 << ": " << la;
    // getline hides whether the last line ends in a break: "a" and "a\n" both give one line.
    // Comparing the whole text catches that.
    EXPECT_EQ(actual, expected);
}

// Each slot holds one awkward case: a two-line memo, a name of 85 bytes where 81 is the limit,
// other bank and mix values, then memos with a lone CR, a lone LF and a blend of both. Slot 99 is
// the last one.
Project fixture() {
    Project p = newProject();
    p.FilePath = "/songs/live.vlp";
    p.Entries[0].Name = "Grand Hall";
    p.Entries[0].Memo = "Line one\r\nLine two";
    p.Entries[1].Name = std::string(85, 'x');
    p.Entries[1].Data.setBank(1);
    p.Entries[2].Data.setBank(9);
    p.Entries[2].Data.setMix(7);
    p.Entries[3].Memo = "End\r";
    p.Entries[4].Memo = "a\nb";
    p.Entries[5].Memo = "\r\n\rc";
    p.Entries[99].Name = "Last";
    return p;
}

} // namespace

TEST(PatchList, ThreeLevelsAgainstTheirFiles) {
    const Project p = fixture();
    const struct {
        ListLevel level;
        const char* file;
    } cases[] = {{ListLevel::NameType, "patchlist_level0.txt"},
                 {ListLevel::WithParams, "patchlist_level1.txt"},
                 {ListLevel::All, "patchlist_level2.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // patchListText ends its lines with a bare LF, so the text goes through withCrLf before it
        // meets the file's raw bytes.
        expectSameLines(withCrLf(patchListText(p, c.level, CodePage::Cp1252)), readFixture(c.file));
    }
}

TEST_F(CommaLocaleTest, PatchListWritesRealNumbersWithAPoint) {
    Project p = fixture();
    // Each type of the extra bank gets a slot of its own from 10 up, clear of the first slots that
    // fixture() fills.
    for (int type = 0; type < kTypesPerBank; ++type) {
        PatchData& d = p.Entries[static_cast<std::size_t>(10 + type)].Data;
        d.setBank(kExtraBank);
        d.setType(static_cast<std::uint8_t>(type));
        // Starting after kMix leaves the bank and type just set in place.
        for (std::size_t i = PatchData::kMix + 1; i < PatchData::kSize; ++i)
            d[i] = 13;
    }
    const std::string text = patchListText(p, ListLevel::WithParams, CodePage::Cp1252);
    EXPECT_EQ(text, inC([&] { return patchListText(p, ListLevel::WithParams, CodePage::Cp1252); }));
    EXPECT_NE(text.find("    Parm 8  : Low-Mid Q  1.4\n"), std::string::npos);
}

TEST(PatchList, LevelZeroHas102LinesAndAnUnsavedHeader) {
    Project p = newProject();
    const std::string text = patchListText(p, ListLevel::NameType, CodePage::Cp1252);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 102);
    // With no file path the header still ends in the label and its blank.
    EXPECT_EQ(text.substr(0, text.find('\n')), "ORVO(R) KLV-3500ED Patch List   Project : ");
    EXPECT_NE(text.find("\n00 : (new)"), std::string::npos);
}

TEST(PatchList, NamesAreCutAtACharacterBoundary) {
    Project p = newProject();
    p.Entries[0].Name = "A";
    for (int i = 0; i < 45; ++i) p.Entries[0].Name += "\x83\x7A"; // 91 bytes
    const std::string text = patchListText(p, ListLevel::NameType, CodePage::Cp932);
    // The slice is the 5-byte slot prefix, 80 bytes of name column and 2 more. After the single
    // "A", pairs end at odd counts: 1 + 39 * 2 = 79 fits, while the next pair would need byte 81.
    const std::string line = text.substr(text.find("01 : "), 5 + 80 + 2);
    EXPECT_EQ(line.substr(5, 79), p.Entries[0].Name.substr(0, 79)); // 1 + 39 characters
    EXPECT_EQ(line[5 + 79], ' ');                                     // the split one is left out
}

TEST(PatchList, TheProjectPathIsWrittenInTheCodePageAsEveryOtherLine) {
    // The path comes as the system names files (UTF-8); the file holds one
    // encoding, the code page's, so the whole file reads back as it was meant.
    // A character the code page cannot hold is written as "?", as in a name.
    const struct {
        CodePage cp;
        const char* path;
        std::string header;
    } cases[] = {
        {CodePage::Cp932, "/tmp/ja テスト.vlp", "/tmp/ja \x83\x65\x83\x58\x83\x67.vlp"},
        {CodePage::Cp1252, "/home/José/Café €5.vlp", "/home/Jos\xE9/Caf\xE9 \x80" "5.vlp"},
        {CodePage::Cp1252, "/tmp/ja テスト.vlp", "/tmp/ja ???.vlp"},
        {CodePage::Cp932, "/songs/live.vlp", "/songs/live.vlp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Project p = newProject();
        p.FilePath = c.path;
        // Names are already in the code page, unlike the path, so converting them a second time
        // would spoil them.
        p.Entries[0].Name = c.cp == CodePage::Cp932 ? "\x83\x73\x83\x41\x83\x6D" : "Caf\xE9"; // ピアノ, Café
        const std::string text = patchListText(p, ListLevel::NameType, c.cp);
        EXPECT_EQ(text.substr(0, text.find('\n')), "ORVO(R) KLV-3500ED Patch List   Project : " + c.header);
        const std::string shown = toDisplay(text, c.cp);
        EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string::npos); // nothing the code page cannot read
        EXPECT_NE(shown.find(toDisplay(c.header, c.cp)), std::string::npos);
        EXPECT_NE(shown.find(toDisplay(p.Entries[0].Name, c.cp)), std::string::npos);
    }
}

TEST(PatchList, DefaultFileNames) {
    EXPECT_EQ(defaultPatchListName(""), "PatchList.txt");
    EXPECT_EQ(defaultPatchListName("/home/me/live.vlp"), "/home/me/live.txt");
    EXPECT_EQ(defaultPatchListName("/home/me.v2/live.vlp"), "/home/me.txt"); // the first dot of the whole path
    EXPECT_EQ(defaultPatchListName("/home/me/live"), "/home/me/live.txt");
}

TEST(SysExBank, EightyThreeBytesOfTheEditBuffer) {
    PatchData d;
    d[10] = 0xAB;
    // 6 header bytes, 38 data bytes sent as two nibbles each, and the closing F7 make 6 + 76 + 1 =
    // 83.
    const auto b = sysExBank(0, 4, d);
    ASSERT_EQ(b.size(), 83u);
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin(), b.begin() + 6)),
              (std::vector<std::uint8_t>{0xF0, 0x52, 0x00, 0x20, 0x21, 0x04}));
    // MIDI data bytes must stay below 0x80, so 0xAB travels as 0x0A, then 0x0B. Data byte 10
    // starts at 6 + 10 * 2 = 26.
    EXPECT_EQ(b[6 + 20], 0x0A);
    EXPECT_EQ(b[6 + 21], 0x0B);
    EXPECT_EQ(b[82], 0xF7);
    EXPECT_EQ(sysExBank(15, -1, d)[5], 0x7F); // no project
    EXPECT_EQ(sysExBank(15, -1, d)[2], 0x0F);
}

TEST(Favorites, MenuCaptions) {
    // Only positions 0 to 9 fit a one-digit shortcut; from 10 on the name stands alone.
    EXPECT_EQ(favoriteCaption(0, "Hall"), "&0:Hall");
    EXPECT_EQ(favoriteCaption(9, "Room"), "&9:Room");
    EXPECT_EQ(favoriteCaption(10, "Plate"), "Plate");
}

TEST(LearnTable, TypedNumbersSelectASlot) {
    struct Case {
        const char* typed;
        int slot;
    };
    // Typed numbers count from 1 and slots from 0, so "42" gives 41. Results are held within 0 to
    // 99, text without a number gives 0, and a number too large for 32 bits must end at 99 instead
    // of wrapping.
    for (const Case c : {Case{"1", 0}, Case{"100", 99}, Case{"150", 99}, Case{"0", 0}, Case{"abc", 0},
                         Case{"", 0}, Case{"42", 41}, Case{"-5", 0}, Case{"99999999999999", 99}})
        EXPECT_EQ(learnSlot(c.typed), c.slot) << c.typed;
}
