// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: flat, in its palette's colours (Window behind,
// ButtonText for the titles, Highlight behind the title under the pointer or
// open, with HighlightedText). Drawn here rather than through a style sheet,
// which would put every menu of the bar through the style-sheet machinery
// and cost the start-up its time and memory.

#include <QMenuBar>

namespace klv {

class TFlatMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit TFlatMenuBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace klv
