// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListCombo.h"

#include "controls/FocusFrame.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace klv {

namespace {

// Draws the closed box of a combo itself and leaves the open list to an item delegate, which asks
// the combo for its text colour and highlight switch at every paint. Pointer and keyboard movement
// in the list both end in the itemHovered signal.
constexpr int kItemHeight = 12;

// Items over the dotted backdrop, text at left + 2; the current one lit
// amber, unless the list draws every item alike.
class ListItemDelegate final : public QStyledItemDelegate {
public:
    // The combo is the delegate's parent as well as its source of settings, so the pointer stays
    // valid for the delegate's life.
    explicit ListItemDelegate(TListCombo* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool current =
            combo_->highlightsItems() && (option.state & (QStyle::State_Selected | QStyle::State_MouseOver));
        if (current) p->fillRect(option.rect, theme::kAmber);
        else p->fillRect(option.rect, artwork::backdropBrush());
        p->setFont(option.font);
        p->setPen(current ? theme::kBlack : combo_->textColor());
        const QFontMetrics fm(option.font);
        // Text drawn at a point stands on its baseline, so the ascent is added to keep the glyphs
        // below the row's top edge.
        p->drawText(option.rect.left() + 2, option.rect.top() + fm.ascent(), index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }

private:
    TListCombo* combo_;
};

} // namespace

TListCombo::TListCombo(QWidget* parent) : QComboBox(parent), textColor_(theme::kYellow) {
    setMaxVisibleItems(11);
    setFont(theme::uiFont(12));
    setItemDelegate(new ListItemDelegate(this));
    // Without tracking, the view would report entered rows only while a mouse button is held.
    view()->setMouseTracking(true);
    view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: black; border: 1px solid #785c00; }"));
    connect(view(), &QAbstractItemView::entered, this, [this](const QModelIndex& i) { Q_EMIT itemHovered(i.row()); });
    // The arrow keys move the highlight too, without the pointer.
    connect(this, &QComboBox::highlighted, this, [this](int i) {
        // The combo can highlight an item while its list is closed; only an open list may report
        // one.
        if (view()->isVisible()) Q_EMIT itemHovered(i);
    });
}

void TListCombo::setTextColor(const QColor& c) {
    if (c == textColor_) return;
    textColor_ = c;
    update();
}

void TListCombo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    p.fillRect(r, theme::kBlack);
    p.setPen(QColor(90, 90, 96));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(font());
    p.setPen(isEnabled() ? textColor_ : theme::kDisabledText);
    const QFontMetrics fm(font());
    // Keeps the text clear of the arrow: in a box 100 wide the text is cut to 82 pixels from x =
    // 3, and the arrow spans 88 to 96.
    p.drawText(QRect(r.left() + 3, r.top(), r.width() - 16, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(currentText(), Qt::ElideRight, r.width() - 18));
    // the drop arrow
    QPainterPath arrow;
    const qreal cx = r.right() - 7, cy = r.center().y() + 0.5;
    arrow.moveTo(cx - 4, cy - 2);
    arrow.lineTo(cx + 4, cy - 2);
    arrow.lineTo(cx, cy + 3);
    arrow.closeSubpath();
    p.fillPath(arrow, theme::kAmber);
    if (hasFocus()) drawFocusFrame(p, r);
}

} // namespace klv
