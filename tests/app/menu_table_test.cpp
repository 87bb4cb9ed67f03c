// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace klv;

namespace {

// Finds an item by its exact name. A missing one throws, which GoogleTest reports as a failure of
// the running test with the name in it. The reference points into the vector passed in, so callers
// keep the table in a local variable; a table made within the call would be gone before the
// reference is used.
const MenuItemDef& find(const std::vector<MenuItemDef>& m, const std::string& name) {
    auto it = std::find_if(m.begin(), m.end(), [&](const MenuItemDef& s) { return s.name == name; });
    if (it == m.end()) throw std::runtime_error("no menu item " + name);
    return *it;
}

} // namespace

// Each row goes through the same functions the interface texts come from: menuCaption and menuHint
// with the language flag, then longHint for the part after the bar. Captions are compared with
// their "&" marks, so a moved access key fails as well.
TEST(MenuTable, CaptionsHintsAndShortcutsInBothLanguages) {
    const auto m = mainMenuTable(defaultHelpLinks());
    struct Case {
        const char* name;
        const char* en;
        const char* ja;
        const char* statusEn;
        const char* statusJa;
        const char* shortcut;
    };
    // An empty string is a demand too: the item must have no long hint in that language, or no
    // shortcut. SysExBankMenu, for example, has a hint in Japanese only.
    const Case cases[] = {
        {"NewMenu", "&New", "新規(&N)", "Create new Project", "新規のＶＬＰプロジェクトを作成します", "Ctrl+N"},
        {"SaveMenu", "&Save", "上書き保存..(&S)", "Save this Project Overwritten", "上書き保存します", "Ctrl+S"},
        {"ExitMenu", "E&xit", "終了(&X)", "Quit KLV-3500 Librarian/Editor", "KLV-3500 Librarian/Editorを終了します",
         "Alt+Q"},
        {"SysExBankMenu", "SysEx &Bank", "SysEx &Bank", "", "現在のパッチをSysEx Bankファイルとして出力します",
         "Ctrl+B"},
        {"AboutMenu", "&About...", "バージョン情報(&A)", "SHow Version Information",
         "KLV-3500 Librarian/Editorのバージョン情報を表示します", ""},
        {"PrevWindowMenu", "&Previous Window", "前のウインドウへ移動(&P)", "Switch to previous window",
         "前のウインドウへ移動します", "Ctrl+Shift+Tab"},
        {"UndoMenu", "&Undo", "元に戻す(&U)", "Undo the last change of this Project",
         "このプロジェクトの直前の変更を取り消します", "Ctrl+Z"},
        {"RedoMenu", "&Redo", "やり直し(&R)", "Redo the change undone last", "取り消した変更をやり直します",
         "Ctrl+Shift+Z"},
        {"CompareMenu", "Co&mpare", "比較(&M)", "Switch between the edited Patch and the Patch as it was when selected",
         "編集中のパッチと選択した時のパッチを切り替えます", "Ctrl+Shift+C"},
        {"MidiMenu", "&MIDI", "&MIDI", "", "", ""},
        // Like the rest of the MIDI menu its caption stays English; its hint speaks both languages.
        {"KbdMenu", "Graphic &KBD", "Graphic &KBD", "Open the Graphic Keyboard", "グラフィックキーボードを開きます",
         "Ctrl+K"},
        {"MonitorMenu", "MIDI &Monitor", "MIDI &Monitor", "Show every MIDI message in and out",
         "送受信するすべてのMIDIメッセージを表示します", ""},
        {"WindowMenu", "&Window", "&Window", "", "", ""},
        {"OHomeMenu", "&ORVO Home Page", "&ORVO Home Page", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto& s = find(m, c.name);
        EXPECT_EQ(menuCaption(s, false), c.en) << c.name;
        EXPECT_EQ(menuCaption(s, true), c.ja) << c.name;
        // The hint of this item is a web address taken from the help links, not a fixed text, so
        // the empty hints in its row are not compared. The test of the page items covers it with
        // addresses of its own.
        if (std::string(c.name) != "OHomeMenu") {
            EXPECT_EQ(longHint(menuHint(s, false)), c.statusEn) << c.name;
            EXPECT_EQ(longHint(menuHint(s, true)), c.statusJa) << c.name;
        }
        EXPECT_EQ(s.shortcut, c.shortcut) << c.name;
    }
}

// The MIDI menu and everything in it keep their English captions in the
// Japanese interface; hints may speak Japanese.
TEST(MenuTable, MidiMenuStaysEnglishInTheJapaneseInterface) {
    const auto m = mainMenuTable(defaultHelpLinks());
    std::vector<std::string> midi{"MidiMenu"};
    // One pass collects the whole branch: an item whose parent is already in the list joins it, so
    // the items of nested submenus are reached as well. This relies on parents standing before
    // their items in the table, which EveryParentIsASubmenuListedBeforeItsItems checks.
    for (const auto& s : m) {
        if (s.kind == MenuKind::Separator) continue;
        if (s.name != "MidiMenu" && std::find(midi.begin(), midi.end(), s.parent) == midi.end()) continue;
        midi.push_back(s.name);
        EXPECT_EQ(menuCaption(s, true), s.captionEn) << s.name;
    }
    // Guards the walk itself. If the chain of parents broke, the loop would compare hardly
    // anything and still pass; these names show that it got to the items and into the submenus.
    for (const char* seen : {"MidiInMenu", "Chan16Menu", "KbdMenu", "MonitorMenu", "DownloadMenu"})
        EXPECT_NE(std::find(midi.begin(), midi.end(), seen), midi.end()) << seen;
}

TEST(MenuTable, PageItemsShowTheAddressOfTheEditionInUse) {
    // Four different addresses, so that a mix-up of language or page shows. The order is the home
    // page in English and Japanese, then the download page in English and Japanese.
    HelpLinks links{"https://en.example/", "https://ja.example/", "https://en.example/dl", "https://ja.example/dl"};
    const auto m = mainMenuTable(links);
    EXPECT_EQ(menuHint(find(m, "KLVXPageMenu"), false), "https://en.example/dl");
    EXPECT_EQ(menuHint(find(m, "KLVXPageMenu"), true), "https://ja.example/dl");
    EXPECT_EQ(menuHint(find(m, "OHomeMenu"), true), "https://ja.example/");
}

// Items that are disabled at the start are checked by name, and then the channel items as a group.
TEST(MenuTable, StartStatesAndChannelGroup) {
    const auto m = mainMenuTable(defaultHelpLinks());
    for (const char* off : {"ChanMenu", "BypMenu", "UploadMenu", "DownloadMenu"})
        EXPECT_FALSE(find(m, off).enabledAtStart) << off;
    EXPECT_TRUE(find(m, "OnLineMenu").enabledAtStart);
    // The counter is also the expected tag, so the items must stand in channel order: the first
    // has tag 0, caption "1" and the check mark, the last tag 15 and caption "16".
    int channels = 0;
    for (const auto& s : m) {
        if (s.parent != "ChanMenu") continue;
        EXPECT_TRUE(s.radio);
        EXPECT_EQ(s.tag, channels);
        EXPECT_EQ(s.captionEn, std::to_string(channels + 1));
        EXPECT_EQ(s.checked, channels == 0);
        ++channels;
    }
    // Without this count a renamed ChanMenu would match nothing and the loop would pass without a
    // single check.
    EXPECT_EQ(channels, 16);
}

// Whoever builds the menus in one pass over the table needs the parent to exist when its item
// comes up, and it has to be a submenu to take items.
TEST(MenuTable, EveryParentIsASubmenuListedBeforeItsItems) {
    const auto m = mainMenuTable(defaultHelpLinks());
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i].parent.empty()) continue;
        // The search ends just before item i, not at the end of the table, so a parent that comes
        // later counts as missing, and so does an item that names itself.
        auto it = std::find_if(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(i),
                               [&](const MenuItemDef& s) { return s.name == m[i].parent; });
        // This has to be an ASSERT: when nothing is found, `it` points at item i itself, and the
        // next line would test the wrong item.
        ASSERT_NE(it, m.begin() + static_cast<std::ptrdiff_t>(i)) << m[i].name;
        EXPECT_EQ(it->kind, MenuKind::Submenu);
    }
}

// A hint is split at the bar into a short and a long part, and either may be empty. A text without
// a bar counts as the long part.
TEST(MenuTable, HintParts) {
    EXPECT_EQ(longHint("New|Create new Project"), "Create new Project");
    EXPECT_EQ(shortHint("New|Create new Project"), "New");
    EXPECT_EQ(longHint("|only long"), "only long");
    EXPECT_EQ(shortHint("|only long"), "");
    EXPECT_EQ(longHint("plain"), "plain");
}

TEST(MenuTable, NoTwoCommandsShareAShortcut) {
    const auto m = mainMenuTable(defaultHelpLinks());
    std::vector<std::string> seen;
    for (const auto& s : m) {
        // Many items have no shortcut, and their empty strings would count as duplicates of each
        // other.
        if (s.shortcut.empty()) continue;
        // Shortcuts are compared as text, so the modifiers need the same order everywhere, as in
        // "Ctrl+Shift+Z", for a clash to be seen.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), s.shortcut), 0) << s.name << " " << s.shortcut;
        seen.push_back(s.shortcut);
    }
}
