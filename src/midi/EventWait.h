#pragma once
// The waits of the search and the transfers: the event loop runs, sleeping
// while nothing happens, until the awaited condition holds, the user stops
// the wait, or the time limit passes.

#include <functional>

class QEventLoop;

namespace klv {

// Runs events until `done` holds (true), or `stopped` holds or `timeoutMs`
// (-1: none) passes (false). `current` points at the running loop meanwhile,
// so that whatever makes `done` or `stopped` hold can wake it with quit().
// `pollMs` > 0 also looks at `stopped` that often, for a stop that no event
// brings (a signal handler's flag).
bool waitWithEvents(const std::function<bool()>& done, const std::function<bool()>& stopped, int timeoutMs,
                    QEventLoop*& current, int pollMs = 0);

} // namespace klv
