// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu tree as data: names, captions, hints and shortcuts in
// both languages. The window builds its menus from this table.

#include "app/HelpLinks.h"
#include "look/Hints.h" // the hints are split by longHint and shortHint

#include <string>
#include <vector>

namespace klv {

enum class MenuKind { Item, Submenu, Separator };

struct MenuItemDef {
    std::string name{};   // "NewMenu"; empty for separators
    std::string parent{}; // the containing submenu's name; empty for the menu bar
    MenuKind kind = MenuKind::Item;
    std::string captionEn{};
    std::string hintEn{};
    std::string shortcut{}; // as "Ctrl+N"; empty for none
    std::string captionJa{}; // empty: the English caption stays
    std::string hintJa{};    // empty: the English hint stays
    bool enabledAtStart = true;
    bool radio = false; // member of the channel radio group
    bool checked = false;
    int tag = 0;
};

std::vector<MenuItemDef> mainMenuTable(const HelpLinks& links);

const std::string& menuCaption(const MenuItemDef& item, bool japaneseUI);
const std::string& menuHint(const MenuItemDef& item, bool japaneseUI);

} // namespace klv
