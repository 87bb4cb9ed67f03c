// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

using namespace klv;

// The language switch counts only as the first argument. The interface is Japanese when the system
// language is and the switch is absent. Of what remains, the first name becomes projectPath and
// the others go to moreProjects in their order; with none, openProject is false and the path is
// empty.
TEST(LaunchOptions, FirstArgumentAndSystemLanguage) {
    struct Case {
        std::vector<std::string> args;
        int systemLanguage;
        bool japanese;
        bool open;
        const char* path;
        // The default lets a row leave this field out, which then demands that no further projects
        // are found.
        std::vector<std::string> more{};
    };
    const Case cases[] = {
        {{}, kLanguageEnglish, false, false, ""},
        {{}, kLanguageJapanese, true, false, ""},
        {{"-E"}, kLanguageJapanese, false, false, ""},
        {{"/E"}, kLanguageJapanese, false, false, ""},
        {{"-e"}, kLanguageJapanese, true, true, "-e"},   // not the switch (main() refuses it first: isCommandLine)
        {{"/e"}, kLanguageEnglish, false, true, "/e"},
        {{"-E", "more.vlp"}, kLanguageEnglish, false, true, "more.vlp"},  // English, and a project
        {{"/E", "more.vlp", "other.vlp"}, kLanguageJapanese, false, true, "more.vlp", {"other.vlp"}},
        {{"/home/me/set.vlp"}, kLanguageJapanese, true, true, "/home/me/set.vlp"},
        // Several files at once, as a file manager names them; only the first argument is the switch.
        {{"/home/me/a.vlp", "/home/me/b.vlp", "c.vlp"}, kLanguageEnglish, false, true, "/home/me/a.vlp",
         {"/home/me/b.vlp", "c.vlp"}},
        {{"/home/me/set.vlp", "-E"}, kLanguageJapanese, true, true, "/home/me/set.vlp"},
        // "--" ends the options: what follows is a project's name.
        {{"--"}, kLanguageJapanese, true, false, ""},
        {{"--", "--songs.vlp"}, kLanguageJapanese, true, true, "--songs.vlp"},
        {{"--", "-E"}, kLanguageJapanese, true, true, "-E"},
        {{"-E", "--", "-x.vlp"}, kLanguageJapanese, false, true, "-x.vlp"},
        {{"/E", "--"}, kLanguageEnglish, false, false, ""},
        {{"a.vlp", "--", "-E", "-x.vlp"}, kLanguageEnglish, false, true, "a.vlp", {"-E", "-x.vlp"}},
    };
    for (const auto& c : cases) {
        const LaunchOptions o = parseLaunch(c.args, c.systemLanguage);
        // The empty list has no args[0], so it needs a label of its own. Rows that begin alike
        // share a label; the values in the message tell them apart.
        const std::string label = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(o.japaneseUI, c.japanese) << label;
        EXPECT_EQ(o.openProject, c.open) << label;
        EXPECT_EQ(o.projectPath, c.path) << label;
        EXPECT_EQ(o.moreProjects, c.more) << label;
    }
}

// The code page depends on the system language alone. With a Japanese system "-E" turns the
// interface English, yet names and memos stay in Cp932; tying the code page to japaneseUI would
// break the second and third checks. A language of 0 gets Cp1252.
TEST(LaunchOptions, NamesAndMemosFollowTheSystemNotTheEnglishSwitch) {
    EXPECT_EQ(parseLaunch({}, kLanguageJapanese).textCodePage, CodePage::Cp932);
    EXPECT_EQ(parseLaunch({"-E"}, kLanguageJapanese).textCodePage, CodePage::Cp932);
    EXPECT_EQ(parseLaunch({"/E", "song.vlp"}, kLanguageJapanese).textCodePage, CodePage::Cp932);
    EXPECT_EQ(parseLaunch({}, kLanguageEnglish).textCodePage, CodePage::Cp1252);
    EXPECT_EQ(parseLaunch({"song.vlp"}, 0).textCodePage, CodePage::Cp1252);
}

// The function takes no arguments of the program, only the language, so the English switch cannot
// reach this message. The language 0 falls back to the English text.
TEST(LaunchOptions, SecondInstanceMessageFollowsSystemLanguageOnly) {
    EXPECT_EQ(secondInstanceMessage(kLanguageJapanese).text, "すでに起動してます");
    EXPECT_EQ(secondInstanceMessage(kLanguageEnglish).text, "Already running");
    EXPECT_EQ(secondInstanceMessage(0).text, "Already running");
    EXPECT_EQ(secondInstanceMessage(kLanguageJapanese).caption, "KLV-3500ED");
}
