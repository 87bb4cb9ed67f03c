// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waits of the search and the transfers: the event loop runs, sleeping
// while nothing happens, until the awaited condition holds, the user stops
// the wait, or the time limit passes.

#include <functional>

class QEventLoop;

namespace klv {

// Runs events until `done` holds (true), or `stopped` holds or `timeoutMs`
// (-1: none) passes (false). Both are looked at after every event handled,
// so what this thread does to make them hold needs not wake the wait (a
// wake-up would cost a round through the kernel for every answer of a
// transfer); another thread wakes it with current->wakeUp(). `current`
// points at the wait's loop meanwhile (and tells that a wait runs).
// `pollMs` > 0 also looks at `stopped` that often, for a stop that no event
// brings (a signal handler's flag).
bool waitWithEvents(const std::function<bool()>& done, const std::function<bool()>& stopped, int timeoutMs,
                    QEventLoop*& current, int pollMs = 0);

} // namespace klv
