// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a frequent update to a pace the eye can follow: `apply` runs at once when it
// last ran at least `intervalMs` ago, else once when that interval is over,
// taking every request made meanwhile. A transfer steps every 30 ms; a repaint
// for each step costs more than the transfer itself (above all on X), for text
// no one reads that fast.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace klv {

class Throttle : public QObject {
public:
    // The pace of the progress text and of the rows a transfer fills: four a second.
    static constexpr int kDisplayIntervalMs = 250;

    Throttle(int intervalMs, std::function<void()> apply, QObject* parent = nullptr);

    void request();
    // Runs what waits at once (the last state is always shown).
    void flush();
    bool pending() const { return timer_.isActive(); }

private:
    void run();

    int intervalMs_;
    std::function<void()> apply_;
    QElapsedTimer ranAt_;
    QTimer timer_;
};

} // namespace klv
