// Renders the program's windows into PNG files for review:
//   klv_shots <folder>
// Runs anywhere, also without a display (QT_QPA_PLATFORM=offscreen).

#include "app/AboutBox.h"
#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "library/PatchWin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(QWidget* w, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::fprintf(stdout, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

bool shootMainWindow(const QDir& dir, bool japanese, const QString& suffix) {
    QTemporaryDir data;
    klv::MainWinSetup setup;
    setup.launch.japaneseUI = japanese;
    setup.favoritesPath = data.filePath(QStringLiteral("MyFavor.vlf"));
    setup.showSplash = false;
    klv::TMainWin main(setup);
    main.resize(1024, main.height());
    main.show();
    QApplication::processEvents();
    bool ok = save(&main, dir, QStringLiteral("main") + suffix);
    if (!suffix.isEmpty()) return ok;
    ok &= save(main.SpPanel, dir, QStringLiteral("strip"));
    ok &= save(main.AboutBox->BitPanel1, dir, QStringLiteral("about"));
    if (main.ActivePatchWindow) ok &= save(main.ActivePatchWindow, dir, QStringLiteral("patchlist"));
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: klv_shots <folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = shootMainWindow(dir, false, QString());
    ok &= shootMainWindow(dir, true, QStringLiteral("_ja"));
    return ok ? 0 : 1;
}
