// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the single-instance guard and the language of its message.

#include "OnlineHelpers.h"
#include "ScriptedPrompter.h"

#include "app/AppStart.h"
#include "app/LaunchOptions.h"
#include "app/MainWin.h"
#include "app/SingleInstance.h"
#include "look/UiText.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <utility>

namespace {

bool japaneseQtTextsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_ja.qm"));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir runtime_;

private Q_SLOTS:
    void initTestCase() {
        // A lock folder of our own, so a running copy of the program plays no part.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        // The XDG rules want this folder open to its owner alone, mode 0700.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondInstanceWarnsInSystemLanguageAndExitsWithOne_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("englishForced");
        QTest::newRow("no argument") << QStringList{} << false;
        QTest::newRow("-E does not change the warning") << QStringList{QStringLiteral("-E")} << true;
        QTest::newRow("/E does not change the warning") << QStringList{QStringLiteral("/E")} << true;
    }

    void secondInstanceWarnsInSystemLanguageAndExitsWithOne() {
        QFETCH(QStringList, args);
        QFETCH(bool, englishForced);
        klv::SingleInstance first;
        QVERIFY(first.acquire());

        ScriptedPrompter prompter;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QCOMPARE(klv::startApplication(*app, args), 1);

        QCOMPARE(prompter.asked.size(), 1);
        const PromptRecord& r = prompter.asked.first();
        const bool japaneseSystem = qEnvironmentVariable("LANG").startsWith(QStringLiteral("ja"));
        QCOMPARE(klv::systemLanguageId() == klv::kLanguageJapanese, japaneseSystem);
        QCOMPARE(r.text, japaneseSystem ? QStringLiteral("すでに起動してます") : QStringLiteral("Already running"));
        QCOMPARE(r.caption, QStringLiteral("KLV-3500ED"));
        QCOMPARE(r.icon, klv::PromptIcon::Warning);
        QCOMPARE(r.buttons, klv::PromptButtons::Ok);
        // No window was made.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<klv::TMainWin*>(w));
        // Qt's own texts follow the interface's language (qt_texts_test shows them in the dialogs).
        const bool japaneseQt = japaneseSystem && !englishForced && japaneseQtTextsInstalled();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"),
                 japaneseQt ? QStringLiteral("はい(&Y)") : QStringLiteral("&Yes"));
    }

    // Once the user's Exit is done, the lock goes at once: a copy started
    // while the windows and MIDI ports are still going (a JACK client can
    // take seconds to close) is the running one, and nothing waits for them.
    void exitLetsTheLockGoBeforeThePortsClose() {
        ScriptedPrompter prompter;
        const QString favourites = klv::TMainWin::defaultFavoritesPath();
        const bool hadFavourites = QFileInfo::exists(favourites);
        bool onLine = false, closing = false, lockFree = false;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            klv::TMainWin* main = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<klv::TMainWin*>(w)) main = m;
            if (!main || !main->ActivePatchWindow) return; // not up yet
            look.stop();
            onLine = online::goOnLineFast(*main);
            main->Builtin->onPortClose = [&] {
                if (std::exchange(closing, true)) return;
                klv::SingleInstance next;
                lockFree = next.acquire();
            };
            main->FileExitExecute();
        });
        look.start(10);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QCOMPARE(klv::startApplication(*app, {}), 0);
        if (!hadFavourites) QFile::remove(favourites);
        QVERIFY(onLine);
        QVERIFY(closing);
        QVERIFY(lockFree);
    }

    // Both objects share a process id, so the lock must belong to the object; one held per process
    // would let the second through. The inner braces end the owner's life, and only then can
    // another acquire succeed.
    void lockIsReleasedWithItsOwner() {
        {
            klv::SingleInstance first;
            QVERIFY(first.acquire());
            klv::SingleInstance second;
            QVERIFY(!second.acquire());
        }
        klv::SingleInstance again;
        QVERIFY(again.acquire());
    }

    void lockOfACrashedCopyIsTakenOver() {
        // Not acquired yet: it is needed first for the path at which to plant the stale file.
        klv::SingleInstance probe;
        QFile stale(probe.lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A process id that is not running, on this host.
        stale.write("2147483000\nklv3500ed\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
        // QFile buffers its writes; closing puts the text on disk before acquire() looks at it.
        stale.close();
        QVERIFY(probe.acquire());
    }

    // The file is only where the lock lives: a folder where none can be made
    // is no second copy, and the program starts.
    void aLockThatCannotBeMadeLetsTheProgramStart() {
        klv::SingleInstance nowhere(QStringLiteral("no-such-folder/KLV3500ED"));
        // Confirms the premise: if the folder existed, the lock could be made and the next line
        // would prove nothing.
        QVERIFY(!QFileInfo::exists(QFileInfo(nowhere.lockPath()).path()));
        QVERIFY(nowhere.acquire());
        // With the folderless instance still alive, the default path must go on letting one copy
        // in and refusing the next.
        klv::SingleInstance first;
        QVERIFY(first.acquire());
        klv::SingleInstance second;
        QVERIFY(!second.acquire());
    }

    // An earlier version, with Qt's lock files, reads who holds the lock.
    void anEarlierVersionSeesTheRunningCopy() {
        klv::SingleInstance running;
        QVERIFY(running.acquire());
        QLockFile earlier(running.lockPath());
        // Zero stops QLockFile from treating a lock as stale because of its age, so the refusal
        // rests on the owner being alive.
        earlier.setStaleLockTime(0);
        QVERIFY(!earlier.tryLock(0));
        qint64 pid = 0;
        QString host, app;
        QVERIFY(earlier.getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(host, QSysInfo::machineHostName());
    }

    // The language id is passed in, so parseLaunch() can be checked without starting the program.
    // A Japanese system gives true, false, true for the three calls; another gives false each
    // time. A file name leaves the language alone.
    void systemLanguageDecidesTheInterfaceUnlessEnglishIsForced() {
        const int system = klv::systemLanguageId();
        const bool japaneseSystem = system == klv::kLanguageJapanese;
        QCOMPARE(klv::parseLaunch({}, system).japaneseUI, japaneseSystem);
        QCOMPARE(klv::parseLaunch({"-E"}, system).japaneseUI, false);
        QCOMPARE(klv::parseLaunch({"song.vlp"}, system).japaneseUI, japaneseSystem);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
