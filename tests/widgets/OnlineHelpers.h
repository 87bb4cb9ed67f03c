// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the on-line tests share: the built-in unit's state, a fast way on
// line, Abort at a given step, and the event loop run as the application runs it.

#include "app/MainWin.h"
#include "emulator/Klv3500.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceMessages.h"
#include "midi/ProgressWin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace online {

inline void withUnits(klv::TMainWin& m, const std::function<void(klv::emu::Bus&)>& f) { m.Builtin->withBus(f); }

// A copy of unit i as it is now.
inline klv::emu::Klv3500 unit(klv::TMainWin& m, int i = 0) {
    klv::emu::Klv3500 copy;
    withUnits(m, [&](klv::emu::Bus& b) { copy = b.units.at(static_cast<std::size_t>(i)); });
    return copy;
}

// The messages unit i took in, of one command.
inline std::vector<klv::msg::Bytes> received(klv::TMainWin& m, std::uint8_t command, int i = 0) {
    std::vector<klv::msg::Bytes> r;
    for (const auto& b : unit(m, i).received)
        if (b.size() > 4 && b[0] == 0xF0 && b[1] == 0x52 && b[4] == command) r.push_back(b);
    return r;
}

inline void clearLogs(klv::TMainWin& m) {
    withUnits(m, [](klv::emu::Bus& b) {
        for (auto& u : b.units) u.received.clear();
    });
}

// A unit on every channel answers at once, so the search takes no time-outs;
// the first, on channel 1, is the device. True when on line with it.
inline bool goOnLineFast(klv::TMainWin& m) {
    withUnits(m, [](klv::emu::Bus& b) {
        b.units.clear();
        for (int ch = 0; ch < 16; ++ch) b.units.emplace_back(ch);
    });
    const bool ok = m.GoOnLine() && m.DeviceChannel == 0;
    clearLogs(m);
    return ok;
}

// Presses Abort `delayMs` after the progress text first reads `when` (whatever
// it reads by then, as a user's click a moment later lands), running `first`
// when the text is first seen. The text is looked at on every event the
// application handles, so Abort can land in the middle of a step as a user's
// click can.
class AbortWhen : public QObject {
public:
    AbortWhen(klv::TProgressWin* w, QString when, int delayMs = 0, std::function<void()> first = {})
        : w_(w), when_(std::move(when)), delayMs_(delayMs), first_(std::move(first)) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AbortWhen() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        look();
        return false;
    }

private:
    void look() {
        if (done_ || looking_ || w_->Aborted) return;
        if (!seen_.isValid() && w_->text() != when_) return;
        looking_ = true;
        if (!seen_.isValid()) {
            seen_.start();
            if (first_) first_();
        }
        if (seen_.elapsed() >= delayMs_) {
            done_ = true; // once: the same step of a later transfer goes on
            w_->Abortbtn->click();
        }
        looking_ = false;
    }

    bool looking_ = false;
    bool done_ = false;
    klv::TProgressWin* w_;
    QString when_;
    int delayMs_;
    std::function<void()> first_;
    QElapsedTimer seen_;
    QTimer timer_;
};

// Runs the event loop the way the application does, sleeping when idle (the
// idle tick runs only then; QTest::qWait never lets the loop sleep).
inline void runIdle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline bool runIdleUntil(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) runIdle(10);
    return done();
}

} // namespace online
