// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FlatMenuBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace klv {

TFlatMenuBar::TFlatMenuBar(QWidget* parent) : QMenuBar(parent) {}

void TFlatMenuBar::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().window());
    for (QAction* action : actions()) {
        const QRect r = actionGeometry(action);
        // Titles the bar has no room for are in its overflow button, which draws itself.
        if (!action->isVisible() || !r.isValid() || !e->rect().intersects(r)) continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        const bool enabled = option.state & QStyle::State_Enabled;
        const bool lit = enabled && (option.state & (QStyle::State_Selected | QStyle::State_Sunken));
        if (lit) p.fillRect(r, palette().highlight());
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                                           : Qt::TextHideMnemonic;
        // A title stands a pixel above the middle and drops to it when lit, as it always has.
        style()->drawItemText(&p, lit ? r : r.translated(0, -1), Qt::AlignCenter | Qt::TextSingleLine | mnemonic,
                              palette(), enabled, option.text, lit ? QPalette::HighlightedText : QPalette::ButtonText);
    }
}

} // namespace klv
