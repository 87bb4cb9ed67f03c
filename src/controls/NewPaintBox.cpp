// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NewPaintBox.h"

#include "controls/FocusFrame.h"
#include "controls/StepInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace klv {

// Turns Qt's paint, pointer, wheel and key events into callbacks, each of which may be left unset.
// Tracking is on, so OnMouseMove also hears moves with no button held, and the widget is opaque,
// so OnPaint must cover the whole area. Keys and wheel count only once a step handler is set.
TNewPaintBox::TNewPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TNewPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (OnPaint) OnPaint(this, p);
    if (hasFocus()) drawFocusFrame(p, rect());
}

void TNewPaintBox::setOnStep(std::function<void(TNewPaintBox*, int)> onStep) {
    onStep_ = std::move(onStep);
    // An empty handler takes the box out of the focus order again.
    setFocusPolicy(onStep_ ? Qt::WheelFocus : Qt::NoFocus);
}

void TNewPaintBox::keyPressEvent(QKeyEvent* e) {
    const int step = e->key() == Qt::Key_Up ? 1 : e->key() == Qt::Key_Down ? -1 : 0;
    // Held modifiers also send the key to the base class, so Ctrl+Up remains free for others.
    if (!onStep_ || step == 0 || e->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    onStep_(this, step);
}

void TNewPaintBox::wheelEvent(QWheelEvent* e) {
    if (!onStep_) {
        QWidget::wheelEvent(e);
        return;
    }
    // The rest is kept between events, so small turns of a fine wheel add up; the handler still
    // gets single steps.
    const int steps = wheelSteps(wheelRest_, e->angleDelta().y());
    for (int i = 0; i < std::abs(steps); ++i) onStep_(this, steps > 0 ? 1 : -1);
}

void TNewPaintBox::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void TNewPaintBox::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

void TNewPaintBox::enterEvent(QEnterEvent* e) {
    // The flag drops a repeated enter, so OnEnter and OnLeave alternate.
    if (!inside_) {
        inside_ = true;
        if (OnEnter) OnEnter(this);
    }
    QWidget::enterEvent(e);
}

void TNewPaintBox::leaveEvent(QEvent* e) {
    if (inside_) {
        inside_ = false;
        if (OnLeave) OnLeave(this);
    }
    QWidget::leaveEvent(e);
}

void TNewPaintBox::mousePressEvent(QMouseEvent* e) {
    // Pressing another button disarms a click begun with the left one.
    clickArmed_ = e->button() == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(this, e);
}

void TNewPaintBox::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(this, e);
}

void TNewPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(this, e);
    const bool click = clickArmed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Disarmed before OnClick runs, so one press yields at most one click.
    clickArmed_ = false;
    if (click && OnClick) OnClick(this);
}

} // namespace klv
