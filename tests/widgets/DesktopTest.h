// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of windows as a desktop shows them share: raising a window
// to the front, and a test main that also runs on an X display. Such a test
// runs offscreen like the others, and again under QT_QPA_PLATFORM=xcb (the
// *_x11 tests), where it is skipped when there is no X display.

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include <cstdio>

// Shows `w`, brings it to the front and waits until it has the keyboard.
inline bool activateAndWait(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w, 5000);
}

// True when the windows get frames from a window manager: a probe window's
// frame is larger than its client area.
inline bool hasWindowManager() {
    QWidget probe;
    probe.resize(120, 80);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe)) return false;
    return QTest::qWaitFor([&] { return probe.frameGeometry().size() != probe.geometry().size(); }, 3000);
}

inline bool onX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// ctest reads this exit code as "skipped".
constexpr int kSkippedExitCode = 77;

#define KLV_DESKTOP_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char** argv) {                                                          \
        if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qgetenv("DISPLAY").isEmpty()) {             \
            std::puts("SKIP: no X display (DISPLAY is not set): the desktop run is skipped"); \
            return kSkippedExitCode;                                                           \
        }                                                                                      \
        QApplication app(argc, argv);                                                          \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }
