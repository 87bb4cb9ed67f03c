#include "midi/EventWait.h"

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
    bool ok = true;
    while (!done()) {
        if (stopped() || timedOut) {
            ok = false;
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    current = outer;
    return ok;
}

} // namespace klv
