// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls OnIdle when the application has nothing else to do, no more often
// than Interval allows: each time the GUI thread is about to sleep, and woken
// once the interval has run out so that a waiting tick is not missed.

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

namespace klv {

class TOnIdleHandler : public QObject {
    Q_OBJECT
public:
    explicit TOnIdleHandler(QObject* parent = nullptr);

    unsigned Interval = 0; // ms between two calls at least
    bool Done = false;     // kept for its users; the event loop decides when to sleep
    // While set, the thread sleeps with no tick pending (a wait whose every
    // tick would do nothing must not be woken for it).
    bool Suspended = false;
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void SetOnIdle(std::function<void(QObject* sender, unsigned timelag)> handler);

    // One idle moment: calls OnIdle when Interval has passed since the last call.
    void MessageHandler();

private:
    void hook();

    bool visible_ = false;
    std::function<void(QObject*, unsigned)> onIdle_;
    QElapsedTimer lastTick_;
    QTimer* wake_;
    QMetaObject::Connection hooked_;
};

} // namespace klv
