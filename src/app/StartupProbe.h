// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark: with KLV_STARTUP_PROBE set in the environment,
// the first time `window` is on screen and painted, the process writes one line
// "mapped <CLOCK_MONOTONIC ns> rss <kB>" to standard output and ends at once,
// writing nothing else (no favourites, no port choice). Without the variable
// it does nothing. The bare Qt window the benchmark compares with uses it too,
// so both are timed at the same point.

class QWidget;

namespace klv {

void armStartupProbe(QWidget* window);

} // namespace klv
