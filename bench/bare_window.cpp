// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt Widgets window of the
// main window's size (as wide as the screen's work area, as the main window
// spans the top of the screen, and the main window's least height), built
// with the same compiler and build type, timed to the same point
// (StartupProbe).
//
// Built a second time with KLV_BARE_TEXT, it also shows one line of text: the
// least a window with text starts in, fonts found and a line laid out and
// drawn. It tells what of the program's start-up any text costs.

#include "app/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#ifdef KLV_BARE_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.resize(screen ? screen->availableGeometry().width() : 640, 229);
#ifdef KLV_BARE_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("KLV-3500ED"), &window));
#endif
    klv::armStartupProbe(&window);
    window.show();
    return app.exec();
}
