// The exit: patch list windows close last-first, a refusal stops the exit,
// and the favourites file is written once, at the end.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "library/PatchWin.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using klv::PromptAnswer;

// Drives whole main windows through their exit and checks what is left: live windows, questions
// asked, and the favourites file on disk. Each test creates a ScriptedPrompter before its
// TMainWin, so the window is destroyed first, and gives the prompter its answers before the
// close() that needs them. Project windows are watched through QPointer, which turns null when the
// object is really deleted. Because that deletion is deferred, flushDeletes() has to run between
// close() and a check that a window is gone.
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

private Q_SLOTS:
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
