// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"

#include "look/UiText.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace klv {

// Walks the menu table once, from top to bottom, and makes a menu, an action or a separator for
// each row. Each submenu is stored by name as it is made, and later rows find their parent there,
// so a submenu's row has to stand before the rows inside it; a row whose parent is not found lands
// on the bar itself.
void MainMenu::build(QMenuBar* bar, const std::vector<MenuItemDef>& table, bool japaneseUI) {
    channels_ = new QActionGroup(bar);
    channels_->setExclusive(true);
    for (const MenuItemDef& s : table) {
        QMenu* parentMenu = s.parent.empty() ? nullptr : menus_.value(qs(s.parent));
        const QString caption = qs(menuCaption(s, japaneseUI));
        QAction* a = nullptr;
        switch (s.kind) {
        case MenuKind::Separator:
            if (parentMenu) parentMenu->addSeparator();
            // A separator gets no name, hint or shortcut; a is still null here, so the steps below
            // must not run.
            continue;
        case MenuKind::Submenu: {
            QMenu* m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(qs(s.name));
            menus_.insert(qs(s.name), m);
            a = m->menuAction();
            break;
        }
        case MenuKind::Item:
            a = parentMenu ? parentMenu->addAction(caption) : bar->addAction(caption);
            break;
        }
        a->setObjectName(qs(s.name));
        const QString hint = qs(longHint(menuHint(s, japaneseUI)));
        if (!hint.isEmpty()) a->setStatusTip(hint);
        if (!s.shortcut.empty()) {
            a->setShortcut(QKeySequence(qs(s.shortcut)));
            // Every window of the program takes the menu's shortcuts.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        a->setEnabled(s.enabledAtStart);
        if (s.radio) {
            a->setCheckable(true);
            a->setChecked(s.checked);
            a->setData(s.tag);
            // The group is exclusive: checking one radio item unchecks the one before.
            channels_->addAction(a);
        }
        actions_.insert(qs(s.name), a);
    }
}

} // namespace klv
