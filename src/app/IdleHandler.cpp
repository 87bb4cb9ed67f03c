// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/IdleHandler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace klv {

// Turns the event dispatcher's aboutToBlock signal into rate-limited callbacks. hook() connects it
// only while visible with a handler set, so nothing is connected here yet. MessageHandler() calls
// the handler or starts wake_, whose timeout has no slot: it just wakes the loop, which signals
// again before sleeping.
TOnIdleHandler::TOnIdleHandler(QObject* parent) : QObject(parent), wake_(new QTimer(this)) {
    wake_->setSingleShot(true);
    lastTick_.start();
    SetVisible(true);
}

void TOnIdleHandler::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    hook();
}

void TOnIdleHandler::SetOnIdle(std::function<void(QObject*, unsigned)> handler) {
    onIdle_ = std::move(handler);
    hook();
}

void TOnIdleHandler::hook() {
    // Dropped first, so that hooking again never leaves two connections.
    QObject::disconnect(hooked_);
    wake_->stop();
    if (!visible_ || !onIdle_) return;
    auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dispatcher) return;
    hooked_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TOnIdleHandler::MessageHandler);
}

void TOnIdleHandler::MessageHandler() {
    if (Suspended) {
        wake_->stop();
        return;
    }
    const qint64 lag = lastTick_.elapsed();
    // With Interval 50 and a lag of 20, wake_ is started for the remaining 30 ms.
    if (lag >= static_cast<qint64>(Interval)) {
        lastTick_.restart();
        if (onIdle_) onIdle_(this, static_cast<unsigned>(lag));
        return;
    }
    // Too early: sleep, but no longer than until the next tick is due.
    if (!wake_->isActive()) wake_->start(static_cast<int>(Interval - lag));
}

} // namespace klv
