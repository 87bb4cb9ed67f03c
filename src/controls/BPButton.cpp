// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BPButton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace klv {

// Paints a button from up to four pixmaps and a caption, and reports clicks and hovering through
// OnClick, OnEnter and OnLeave. The setters and mouse handlers only change state and ask for a
// repaint; the face and caption colour are worked out from that state when painting. A left press
// starts tracking_, during which moves change pressed_ alone and hover_ stays as it was. The
// release ends tracking, settles hover_ from the pointer's position and only then calls OnClick.
TBPButton::TBPButton(QWidget* parent) : QWidget(parent) {
    resize(22, 23);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void TBPButton::SetUpGlyph(const QPixmap& pm) {
    up_ = pm;
    update();
}

void TBPButton::SetDwGlyph(const QPixmap& pm) {
    down_ = pm;
    update();
}

void TBPButton::SetDiGlyph(const QPixmap& pm) {
    dis_ = pm;
    update();
}

void TBPButton::SetLiGlyph(const QPixmap& pm) {
    lit_ = pm;
    update();
}

void TBPButton::SetHilite(bool on) {
    if (on == hilite_) return;
    hilite_ = on;
    update();
}

void TBPButton::SetCaption(const QString& c) {
    caption_ = c;
    update();
}

TBPButton::Face TBPButton::currentFace() const {
    if (!isEnabled()) return Face::Disabled;
    // The down face wins over the lit one, but needs hover_ too; a press without it shows the lit
    // or up face.
    if (pressed_ && hover_) return Face::Down;
    if (hilite_) return Face::Lit;
    return Face::Up;
}

QColor TBPButton::currentCaptionColor() const {
    if (!isEnabled()) return DisColor;
    // Hovering outranks the highlight here, unlike in currentFace: a lit button under the pointer
    // keeps its lit glyph with a PointColor caption.
    if (hover_) return PointColor;
    if (hilite_) return LitColor;
    return FontColor;
}

const QPixmap& TBPButton::faceGlyph() const {
    switch (currentFace()) {
    case Face::Disabled: return dis_.isNull() ? up_ : dis_;
    case Face::Down: return down_.isNull() ? up_ : down_;
    case Face::Lit: return lit_.isNull() ? up_ : lit_;
    case Face::Up: break;
    }
    return up_;
}

void TBPButton::paintEvent(QPaintEvent*) {
    ++paintCount_;
    // A press is dropped once the button is painted disabled, so enabling it again before the
    // release gives no click.
    if (!isEnabled()) pressed_ = tracking_ = false;
    QPainter p(this);
    const QPixmap& glyph = faceGlyph();
    if (!glyph.isNull()) p.drawPixmap(0, 0, glyph);
    p.setFont(font());
    p.setPen(currentCaptionColor());
    const QFontMetrics fm(font());
    const int shift = pressed_ ? 1 : 0;
    // A 10 pixel caption on a 22 pixel button starts at (22 - 10) / 2 + 1 = 7, or at 8 while
    // pressed.
    const int left = (width() - fm.horizontalAdvance(caption_)) / 2 + 1 + shift;
    const int top = (height() - fm.height()) / 2 + 1 + shift;
    // drawText takes the baseline, so the ascent is added to the top.
    p.drawText(left, top + fm.ascent(), caption_);
}

void TBPButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && isEnabled()) {
        if (!pressed_) {
            pressed_ = true;
            update();
        }
        tracking_ = true;
    }
    QWidget::mousePressEvent(e);
}

void TBPButton::mouseMoveEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    if (tracking_) {
        // The pointer is captured while pressed: the down face shows only over
        // the button, and the button stays pointed at until the release.
        if (pressed_ != inside) {
            pressed_ = inside;
            update();
        }
    } else if (!hover_) {
        updateTracking(inside);
    }
    QWidget::mouseMoveEvent(e);
}

void TBPButton::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    // Worked out before the flags are cleared below. Releasing any button ends the press, but only
    // the left one inside the button clicks.
    const bool click = tracking_ && e->button() == Qt::LeftButton && inside && isEnabled();
    if (tracking_) {
        tracking_ = pressed_ = hover_ = false;
        // Calls OnEnter again after a release inside, and OnLeave after one outside, which makes
        // up for the leave that leaveEvent held back.
        updateTracking(inside);
        update();
    }
    QWidget::mouseReleaseEvent(e);
    if (click && OnClick) OnClick(this);
}

void TBPButton::enterEvent(QEnterEvent* e) {
    mouseEnter();
    QWidget::enterEvent(e);
}

void TBPButton::leaveEvent(QEvent* e) {
    if (!tracking_) mouseLeave();
    QWidget::leaveEvent(e);
}

void TBPButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        // Has no effect on disabling. On enabling it brings hover_ up to date, since enters and
        // leaves are ignored while disabled.
        updateTracking(underMouse());
        update();
    } else if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(e);
}

void TBPButton::updateTracking(bool pointerInside) {
    // Exactly one of OnEnter and OnLeave, whatever the hover state was.
    if (!isEnabled()) return;
    hover_ = pointerInside;
    update();
    if (pointerInside && OnEnter) OnEnter(this);
    if (!pointerInside && OnLeave) OnLeave(this);
}

void TBPButton::mouseEnter() {
    // Unlike updateTracking, reports only a real change, so a repeated enter calls nothing.
    if (!isEnabled() || hover_) return;
    hover_ = true;
    update();
    if (OnEnter) OnEnter(this);
}

void TBPButton::mouseLeave() {
    if (!isEnabled() || !hover_) return;
    hover_ = false;
    update();
    if (OnLeave) OnLeave(this);
}

} // namespace klv
