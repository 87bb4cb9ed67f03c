#pragma once
// The main window as the tests build it: the built-in MIDI device only, no
// splash, and a favourites file in the test's own folder.

#include "app/MainWin.h"

#include <QTemporaryDir>

inline klv::MainWinSetup quietSetup(const QTemporaryDir& dir, const QString& favourites = QStringLiteral("fav.vlf")) {
    klv::MainWinSetup s;
    s.systemMidi = false; // no system ports in tests
    s.showSplash = false;
    s.favoritesPath = dir.filePath(favourites);
    // Each window its own choice of ports and channel: a channel one test picks
    // is not the next one's start.
    static int windows = 0;
    s.portsPath = dir.filePath(QStringLiteral("ports-%1.txt").arg(++windows));
    return s;
}
