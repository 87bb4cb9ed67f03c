// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"

namespace klv {

namespace {

// Builds the main menu as one flat list of rows, each naming its parent submenu by string. The
// small helpers fill in a row of one kind, and mainMenuTable appends them from top to bottom, a
// submenu before the rows inside it. Names are the keys that tie children to parents and let the
// window find a menu again, so a renamed submenu needs the same change in its children and in the
// code that looks it up. menuCaption and menuHint choose the language later, row by row.
MenuItemDef sub(std::string name, std::string parent, std::string en, std::string ja = {}) {
    return {.name = std::move(name), .parent = std::move(parent), .kind = MenuKind::Submenu,
            .captionEn = std::move(en), .captionJa = std::move(ja)};
}

// The Japanese texts come last because they may be left out. All parameters are strings, so two
// swapped ones still compile: the order is English caption, English hint, shortcut, Japanese
// caption, Japanese hint.
MenuItemDef item(std::string name, std::string parent, std::string en, std::string hintEn, std::string shortcut,
                  std::string ja = {}, std::string hintJa = {}) {
    return {.name = std::move(name), .parent = std::move(parent), .captionEn = std::move(en),
            .hintEn = std::move(hintEn), .shortcut = std::move(shortcut), .captionJa = std::move(ja),
            .hintJa = std::move(hintJa)};
}

// Works on its own copy of the row, so it can wrap sub() as well as item().
MenuItemDef disabled(MenuItemDef s) {
    s.enabledAtStart = false;
    return s;
}

// Has no name, so a separator cannot be looked up by one; its place in the list is all that sets
// it apart from the others of the same parent.
MenuItemDef sep(std::string parent) {
    return {.parent = std::move(parent), .kind = MenuKind::Separator, .captionEn = "-"};
}

} // namespace

std::vector<MenuItemDef> mainMenuTable(const HelpLinks& links) {
    std::vector<MenuItemDef> m;
    m.push_back(sub("FileMenu", "", "&File", "ファイル(&F)"));
    // In captions "&" marks the mnemonic letter; the Japanese ones carry it in parentheses at the
    // end. The bar in a hint divides its two parts, which shortHint and longHint take apart.
    m.push_back(item("NewMenu", "FileMenu", "&New", "New|Create new Project", "Ctrl+N", "新規(&N)",
                     "新規|新規のＶＬＰプロジェクトを作成します"));
    m.push_back(item("OpenMenu", "FileMenu", "&Open...", "Open|Open a Project", "Ctrl+O", "開く(&O)",
                     "開く|ＶＬＰプロジェクトファイルを開きます"));
    m.push_back(item("SaveMenu", "FileMenu", "&Save", "Save|Save this Project Overwritten", "Ctrl+S",
                     "上書き保存..(&S)", "上書き保存します"));
    // An empty shortcut still has to be passed here, as the Japanese texts come after it.
    m.push_back(item("SaveAsMenu", "FileMenu", "Save &As...", "Save As|Save this Project as another file name", "",
                     "名前をつけて保存..(&A)", "保存|ＶＬＰプロジェクトファイルに保存します"));
    m.push_back(sep("FileMenu"));
    m.push_back(item("ImportSysExMenu", "FileMenu", "&Import SysEx...",
                     "Import SysEx|Read patches and the program-change table from a SysEx file", "",
                     "SysExを読み込む(&I)...", "SysExを読み込む|SysExファイルからパッチとプログラムチェンジテーブルを読み込みます"));
    m.push_back(sub("ExportSysExMenu", "FileMenu", "&Export SysEx", "SysExを書き出す(&E)"));
    m.push_back(item("ProjectSysExMenu", "ExportSysExMenu", "&Whole Project...",
                     "Export SysEx|Write the 100 patches and the program-change table as one SysEx file", "",
                     "プロジェクト全体(&W)...",
                     "SysExを書き出す|100個のパッチとプログラムチェンジテーブルを1つのSysExファイルに書き出します"));
    m.push_back(sep("FileMenu"));
    {
        // sub() takes no hints, so this submenu's two are set on a local row before it is
        // appended.
        MenuItemDef pl = sub("PatchListMenu", "FileMenu", "&Patch List", "パッチリスト(&P)");
        pl.hintEn = "Making PatchList file";
        pl.hintJa = "パッチリストのファイルを作成します";
        m.push_back(pl);
    }
    // "&&" stands for a literal ampersand: the caption reads "Name & Type", with N as its
    // mnemonic.
    m.push_back(item("NameTypeMenu", "PatchListMenu", "&Name && Type", "Make PatchList file as listed Names && Types",
                     "", "名前とタイプ(&N)", "パッチリストを名前とエフェクトタイプの一覧として作成します"));
    m.push_back(item("WithParmsMenu", "PatchListMenu", "w/ &Parameters", "Make PatchList file with Parameter values",
                     "", "パラメーター付き(&P)", "パッチリストをパラメーター値付きで作成します"));
    m.push_back(item("AllMenu", "PatchListMenu", "&All", "Make PatchList file contained all informations", "",
                     "すべての情報(&A)", "メモも含めたパッチリストを作成します"));
    m.push_back(sep("FileMenu"));
    m.push_back(item("ExitMenu", "FileMenu", "E&xit", "Exit|Quit KLV-3500 Librarian/Editor", "Alt+Q", "終了(&X)",
                     "終了|KLV-3500 Librarian/Editorを終了します"));

    m.push_back(sub("EditMenu", "", "&Edit", "編集(&E)"));
    // One history per project: its edits, renames, moves, pastes, memos and learn table.
    m.push_back(item("UndoMenu", "EditMenu", "&Undo", "Undo|Undo the last change of this Project", "Ctrl+Z",
                     "元に戻す(&U)", "元に戻す|このプロジェクトの直前の変更を取り消します"));
    m.push_back(item("RedoMenu", "EditMenu", "&Redo", "Redo|Redo the change undone last", "Ctrl+Shift+Z",
                     "やり直し(&R)", "やり直し|取り消した変更をやり直します"));
    m.push_back(sep("EditMenu"));
    m.push_back(item("CopyMenu", "EditMenu", "&Copy", "Copy|Copy current Patch to CopyBuffer", "Ctrl+C", "コピー(&C)",
                     "コピー|現在のパッチをコピーバッファにコピーします"));
    m.push_back(item("PasteMenu", "EditMenu", "&Paste", "Paste|Paste the Patch in CopyBuffer to current Patch",
                     "Ctrl+V", "貼り付け(&P)", "貼り付け|パッチをコピーバッファから現在のパッチに貼り付けます"));
    m.push_back(sep("EditMenu"));
    // The Japanese caption is empty, so menuCaption keeps "SysEx &Bank" in both languages, while
    // the hint exists in Japanese only: menuHint returns an empty string for the English
    // interface.
    m.push_back(item("SysExBankMenu", "EditMenu", "SysEx &Bank", "", "Ctrl+B", "",
                     "SysEx Bank|現在のパッチをSysEx Bankファイルとして出力します"));
    m.push_back(sep("EditMenu"));
    m.push_back(item("CompareMenu", "EditMenu", "Co&mpare",
                     "Compare|Switch between the edited Patch and the Patch as it was when selected", "Ctrl+Shift+C",
                     "比較(&M)", "比較|編集中のパッチと選択した時のパッチを切り替えます"));

    m.push_back(sub("MidiMenu", "", "&MIDI"));
    // The table gives the IN and OUT submenus no rows of their own; they start out empty.
    m.push_back(sub("MidiInMenu", "MidiMenu", "MIDI &IN"));
    m.push_back(sub("MidiOutMenu", "MidiMenu", "MIDI &OUT"));
    m.push_back(sep("MidiMenu"));
    m.push_back(item("OnLineMenu", "MidiMenu", "On &Line", "", ""));
    // Only the submenu itself starts disabled; the sixteen channel rows below keep enabledAtStart
    // true.
    m.push_back(disabled(sub("ChanMenu", "MidiMenu", "&Channel")));
    for (int ch = 0; ch < 16; ++ch) {
        // Names and captions count from 1, tags from 0: ch = 9 gives "Chan10Menu" with caption
        // "10" and tag 9. Code that needs the zero-based channel can take the tag instead of
        // parsing the caption.
        MenuItemDef c = item("Chan" + std::to_string(ch + 1) + "Menu", "ChanMenu", std::to_string(ch + 1), "", "");
        c.radio = true;
        // Channel 1 alone starts checked, so the radio group begins with exactly one choice.
        c.checked = ch == 0;
        c.tag = ch;
        m.push_back(c);
    }
    m.push_back(disabled(item("BypMenu", "MidiMenu", "&Bypass", "", "")));
    m.push_back(sep("MidiMenu"));
    m.push_back(item("PCTableMenu", "MidiMenu", "&Learn Table", "", ""));
    m.push_back(item("KbdMenu", "MidiMenu", "Graphic &KBD", "Graphic KBD|Open the Graphic Keyboard", "Ctrl+K", "",
                     "Graphic KBD|グラフィックキーボードを開きます"));
    m.push_back(item("MonitorMenu", "MidiMenu", "MIDI &Monitor", "MIDI Monitor|Show every MIDI message in and out", "",
                     "", "MIDI Monitor|送受信するすべてのMIDIメッセージを表示します"));
    m.push_back(sep("MidiMenu"));
    // Upload is the receiving side and Download the sending one, as in UploadBtnClick and
    // DownloadBtnClick: the names take the unit's point of view, the captions the user's.
    m.push_back(disabled(item("UploadMenu", "MidiMenu", "&Receive All", "", "")));
    m.push_back(disabled(item("DownloadMenu", "MidiMenu", "&Send All", "", "")));

    m.push_back(sub("FavorMenu", "", "M&yFavorite", "お気に入り(&Y)"));
    m.push_back(item("AddFavorMenu", "FavorMenu", "&Add to MyFavorite", "Add current Patch to MyFavorite", "Ctrl+A",
                     "お気に入りに追加(&A)", "お気に入りに追加|現在のパッチをお気に入りに追加します"));

    // RebuildWindowMenu counts on exactly five rows in this submenu, the separator included, and
    // removes whatever follows them. A row added or dropped here needs the same change to its
    // start index; otherwise it would delete a fixed item or leave an old window entry behind.
    m.push_back(sub("WindowMenu", "", "&Window"));
    // EditorMenu brings the main window itself to the front; the control panel is that window.
    m.push_back(item("EditorMenu", "WindowMenu", "&Control Panel", "Open the Control Panel", "Ctrl+E",
                     "コントロールパネル(&E)", "コントロールパネルを開きます"));
    m.push_back(item("MemoMenu", "WindowMenu", "&Memo", "Open the Memo Window", "Ctrl+M", "メモ(&M)",
                     "メモウインドウを開きます"));
    m.push_back(sep("WindowMenu"));
    m.push_back(item("NextWindowMenu", "WindowMenu", "&Next Window", "Switch to next window", "Ctrl+Tab",
                     "次のウインドウへ移動(&N)", "次のウインドウへ移動します"));
    m.push_back(item("PrevWindowMenu", "WindowMenu", "&Previous Window", "Switch to previous window",
                     "Ctrl+Shift+Tab", "前のウインドウへ移動(&P)", "前のウインドウへ移動します"));

    m.push_back(sub("HelpMenu", "", "&Help", "ヘルプ(&H)"));
    m.push_back(item("AboutMenu", "HelpMenu", "&About...", "SHow Version Information", "", "バージョン情報(&A)",
                     "KLV-3500 Librarian/Editorのバージョン情報を表示します"));
    m.push_back(sep("HelpMenu"));
    // Differs by one letter from OnLineMenu in the MIDI menu. Both names are keys, so they must
    // stay distinct.
    m.push_back(item("OnLineHMenu", "HelpMenu", "OnLine &Help", "Open the Online Help File", "",
                     "オンラインヘルプ(&H)", "オンラインヘルプファイルを開きます"));
    m.push_back(sep("HelpMenu"));
    // The link texts take the place of the hints, the Japanese one as the last argument. If that
    // one is empty, menuHint falls back to the English link; the empty caption before it keeps the
    // English caption.
    m.push_back(item("OHomeMenu", "HelpMenu", "&ORVO Home Page", links.homeEn, "", "", links.homeJa));
    m.push_back(item("KLVXPageMenu", "HelpMenu", "&Download Home Page", links.downloadEn, "", "", links.downloadJa));
    return m;
}

// Returns a reference into the row, not a copy: the row must outlive its use, so don't pass a
// temporary and keep the result.
const std::string& menuCaption(const MenuItemDef& item, bool japaneseUI) {
    return (japaneseUI && !item.captionJa.empty()) ? item.captionJa : item.captionEn;
}

// Falls back separately from the caption, so a row can show an English caption with a Japanese
// hint, as SysExBankMenu does.
const std::string& menuHint(const MenuItemDef& item, bool japaneseUI) {
    return (japaneseUI && !item.hintJa.empty()) ? item.hintJa : item.hintEn;
}

} // namespace klv
