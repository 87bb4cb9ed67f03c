#include "app/AppStart.h"
#include "app/BuiltInArt.h"
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "look/ArtStore.h"
#include "look/FontWarmUp.h"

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
    // One heap for all threads: the few the program runs (the font warm-up,
    // the port lists, MIDI input) allocate little, and each would otherwise
    // keep an arena of its own, resident for the program's life.
    mallopt(M_ARENA_MAX, 1);
    klv::FontWarmUp fonts; // the font configuration is read while Qt starts
    klv::artstore::setStore(klv::builtInArt());
    QApplication app(argc, argv);
    fonts.applicationReady();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int result = klv::startApplication(app, args);
    fonts.join(); // before the application object goes: the warm-up may still use it
    return result;
}
