#pragma once
// The main window's menu tree as data: names, captions, hints and shortcuts in
// both languages. The window builds its menus from this table.

#include "app/HelpLinks.h"

#include <string>
#include <vector>

namespace klv {

enum class MenuKind { Item, Submenu, Separator };

struct MenuItemDef {
    std::string name;   // "NewMenu"; empty for separators
    std::string parent; // the containing submenu's name; empty for the menu bar
    MenuKind kind = MenuKind::Item;
    std::string captionEn;
    std::string hintEn;
    std::string shortcut; // as "Ctrl+N"; empty for none
    std::string captionJa; // empty: the English caption stays
    std::string hintJa;    // empty: the English hint stays
    bool enabledAtStart = true;
    bool radio = false; // member of the channel radio group
    bool checked = false;
    int tag = 0;
};

std::vector<MenuItemDef> mainMenuTable(const HelpLinks& links);

const std::string& menuCaption(const MenuItemDef& item, bool japaneseUI);
const std::string& menuHint(const MenuItemDef& item, bool japaneseUI);

// The part of a hint shown in the status bar: what follows the first "|", or
// the whole hint when it has none.
std::string longHint(const std::string& hint);

// The part shown as a tool tip: what precedes the first "|", or the whole hint.
std::string shortHint(const std::string& hint);

} // namespace klv
