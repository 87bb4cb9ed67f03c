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
    return s;
}
