// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the main window's menu bar from the menu table and finds its items by name.

#include "app/MenuTable.h"

#include <QHash>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace klv {

class MainMenu {
public:
    void build(QMenuBar* bar, const std::vector<MenuItemDef>& table, bool japaneseUI);

    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    QActionGroup* channelGroup() const { return channels_; }

private:
    QHash<QString, QAction*> actions_; // items and submenus alike
    QHash<QString, QMenu*> menus_;
    QActionGroup* channels_ = nullptr;
};

} // namespace klv
