// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/TapPanel.h"

#include "controls/ListCombo.h"
#include "effects/EditorForm.h"
#include "look/Theme.h"

#include <QPainter>

#include <algorithm>

namespace klv {

// Fills a drop-down with item names and keeps one item's fields visible on a form, hiding those of
// the other items. A user's choice arrives through the combo's activated signal at select, which
// stores the index, switches the fields, reloads the form and calls the repaint callback. A
// separate function paints the tap marks. The form's fields must exist before the selector is
// built, as the constructor already hides some of them.
TTapSelector::TTapSelector(TEditorForm& form, QWidget* panel, const QRect& place,
                           const std::vector<const char*>& items, ItemBytes itemBytes, std::function<void()> changed)
    : QObject(&form), form_(form), combo_(new TListCombo(panel)), itemBytes_(std::move(itemBytes)),
      changed_(std::move(changed)), count_(static_cast<int>(items.size())) {
    combo_->setObjectName(QStringLiteral("TapSel"));
    combo_->setGeometry(place);
    for (const char* item : items) combo_->addItem(QString::fromUtf8(item));
    combo_->setCurrentIndex(0);
    // activated fires for a user's choice and not for setCurrentIndex, so select can set the
    // combo's index without calling itself again.
    connect(combo_, &QComboBox::activated, this, [this](int item) { select(item); });
    showFields();
}

void TTapSelector::select(int item) {
    // With ten items, 12 becomes 9; an empty list gives 0, as the upper bound is kept from falling
    // to -1.
    selected_ = std::clamp(item, 0, std::max(count_ - 1, 0));
    if (combo_->currentIndex() != selected_) combo_->setCurrentIndex(selected_);
    showFields();
    // The item's fields shown now bring its bytes into range (while the
    // panel is on screen, the edit buffer is this editor's patch).
    if (combo_->isVisible()) form_.Load();
    // Repainted even when the values are those of the item before: the highlight moves.
    if (changed_) changed_();
}

// A byte that no item lists belongs to the whole panel and counts as shown.
bool TTapSelector::shows(int byte) const {
    for (int i = 0; i < count_; ++i) {
        if (i == selected_) continue;
        const std::vector<int> bytes = itemBytes_(i);
        if (std::find(bytes.begin(), bytes.end(), byte) != bytes.end()) return false;
    }
    return true;
}

// Item byte lists should not overlap: for a shared byte the last item that lists it would decide
// the visibility.
void TTapSelector::showFields() {
    for (int i = 0; i < count_; ++i)
        for (int byte : itemBytes_(i))
            if (QWidget* field = form_.control(byte)) field->setVisible(i == selected_);
}

void drawTapMarks(QPainter& p, const std::vector<graph::TapMark>& marks, const QPixmap& normal,
                  const QPixmap& selected) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const graph::TapMark& m : marks) {
        p.setPen(QPen(m.selected ? theme::kAmber : theme::kAqua, 1));
        p.drawLine(m.x, m.base, m.x, m.tip);
        const QPixmap& dot = m.selected ? selected : normal;
        // The painter works in logical pixels: a sprite 18 pixels wide at ratio 2 counts as 9.
        // Drawn after the line, the dot covers its tip.
        const int size = qRound(dot.width() / dot.devicePixelRatio());
        const graph::Rect r = graph::tapDot(m, size);
        p.drawPixmap(r.left, r.top, dot);
    }
    p.restore();
}

} // namespace klv
