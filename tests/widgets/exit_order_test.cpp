// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit: patch list windows close last-first, a refusal stops the exit,
// and the favourites file is written at the end (and whenever a favourite is
// added). A shutdown's or a logout's signal leaves as Exit does; the session
// manager's question before a logout asks about unsaved projects.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/ExitSignals.h"
#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "midi/ProgressWin.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using klv::PromptAnswer;

namespace {

constexpr uid_t kNobody = 65534;

// Whether a socket has appeared in `dir`: the running program's hand-over
// socket, made once its signal handlers are in place.
bool hasSocket(const QString& dir) {
    const QStringList names = QDir(dir).entryList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& n : names) {
        struct stat st {};
        if (::lstat(QFile::encodeName(QDir(dir).filePath(n)).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            return true;
    }
    return false;
}

} // namespace

class ExitOrderTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The tests share dir_, so each passes its own leaf. With a common name, a file written by one
    // test would break the checks in another that nothing has been written yet.
    klv::MainWinSetup setup(const QString& leaf) {
        klv::MainWinSetup s = quietSetup(dir_, leaf);
        return s;
    }

    // No event loop runs between the steps of a test, so a pending deleteLater() would stay
    // queued. A null receiver means the deletions of all objects are carried out here.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The main window on screen, leaving on the exit signals as the program does.
    struct Leaving {
        klv::TMainWin main;
        klv::ExitSignals exitSignals;
        explicit Leaving(const klv::MainWinSetup& s) : main(s) { main.leaveOn(exitSignals); }
    };

private Q_SLOTS:
    // Project windows a test leaves (one that failed half way) go with it:
    // their main window is gone.
    void cleanup() {
        flushDeletes();
        QList<QPointer<klv::TPatchWin>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<klv::TPatchWin*>(w)) left << p;
        qDeleteAll(left);
    }

    // First: a child process of its own, before any QProcess of this test.
    void aSecondSignalWhileTheFirstIsDealtWithEndsAtOnce() {
        klv::ExitSignals exitSignals;
        const pid_t child = ::fork();
        if (child == 0) {
            ::raise(SIGTERM); // a request, which the event loop would take
            ::raise(SIGHUP);  // before it has: nobody waits for an answer now
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGHUP);
    }

    void aFavouriteIsWrittenWhenItIsAdded() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("added.vlf")));
        main.FileNewExecute();
        main.AddFavorMenuClick();
        // On disk at once: a logout, a shutdown or a crash loses nothing of it.
        QCOMPARE(QFileInfo(main.FavoritesPath).size(), 4 + 376);
        main.AddFavorMenuClick();
        klv::FavoritesStore back;
        back.load(main.FavoritesPath.toStdString());
        QCOMPARE(back.count(), 2);
        QVERIFY(prompter.asked.isEmpty());
        QVERIFY(main.close());
        QCOMPARE(QFileInfo(main.FavoritesPath).size(), 4 + 2 * 376);
    }

    void aSignalLeavesAsExitDoes_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void aSignalLeavesAsExitDoes() {
        QFETCH(int, signalNumber);
        ScriptedPrompter prompter;
        Leaving app(setup(QStringLiteral("signal-%1.vlf").arg(signalNumber)));
        app.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.main));
        QPointer<klv::TPatchWin> w = app.main.FileNewExecute();
        w->project().Changed = true;

        // The question Exit asks; Cancel keeps the program as it was.
        prompter.answers = {PromptAnswer::Cancel};
        ::raise(signalNumber);
        QTRY_COMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("This Project  has not been saved.\nSave this?"));
        QCOMPARE(prompter.asked[0].buttons, klv::PromptButtons::YesNoCancel);
        QVERIFY(app.main.isVisible());
        QVERIFY(!w.isNull());
        QVERIFY(!QFileInfo::exists(app.main.FavoritesPath));

        // Kept running, it asks again at the next signal; No lets the project go.
        prompter.answers = {PromptAnswer::No};
        ::raise(signalNumber);
        QTRY_VERIFY(!app.main.isVisible());
        flushDeletes();
        QVERIFY(w.isNull());
        QCOMPARE(prompter.asked.size(), 2);
        QVERIFY(app.main.PatchWindows.isEmpty());
        QCOMPARE(QFileInfo(app.main.FavoritesPath).size(), 4);
    }

    void aSignalWaitsForAnOpenDialog() {
        // Closing the projects from inside a dialog's loop would pull them
        // from under it: the exit comes once the dialog is gone.
        ScriptedPrompter prompter;
        Leaving app(setup(QStringLiteral("dialog.vlf")));
        app.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.main));
        int heard = 0;
        connect(&app.exitSignals, &klv::ExitSignals::requested, this, [&heard] { ++heard; });
        QDialog dialog(&app.main);
        bool stayedWhileOpen = false;
        QTimer::singleShot(0, &dialog, [&] {
            ::raise(SIGTERM);
            const bool arrived = QTest::qWaitFor([&heard] { return heard == 1; });
            stayedWhileOpen = arrived && app.main.isVisible() && dialog.isVisible();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(stayedWhileOpen);
        QTRY_VERIFY(!app.main.isVisible());
    }

    void aSignalDuringATransferAbortsItFirst() {
        ScriptedPrompter prompter;
        Leaving app(setup(QStringLiteral("busy.vlf")));
        app.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.main));
        app.main.Busy = true; // as a Receive All is
        app.main.ProgressWin->Aborted = false;
        ::raise(SIGTERM);
        QTRY_VERIFY(app.main.ProgressWin->Aborted);
        QVERIFY(app.main.isVisible());
        app.main.Busy = false; // the transfer's wait has seen Abort and ends
        QTRY_VERIFY(!app.main.isVisible());
        QVERIFY(prompter.asked.isEmpty());
    }

    // The program itself, as a logout, a shutdown or Ctrl+C in its terminal
    // ends it; a copy of it (hard links) in a folder of the test's own.
    void theProgramLeavesOnASignal_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("othersFolder"); // a portable copy of another user's, run as root
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, another user's copy") << int(SIGTERM) << true;
    }

    void theProgramLeavesOnASignal() {
        QFETCH(int, signalNumber);
        QFETCH(bool, othersFolder);
        if (othersFolder && ::geteuid() != 0) QSKIP("only root can run a copy in another user's folder");
        QTemporaryDir copy, runtime, data;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QFileInfo program(QStringLiteral(KLV_APP_PATH));
        for (const QString& name : {program.fileName(), QStringLiteral("klv3500ed-midi.so")}) {
            const QString from = program.dir().filePath(name);
            if (QFileInfo::exists(from))
                QCOMPARE(::link(QFile::encodeName(from).constData(),
                                QFile::encodeName(copy.filePath(name)).constData()),
                         0);
        }
        if (othersFolder) QCOMPARE(::chown(QFile::encodeName(copy.path()).constData(), kNobody, kNobody), 0);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        p.setProcessEnvironment(env);
        p.start(copy.filePath(program.fileName()), QStringList{});
        QVERIFY(p.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(hasSocket(runtime.path()) || p.state() == QProcess::NotRunning, 30000);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), signalNumber);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        // The exit wrote the favourites: beside a copy of one's own; in the
        // data folder for root running another user's copy.
        const QString beside = copy.filePath(QStringLiteral("MyFavor.vlf"));
        const QString inData = QDir(data.path()).filePath(QStringLiteral("KLV-3500ED/MyFavor.vlf"));
        QCOMPARE(QFileInfo(othersFolder ? inData : beside).size(), 4);
        QVERIFY(!QFileInfo::exists(othersFolder ? beside : inData));
    }

    void theSessionManagersQuestionAsksAboutUnsavedProjects() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("session.vlf")));
        QPointer<klv::TPatchWin> saved = main.FileNewExecute();
        QPointer<klv::TPatchWin> first = main.FileNewExecute();
        QPointer<klv::TPatchWin> second = main.FileNewExecute();
        first->project().Changed = true;
        second->project().Changed = true;

        // Without leave to ask, nothing is asked and nothing changes.
        QVERIFY(main.commitSessionData(false));
        QVERIFY(prompter.asked.isEmpty());

        // Cancel keeps the session: the logout does not happen.
        prompter.answers = {PromptAnswer::Cancel};
        QVERIFY(!main.commitSessionData(true));
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(second->project().Changed);

        // Yes saves, No lets the changes go; the projects stay open (the
        // session may yet be cancelled by another program).
        const QString path = dir_.filePath(QStringLiteral("session-saved.vlp"));
        main.askSavePath = [&path](QWidget*, const QString&) { return path; };
        prompter.answers = {PromptAnswer::Yes, PromptAnswer::No};
        QVERIFY(main.commitSessionData(true));
        QCOMPARE(prompter.asked.size(), 3); // the unchanged project is not asked about
        QCOMPARE(QFileInfo(path).size(), 37730);
        QVERIFY(!second->project().Changed);
        QVERIFY(first->project().Changed);
        QCOMPARE(main.PatchWindows.size(), 3);

        // The end of the session closes the program: nothing is asked twice.
        QVERIFY(main.close());
        flushDeletes();
        QCOMPARE(prompter.asked.size(), 3);
        QVERIFY(saved.isNull() && first.isNull() && second.isNull());
    }

    void changesLetGoAtTheSessionAreAskedAboutOnceChangedAgain() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("session-again.vlf")));
        QPointer<klv::TPatchWin> w = main.FileNewExecute();
        w->project().Changed = true;
        prompter.answers = {PromptAnswer::No};
        QVERIFY(main.commitSessionData(true));
        // Another program cancelled the logout; the user goes on editing.
        w->project().Entries[5].Name = "Edited after";
        prompter.answers = {PromptAnswer::Cancel};
        QVERIFY(!main.close());
        QCOMPARE(prompter.asked.size(), 2);
        QVERIFY(!w.isNull());
        prompter.answers = {PromptAnswer::No};
        QVERIFY(main.close());
        flushDeletes();
    }

    void refusalInTheMiddleStopsTheExitAndWritesNothing() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("refused.vlf")));
        QPointer<klv::TPatchWin> first = main.FileNewExecute();
        QPointer<klv::TPatchWin> second = main.FileNewExecute();
        QPointer<klv::TPatchWin> third = main.FileNewExecute();
        // With just the middle project changed, the third can close silently, the second has to
        // ask, and the first is not reached.
        second->project().Changed = true;

        prompter.answers = {PromptAnswer::Cancel};
        QVERIFY(!main.close());
        flushDeletes();

        QVERIFY(third.isNull()); // closed first, before the refusal
        QVERIFY(!first.isNull());
        QVERIFY(!second.isNull());
        // The survivors keep their opening order, and the closed window has already left the list.
        QCOMPARE(main.PatchWindows, (QList<klv::TPatchWin*>{first.data(), second.data()}));
        QCOMPARE(prompter.asked.size(), 1);
        // A never-saved project has an empty path: two blanks in a row.
        QCOMPARE(prompter.asked[0].text, QStringLiteral("This Project  has not been saved.\nSave this?"));
        QCOMPARE(prompter.asked[0].buttons, klv::PromptButtons::YesNoCancel);
        QVERIFY(!QFileInfo::exists(main.FavoritesPath));

        // The next exit goes through once the user lets the project go.
        prompter.answers = {PromptAnswer::No};
        QVERIFY(main.close());
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(main.PatchWindows.isEmpty());
        // No favourites were added, so the file is just its 4 fixed bytes; each favourite adds 376
        // more.
        QCOMPARE(QFileInfo(main.FavoritesPath).size(), 4);
    }

    void answeringYesSavesOrKeepsTheWindow() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("yes.vlf")));
        QPointer<klv::TPatchWin> w = main.FileNewExecute();
        w->project().Changed = true;
        QStringList presets;
        // The lambda captures this by reference, so the later assignment changes what the same
        // hook returns.
        QString answer; // cancelled dialog first
        main.askSavePath = [&](QWidget*, const QString& preset) {
            presets << preset;
            return answer;
        };
        prompter.answers = {PromptAnswer::Yes};
        // Yes followed by an empty path counts as a refusal: the exit stops just as it does after
        // Cancel.
        QVERIFY(!main.close());
        QVERIFY(!w.isNull()); // the changes are not lost
        QVERIFY(w->project().Changed);
        QVERIFY(!QFileInfo::exists(main.FavoritesPath));

        answer = dir_.filePath(QStringLiteral("kept.vlp"));
        prompter.answers = {PromptAnswer::Yes};
        QVERIFY(main.close());
        flushDeletes();
        QVERIFY(w.isNull());
        QCOMPARE(QFileInfo(answer).size(), 37730);
        // One dialog for each Yes, both with an empty preset because the project had no path yet.
        QCOMPARE(presets, (QStringList{QString(), QString()}));
        QVERIFY(QFileInfo::exists(main.FavoritesPath));
    }

    void exitWithoutProjectsWritesTheFavouritesAtOnce() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("none.vlf")));
        klv::PatchEntry fav = klv::newSlotDefault();
        fav.Name = "Big Hall";
        main.Favorites.add(fav);
        QVERIFY(main.close());
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(QFileInfo(main.FavoritesPath).size(), 4 + 376);
    }

    void unwritableFavouritesAreReportedAndTheExitGoesOn() {
        ScriptedPrompter prompter;
        // The folder is never created, so writing the file fails while the path itself is well
        // formed.
        klv::TMainWin main(setup(QStringLiteral("missing-folder/fav.vlf")));
        QVERIFY(main.close());
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, klv::PromptIcon::Warning);
        QVERIFY(prompter.asked[0].text.contains(main.FavoritesPath));
    }

    void closingTheActiveProjectClearsTheCurrentPatch() {
        ScriptedPrompter prompter;
        klv::TMainWin main(setup(QStringLiteral("active.vlf")));
        QPointer<klv::TPatchWin> w = main.FileNewExecute();
        QCOMPARE(main.windowTitle(), QStringLiteral("KLV-3500ED - NoName1"));
        QVERIFY(w->close());
        // Checked without flushDeletes(): the main window must let go of the project at its close,
        // not wait for the object's deletion.
        QCOMPARE(main.ActivePatchWindow, nullptr);
        QCOMPARE(main.CurrentSlot, -1);
        QCOMPARE(main.PatchNum->text(), QStringLiteral("--"));
        QCOMPARE(main.PatchName->text(), QString());
        QCOMPARE(main.windowTitle(), QStringLiteral("KLV-3500ED"));
        // Untitled numbers are never reused.
        QCOMPARE(main.FileNewExecute()->windowTitle(), QStringLiteral("NoName2"));
    }
};

QTEST_MAIN(ExitOrderTest)
#include "exit_order_test.moc"
