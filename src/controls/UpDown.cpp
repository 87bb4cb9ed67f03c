// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/UpDown.h"

#include "look/Theme.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace klv {

namespace {

// Steps a bounded position by mouse and mirrors it as text in an optional edit field. A press
// steps once immediately, then a timer repeats the step until the button is released or the widget
// is disabled. Range changes, clicks and direct calls all end in SetPosition, which keeps the
// position in range and rewrites the field.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;

} // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    // The first timeout comes after the longer delay and shortens the interval for those that
    // follow.
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatIntervalMs);
        if (pressed_ != 0) Click(pressed_ > 0);
    });
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    // An inverted range collapses to min alone, since std::clamp requires its lower bound not to
    // exceed the upper.
    max_ = std::max(min, max);
    SetPosition(position_);
}

void TUpDown::SetPosition(int p) {
    position_ = std::clamp(p, min_, max_);
    showPosition();
}

void TUpDown::SetAssociate(QLineEdit* edit) {
    associate_ = edit;
    showPosition();
}

void TUpDown::showPosition() {
    if (associate_) associate_->setText(QString::number(position_));
}

void TUpDown::Click(bool up) {
    SetPosition(position_ + (up ? 1 : -1));
    if (OnClick) OnClick(this, up);
}

void TUpDown::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = e->position().y() < height() / 2.0 ? 1 : -1;
    update();
    Click(pressed_ > 0);
    repeat_.start(kRepeatDelayMs);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = 0;
    repeat_.stop();
    update();
}

void TUpDown::changeEvent(QEvent* e) {
    // Qt sends no mouse events to a disabled widget, so the release that normally ends the repeat
    // would never arrive.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = 0;
        repeat_.stop();
    }
    QWidget::changeEvent(e);
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = height() / 2.0;
    for (int i = 0; i < 2; ++i) {
        const bool up = i == 0;
        // The half-pixel inset puts the one-pixel outline on whole pixels: at height 20 the
        // buttons span 0.5 to 9.5 and 10.5 to 19.5.
        const QRectF r(0.5, up ? 0.5 : half + 0.5, width() - 1.0, half - 1.0);
        const bool down = pressed_ == (up ? 1 : -1);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, down ? QColor(18, 18, 20) : QColor(92, 95, 102));
        g.setColorAt(1, down ? QColor(48, 50, 54) : QColor(30, 31, 34));
        p.setPen(QPen(theme::kBezelDark, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 2, 2);
        QPainterPath arrow;
        const QPointF c = r.center();
        // A negative h flips the triangle, putting its tip above the centre.
        const qreal w = 3.5, h = up ? -2.0 : 2.0;
        arrow.moveTo(c.x() - w, c.y() - h);
        arrow.lineTo(c.x() + w, c.y() - h);
        arrow.lineTo(c.x(), c.y() + h);
        arrow.closeSubpath();
        p.fillPath(arrow, isEnabled() ? theme::kAmber : theme::kDisabledText);
    }
}

} // namespace klv
