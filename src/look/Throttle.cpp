// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Throttle.h"

namespace klv {

// Requests run at once or through the single-shot timer; both ways end in run(), which restarts
// the clock.
Throttle::Throttle(int intervalMs, std::function<void()> apply, QObject* parent)
    : QObject(parent), intervalMs_(intervalMs), apply_(std::move(apply)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Throttle::run);
}

void Throttle::request() {
    if (timer_.isActive()) return; // taken by the run already waiting
    // No run yet counts as a full interval, so the first request runs at once.
    const qint64 since = ranAt_.isValid() ? ranAt_.elapsed() : intervalMs_;
    if (since >= intervalMs_) run();
    else timer_.start(static_cast<int>(intervalMs_ - since));
}

void Throttle::flush() {
    if (timer_.isActive()) run();
}

void Throttle::run() {
    // After flush(), a timer left running would apply again.
    timer_.stop();
    ranAt_.start();
    apply_();
}

} // namespace klv
