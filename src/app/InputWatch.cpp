// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InputWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace klv {

// Installed on the application object, the filter sees events before their receivers do. Mouse and
// key events first update the held state; presses, wheel turns and plain keys then go through
// areaInput() to the area's callback. A true answer from it ends the event here, the rest passes
// on.
InputWatch::InputWatch(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

void InputWatch::watchArea(QWidget* area, std::function<bool(QWidget* target, Input input)> onInput) {
    area_ = area;
    onInput_ = std::move(onInput);
}

bool InputWatch::inArea(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    // area_ turns null when its widget is destroyed, and nothing matches from then on.
    // isAncestorOf() stops at window borders, so a dialog opened from the area is outside it.
    return w && area_ && (w == area_ || area_->isAncestorOf(w));
}

bool InputWatch::areaInput(QObject* watched, Input input) const {
    // inArea() must come before the cast: it proves that the object is a widget.
    return onInput_ && inArea(watched) && onInput_(static_cast<QWidget*>(watched), input);
}

bool InputWatch::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // The buttons still down after this event; a press seen again by the
        // parents it propagates to says the same.
        const bool wasHeld = pointerHeld_;
        // With left and right down, releasing left still leaves this true.
        pointerHeld_ = static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
        if (e->type() == QEvent::MouseButtonPress && !wasHeld && OnPress) OnPress();
        // The second press of a double click arrives as MouseButtonDblClick: it reaches the area's
        // callback but not OnPress.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) break;
        if (areaInput(watched, Input::Press)) return true;
        break;
    }
    case QEvent::Wheel:
        if (areaInput(watched, Input::Wheel)) return true;
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // A single tap never counts as held; the first repeat does.
        if (k->isAutoRepeat()) keyHeld_ = true;
        // Shift is left out: Shift+A is input, Ctrl+A a shortcut.
        const bool shortcut = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool passive = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Shift ||
                             k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta;
        if (!shortcut && !passive && areaInput(watched, Input::Key)) return true;
        break;
    }
    case QEvent::KeyRelease:
        // Repeats can come as release and press pairs, so only a release not marked as a repeat
        // ends the hold.
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) keyHeld_ = false;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace klv
