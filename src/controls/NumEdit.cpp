// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NumEdit.h"

#include "controls/MenuKeys.h"
#include "controls/NumEditLogic.h"
#include "controls/StepInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWheelEvent>

#include <array>

namespace klv {

namespace {

// An arrowhead cursor: filled or outlined, pointing up or down.
QCursor drawArrowCursor(bool up, bool filled) {
    constexpr int size = 16;
    const qreal dpr = qMax<qreal>(1.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    // Allocated in physical pixels and then tagged with the ratio, so the drawing below keeps to
    // 16 by 16 units: at a ratio of 2 the pixmap is 32 by 32.
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap becomes a cursor.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath tri;
        if (up) {
            tri.moveTo(8, 2);
            tri.lineTo(14.5, 12);
            tri.lineTo(1.5, 12);
        } else {
            tri.moveTo(8, 14);
            tri.lineTo(14.5, 4);
            tri.lineTo(1.5, 4);
        }
        tri.closeSubpath();
        if (filled) {
            p.fillPath(tri, Qt::white);
            p.strokePath(tri, QPen(Qt::black, 1.2));
        } else {
            // The narrower white line over the black one leaves a dark edge of (3.2 - 1.4) / 2 =
            // 0.9 on either side, visible on light and dark backgrounds.
            p.strokePath(tri, QPen(Qt::black, 3.2));
            p.strokePath(tri, QPen(Qt::white, 1.4));
        }
    }
    return QCursor(pm, 8, 8);
}

} // namespace

const QCursor& TNumEdit::spinCursor(CursorNumber n) {
    // Built at the first call, as pixmaps need a running application. The order must follow
    // CursorNumber, which counts from 1.
    static const std::array<QCursor, 4> cursors = {drawArrowCursor(true, true), drawArrowCursor(true, false),
                                                   drawArrowCursor(false, true), drawArrowCursor(false, false)};
    return cursors[static_cast<std::size_t>(n - 1)];
}

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    MenuKeysFirst::install(this); // its editing keys are its own; Save, Compare... reach the menus
    // Reads the position back, since a platform may refuse to move the pointer; holdPointer relies
    // on the answer.
    WarpPointer = [this](const QPoint& global) {
        QScreen* s = screen();
        QCursor::setPos(s, global);
        return QCursor::pos(s) == global;
    };
}

void TNumEdit::rewriteText() {
    setText(OnSetText ? OnSetText(value_) : QString::number(value_));
    setCursorPosition(text().length());
}

// Typing, stepping, dragging and the limits all change the value through here. An unchanged value
// still has its text rewritten: at a maximum of 100 with the value at 100, a typed 250 is clamped
// to 100 and the field shows 100 again, without OnChanged.
void TNumEdit::SetValue(int n) {
    n = numedit::clamp(n, min_, max_);
    if (n == value_) {
        rewriteText();
        return;
    }
    // Stored before the rewrite, which formats the text from it.
    value_ = n;
    rewriteText();
    if (OnChanged) OnChanged(this);
}

void TNumEdit::SetMax(int m) {
    // The limit is stored first so that SetValue clamps against it: lowering the maximum from 100
    // to 50 with the value at 80 gives 50 and calls OnChanged.
    max_ = m;
    if (m < value_) SetValue(m);
}

void TNumEdit::SetMin(int m) {
    min_ = m;
    if (value_ < m) SetValue(m);
}

// Returns a type wider than int, so the caller can clamp the number to the limits before narrowing
// it.
long long TNumEdit::parsedText() const {
    if (OnTextToVal) return numedit::clampReal(OnTextToVal(text()), INT_MIN, INT_MAX);
    return numedit::parseDecimal(text().toStdString());
}

void TNumEdit::decide() {
    if (OnDecided) OnDecided(this);
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shown text that was not typed stays as it is: some texts read back one table step away.
        commitText();
        decide();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_Up: // the arrows step like the selectors and the fader
        step(1);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        step(-1);
        return;
    case Qt::Key_Escape:
        rewriteText();
        return;
    default:
        break;
    }
    const QString t = e->text();
    if (t == QStringLiteral("!") || t == QStringLiteral("\"") || t == QStringLiteral("\r") ||
        t == QStringLiteral("\x1b"))
        return;
    QLineEdit::keyPressEvent(e);
}

// Added in long long, so a step from the largest int is clamped instead of overflowing.
void TNumEdit::step(int by) { SetValue(numedit::clamp(static_cast<long long>(value_) + by, min_, max_)); }

void TNumEdit::wheelEvent(QWheelEvent* e) {
    if (!isEnabled() || isReadOnly()) {
        QLineEdit::wheelEvent(e);
        return;
    }
    const int steps = wheelSteps(wheelRest_, e->angleDelta().y());
    // Single steps, so OnChanged runs for each one that changes the value and stays quiet once a
    // limit is reached.
    for (int i = 0; i < std::abs(steps); ++i) step(steps > 0 ? 1 : -1);
}

