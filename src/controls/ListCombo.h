// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editors' drop-down list: black with yellow text, items drawn over the
// backdrop tile, and a signal for the item highlighted (under the pointer or
// reached with the arrow keys) while the list is open (the editors show its
// help in the status bar). A list may draw every item alike, the one under
// the pointer too (the characters of the reverbs and of FINAL).

#include <QColor>
#include <QComboBox>

namespace klv {

class TListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TListCombo(QWidget* parent = nullptr);

    // The colour of the items' text (yellow unless a list says otherwise).
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& c);
    // Whether the current item of the open list is lit amber (the default).
    bool highlightsItems() const { return highlights_; }
    void setHighlightsItems(bool on) { highlights_ = on; }

Q_SIGNALS:
    void itemHovered(int index);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor textColor_;
    bool highlights_ = true;
};

} // namespace klv
