// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Theme.h"

#include <QWidget>

namespace klv::theme {

// Changes a copy of the widget's palette and sets it back once; a role listed twice keeps its last
// colour.
void setColours(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette pal = w->palette();
    for (const auto& [role, colour] : colours) pal.setColor(role, colour);
    w->setPalette(pal);
}

} // namespace klv::theme