void TNumEdit::takeText() { SetValue(numedit::clamp(parsedText(), min_, max_)); }

void TNumEdit::commitText() {
    // Every write of the text (SetValue, Escape) clears the flag; typing, pasting or cutting sets it.
    if (isModified()) takeText();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
    // Leaving the field takes over typed text but does not call OnDecided; Enter does both.
    commitText();
    QLineEdit::focusOutEvent(e);
}

// Puts the pointer at a fixed spot in the spin zone. The reference row follows only when that
// worked, so the move event caused by the jump itself matches it and is ignored in mouseMoveEvent.
void TNumEdit::holdPointer(int row) {
    const QPoint local(numedit::holdColumn(width()), row);
    // Where the pointer cannot be placed, the drag measures from where it is.
    if (WarpPointer && WarpPointer(mapToGlobal(local))) referenceRow_ = row;
}

void TNumEdit::spinPress(const QPoint& pos) {
    const bool upper = numedit::inUpperHalf(pos.y(), height());
    setCursor(spinCursor(upper ? crInc : crDec));
    // Set before the hold, so a failed jump leaves the drag measuring from the row that was
    // pressed.
    referenceRow_ = pos.y();
    holdPointer(numedit::holdRow(upper, height()));
    dragging_ = true;
    moved_ = false;
    spinPress_ = true;
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QLineEdit::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (numedit::inSpinZone(pos.x(), width())) {
        spinPress(pos);
        return; // no caret placement or selection from a spin press
    }
    dragging_ = moved_ = spinPress_ = false;
    QLineEdit::mousePressEvent(e);
}

void TNumEdit::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (!dragging_) {
        setHoverCursor(pos);
        QLineEdit::mouseMoveEvent(e);
        return;
    }
    const int y = pos.y();
    if (y == referenceRow_) return;
    const int s = y < referenceRow_ ? -1 : +1;
    setCursor(spinCursor(s < 0 ? crInc : crDec));
    // Rows grow downwards, so moving up raises the value: from reference row 10 to row 7 adds 3.
    SetValue(numedit::clamp(static_cast<long long>(value_) + referenceRow_ - y, min_, max_));
    referenceRow_ = y;
    // Brings the pointer back beside the middle after each move, so a long drag does not run into
    // the screen's edge. At a height of 20 an upward move holds it at row 9.
    holdPointer(height() / 2 + s);
    moved_ = true;
}

// Judges by the reference row left by the press, not by where the button was released.
void TNumEdit::stepByClick() { step(referenceRow_ < height() / 2 ? 1 : -1); }

void TNumEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLineEdit::mouseReleaseEvent(e);
        return;
    }
    const bool swallow = swallowRelease_;
    // Consumed by the next left release, whatever that release turns out to be.
    swallowRelease_ = false;
    const bool wasDragging = dragging_;
    // A click is a press and a release inside the control; a drag whose
    // pointer was held stays inside.
    const bool inside = rect().contains(e->position().toPoint()) || (wasDragging && moved_);
    if (!swallow && inside && isEnabled()) {
        if (wasDragging) {
            // A drag has already changed the value move by move, so only a still press steps here,
            // before OnDecided is told.
            if (!moved_) stepByClick();
            decide();
        } else if (OnClick) {
            OnClick(this);
        }
    }
    dragging_ = false;
    setHoverCursor(e->position().toPoint());
    // The base class never saw a spin press, so it is not given the release either.
    if (!wasDragging) QLineEdit::mouseReleaseEvent(e);
}

void TNumEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QLineEdit::mouseDoubleClickEvent(e);
        return;
    }
    // The second press of a double click is a press like the first.
    const QPoint pos = e->position().toPoint();
    if (numedit::inSpinZone(pos.x(), width())) {
        spinPress(pos);
        if (!moved_) {
            // Steps on the press itself; the swallowed release then does not step a second time. A
            // double click thus gives two steps, one from the first release and one from here.
            stepByClick();
            setCursorPosition(text().length());
        }
        swallowRelease_ = true;
        return;
    }
    dragging_ = moved_ = spinPress_ = false;
    QLineEdit::mouseDoubleClickEvent(e);
    if (OnDblClick) OnDblClick(this);
    // Keeps the release that ends the double click from also calling OnClick.
    swallowRelease_ = true;
}

void TNumEdit::setHoverCursor(const QPoint& pos) {
    // The bounds check matters while a button is held, when moves outside the control still
    // arrive.
    if (!numedit::inSpinZone(pos.x(), width()) || !rect().contains(pos)) setCursor(Qt::IBeamCursor);
    else setCursor(spinCursor(numedit::inUpperHalf(pos.y(), height()) ? crIncP : crDecP));
}

} // namespace klv
