// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStart.h"
#include "app/BuiltInArt.h"
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "look/ArtStore.h"

#include <QApplication>

#include <malloc.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> raw(argv + 1, argv + argc);
    if (klv::isCommandLine(raw)) {
        // A script's run: no window, no display needed.
        QCoreApplication app(argc, argv);
        return klv::runCommandLine(klv::parseCommandLine(raw));
    }
    // One heap for all threads: the few the program runs (the port lists,
    // MIDI input) allocate little, and each would otherwise keep an arena of
    // its own, resident for the program's life. The start-up itself runs on
    // one thread: on a machine of two cores, a second (one that read the fonts
    // meanwhile) made the first window 10 ms later, not sooner.
    mallopt(M_ARENA_MAX, 1);
    klv::artstore::setStore(klv::builtInArt());
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return klv::startApplication(app, args);
}
