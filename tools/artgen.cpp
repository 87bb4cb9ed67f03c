// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the program's first windows into the store it is
// built with (look/ArtStore.h), at pixel ratios 1, 2 and 1.5:
//   klv_artgen <output file>
// Each ratio is drawn by a run of its own (QT_SCALE_FACTOR), which shows the
// main window as the program starts it, offscreen, and records what the
// artwork cache draws.

#include "app/LaunchOptions.h"
#include "app/MainWin.h"
#include "effects/EditorSet.h"
#include "library/MemoWin.h"
#include "look/AppStyle.h"
#include "look/ArtStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr char kPartVariable[] = "KLV_ARTGEN_PART";
constexpr qint64 kLongestWaitMs = 120000;

bool writeFile(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
}

// One ratio's run: the main window's start-up, and what it drew.
int drawPart(int argc, char** argv, const QString& partPath) {
    QApplication app(argc, argv);
    QApplication::setStyle(new klv::AppStyle); // as the program has it: the style draws pictures too
    QTemporaryDir dir;
    QMap<QString, QImage> drawn;
    klv::artstore::setRecorder(
        [&drawn](const QString& key, const QImage& image) { drawn.insert(key, image); });
    klv::MainWinSetup setup;
    setup.launch = klv::parseLaunch({}, klv::kLanguageEnglish);
    setup.systemMidi = false;
    setup.favoritesPath = dir.filePath(QStringLiteral("fav.vlf"));
    setup.portsPath = dir.filePath(QStringLiteral("ports.txt"));
    setup.listWindowsAfterMap = true;
    {
        klv::TMainWin main(setup);
        klv::createEditorForms(main.Editors, main);
        main.show();
        // Until the windows that follow the first paint are up and painted
        // too, however slow the build machine (or a sanitizer build) is.
        QElapsedTimer waited;
        waited.start();
        while (!(main.MemoWin && main.MemoWin->isVisible()) && waited.elapsed() < kLongestWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!main.MemoWin || !main.MemoWin->isVisible()) {
            std::fprintf(stderr, "klv_artgen: the first windows did not come up\n");
            return 1;
        }
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    klv::artstore::setRecorder({});
    std::vector<std::pair<QString, QImage>> images(drawn.keyValueBegin(), drawn.keyValueEnd());
    return writeFile(partPath, klv::artstore::pack(images)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (const QByteArray part = qgetenv(kPartVariable); !part.isEmpty())
        return drawPart(argc, argv, QString::fromLocal8Bit(part));
    if (argc != 2) {
        std::fprintf(stderr, "usage: klv_artgen <output file>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Ratio 1 first: a window at ratio 1 then touches no page of the others.
    // 1.5 is the fractional scale desktops offer most.
    std::vector<std::pair<QString, QImage>> images;
    std::vector<QByteArray> parts; // the unpacked images are views of these
    QSet<QString> keys;
    for (const char* scale : {"1", "2", "1.5"}) {
        const QString partPath = dir.filePath(QStringLiteral("part-%1").arg(QLatin1String(scale)));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPartVariable), partPath);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The program's settings and sockets stay out of the builder's home.
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {});
        QFile part(partPath);
        if (!run.waitForFinished(2 * kLongestWaitMs) || run.exitStatus() != QProcess::NormalExit ||
            run.exitCode() != 0 || !part.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "klv_artgen: the run at scale %s failed\n", scale);
            return 1;
        }
        parts.push_back(part.readAll());
        // A picture at another ratio than the run's (a frame drawn at 1 under
        // 1.5) comes once, from the first run that drew it: the store's look-up
        // would take the last, and a ratio-1 window would touch a 1.5 page.
        for (const auto& [key, image] : klv::artstore::unpack(parts.back()))
            if (!keys.contains(key)) {
                keys.insert(key);
                images.emplace_back(key, image);
            }
    }
    if (!writeFile(QString::fromLocal8Bit(argv[1]), klv::artstore::pack(images))) {
        std::fprintf(stderr, "klv_artgen: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("klv_artgen: %zu pictures\n", images.size());
    return 0;
}
