// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the tests build it: the built-in MIDI device only, no
// splash, and a favourites file in the test's own folder.

#include "app/MainWin.h"
#include "effects/EditorSet.h"
#include "library/MemoWin.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

// Makes the main window of `s` with every editor form and shows it as a user
// has it: true once it is exposed and its first list and memo window are up.
inline bool startShown(std::unique_ptr<klv::TMainWin>& main, const klv::MainWinSetup& s) {
    main = std::make_unique<klv::TMainWin>(s);
    klv::createEditorForms(main->Editors, *main);
    main->show();
    return QTest::qWaitForWindowExposed(main.get()) &&
           QTest::qWaitFor([&] { return main->MemoWin && main->MemoWin->isVisible(); });
}
