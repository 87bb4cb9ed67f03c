// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a transfer's display off its critical path: a Throttle runs at
// once, then at most once an interval; the progress text follows one; the idle
// tick sleeps through a suspended stretch.

#include "OnlineHelpers.h"

#include "app/IdleHandler.h"
#include "look/Throttle.h"
#include "midi/EventWait.h"
#include "midi/ProgressWin.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace klv;

class PaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aThrottleRunsAtOnceThenOnceAnInterval() {
        int runs = 0;
        Throttle t(80, [&] { ++runs; });
        QElapsedTimer clock;
        clock.start();
        t.request();
        QCOMPARE(runs, 1); // the first at once
        for (int i = 0; i < 5; ++i) t.request();
        QCOMPARE(runs, 1);
        QVERIFY(t.pending());
        QVERIFY(online::runIdleUntil([&] { return runs == 2; }));
        QVERIFY2(clock.elapsed() >= 70, qPrintable(QString::number(clock.elapsed())));
        online::runIdle(120);
        QCOMPARE(runs, 2); // the five made one run
        t.request(); // the interval is over: at once
        QCOMPARE(runs, 3);
        t.request();
        QVERIFY(t.pending());
        t.flush(); // what waits runs now
        QCOMPARE(runs, 4);
        QVERIFY(!t.pending());
        t.flush(); // nothing waits: nothing runs
        QCOMPARE(runs, 4);
        online::runIdle(120);
        QCOMPARE(runs, 4);
    }

    void theProgressTextIsCurrentAtOnceAndShownAtThePace() {
        TProgressWin w;
        w.setText(QStringLiteral("one")); // not up: shown at once
        QCOMPARE(w.ProText->text(), QStringLiteral("one"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setText(QStringLiteral("two"));
        QCOMPARE(w.ProText->text(), QStringLiteral("two"));
        w.setText(QStringLiteral("three"));
        w.setText(QStringLiteral("four"));
        QCOMPARE(w.text(), QStringLiteral("four")); // what is under way, at once
        QCOMPARE(w.ProText->text(), QStringLiteral("two"));
        QVERIFY(online::runIdleUntil([&] { return w.ProText->text() == QStringLiteral("four"); }));
        w.setText(QStringLiteral("five"));
        w.hide(); // the last text is not lost with the window
        QCOMPARE(w.ProText->text(), QStringLiteral("four"));
        QVERIFY(online::runIdleUntil([&] { return w.ProText->text() == QStringLiteral("five"); }));
        w.setText(QStringLiteral("six"));
        QCOMPARE(w.ProText->text(), QStringLiteral("six"));
    }

    void theIdleTickSleepsWhileSuspended() {
        TOnIdleHandler h;
        h.Interval = 20;
        int ticks = 0;
        h.SetOnIdle([&](QObject*, unsigned) { ++ticks; });
        // Events keep coming, as the answers of a transfer do.
        QTimer beat;
        beat.start(5);
        QVERIFY(online::runIdleUntil([&] { return ticks >= 2; }));
        h.Suspended = true;
        const int before = ticks;
        online::runIdle(150);
        QCOMPARE(ticks, before);
        h.Suspended = false;
        QVERIFY(online::runIdleUntil([&] { return ticks > before; }));
    }

    // An answer comes from the MIDI thread as a queued call; the wait ends
    // with it, not at the next event that happens to come (there is none
    // here but the time limit). Run with glib's event loop and Qt's own.
    void aWaitEndsWithTheAnswerThatFulfilsIt() {
        for (int round = 0; round < 3; ++round) {
            QObject context;
            bool answered = false;
            std::thread midi([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                QMetaObject::invokeMethod(&context, [&] { answered = true; }, Qt::QueuedConnection);
            });
            QEventLoop* current = nullptr;
            QElapsedTimer clock;
            clock.start();
            const bool ok = waitWithEvents([&] { return answered; }, [] { return false; }, 5000, current);
            const qint64 took = clock.elapsed();
            midi.join();
            QVERIFY(ok);
            QVERIFY(!current);
            QVERIFY2(took < 2500, qPrintable(QStringLiteral("the wait took %1 ms").arg(took)));
        }
    }
};

QTEST_MAIN(PaceTest)
#include "pace_test.moc"
