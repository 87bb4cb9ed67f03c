// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/EventWait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace klv {

bool waitWithEvents(const std::function<bool()>& done, const std::function<bool()>& stopped, int timeoutMs,
                    QEventLoop*& current, int pollMs) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QEventLoop* outer = current;
    current = &loop;
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { timedOut = true; });
    if (timeoutMs >= 0) limit.start(timeoutMs);
    QTimer poll;
    if (pollMs > 0) {
        // Its timeout is an event: the loop below looks at `stopped` after it.
        poll.start(pollMs);
    }
    // A dispatcher may send the posted events and then block within one call
    // (Qt's own Unix one does, glib's returns): an answer that made `done`
    // hold would then wait for some later event. Woken as it is about to
    // block, it returns at once; when nothing holds, it sleeps as before.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QMetaObject::Connection unblock;
    if (dispatcher)
        unblock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (done() || stopped() || timedOut) dispatcher->wakeUp();
        });
    bool ok = true;
    while (!done()) {
        if (stopped() || timedOut) {
            ok = false;
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(unblock);
    current = outer;
    return ok;
}

} // namespace klv
