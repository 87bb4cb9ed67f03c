// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The patch list window: rows, selection, renaming, dragging within a list
// and between lists, copy and paste, and the project file commands.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/NewStringGrid.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace klv;
using klv::PromptAnswer;

// Drives patch list windows with synthetic mouse and key input and checks both sides of an action:
// the texts the grid shows and the project entries behind them. A fresh main window is built
// before each test and torn down after it, so the tests share little but the temporary directory.
// The helpers, currentRow and targetRow count rows from 1, while Entries, CurrentSlot and the
// grid's own items count from 0: row 5 is Entries[4]. A drag is a press, one or more moves and a
// release, and the entries change only at the release.
class PatchListTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Gives the answers a test lines up and records in asked what was asked. Declared before
    // main_, so it outlives the main window when members are destroyed in reverse order too.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }

    // A project whose rows are named P1..P100, with memos M1..M100.
    TPatchWin* namedProject(const QPoint& at) {
        TPatchWin* w = main().FileNewExecute();
        w->move(at);
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            PatchEntry& e = w->project().Entries[i];
            e.Name = "P" + std::to_string(i + 1);
            e.Memo = "M" + std::to_string(i + 1);
            // The row number in byte 20 marks the patch data itself, so a test can tell whose data
            // arrived apart from the name and the memo: 3 means the data of row 3.
            e.Data[20] = static_cast<std::uint8_t>(i + 1);
        }
        // The entries were written directly, so the grid must be refilled before a test reads its
        // texts.
        w->refreshAll();
        // At 310 wide, a window at x 0 ends well short of one at x 500, so a point over one list
        // is not over the other.
        w->resize(310, 420);
        w->activateWindow();
        // Runs the event loop so that the move, resize and activation take effect before points
        // are computed from the layout.
        QTest::qWait(20);
        return w;
    }

    // The centre of the row's name cell in viewport coordinates. It scrolls the row into view
    // first, because the rectangle depends on the scroll position; a point taken earlier is stale
    // once the list has scrolled again.
    static QPoint rowPoint(TPatchWin* w, int row) {
        w->PatchGrid->scrollToItem(w->PatchGrid->item(row - 1, 1));
        const QRect r = w->PatchGrid->visualItemRect(w->PatchGrid->item(row - 1, 1));
        return r.center();
    }
    // Screen coordinates are the common ground between two windows: a point in one grid goes
    // through them to become a point in the other's viewport.
    static QPoint global(TPatchWin* w, const QPoint& p) { return w->PatchGrid->viewport()->mapToGlobal(p); }
    // Reads the text on show, which during a drag is the preview and can differ from the entry's
    // name.
    static QString name(TPatchWin* w, int row) { return w->PatchGrid->item(row - 1, 1)->text(); }

    // Mouse events as the grid gets them while the button is held.
    static void press(TPatchWin* w, const QPoint& p) { QTest::mousePress(w->PatchGrid->viewport(), Qt::LeftButton, {}, p); }
    static void moveTo(TPatchWin* w, const QPoint& p) { QTest::mouseMove(w->PatchGrid->viewport(), p); }
    static void release(TPatchWin* w, const QPoint& p) {
        QTest::mouseRelease(w->PatchGrid->viewport(), Qt::LeftButton, {}, p);
    }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        main_ = std::make_unique<TMainWin>(s);
        // An empty path stands for a cancelled dialog. No test then waits on a real file dialog,
        // and one that needs a path puts its own function here.
        main().askSavePath = [](QWidget*, const QString&) { return QString(); };
        main().askOpenPath = [](QWidget*) { return QString(); };
    }

    void cleanup() {
        // A changed project asks about saving when its window closes, and a Cancel would keep it
        // open; clearing the flag lets the main window close without questions.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        // The main window goes before the prompter, the reverse of the order in init.
        main_.reset();
        prompter_.reset();
    }

    void newProjectRows() {
        TPatchWin* w = main().FileNewExecute();
        QCOMPARE(w->PatchGrid->rowCount(), 100);
        QCOMPARE(w->PatchGrid->item(0, 0)->text(), QStringLiteral("01"));
        QCOMPARE(w->PatchGrid->item(98, 0)->text(), QStringLiteral("99"));
        // The number shown is the row modulo 100 in two digits, so row 100 reads 00.
        QCOMPARE(w->PatchGrid->item(99, 0)->text(), QStringLiteral("00"));
        QCOMPARE(name(w, 100), QStringLiteral("(new)"));
        QCOMPARE(w->PatchGrid->item(99, 2)->text(), QStringLiteral("HALL"));
        QCOMPARE(w->currentRow(), 1);
        QCOMPARE(w->PatchGrid->horizontalHeaderItem(0)->text(), QStringLiteral("No."));
        QCOMPARE(main().FileNewExecute()->windowTitle(), QStringLiteral("NoName2"));
    }

    void clickingAnyColumnSelectsTheRowAndKeepsTheNameColumn() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        const QRect numberCell = w->PatchGrid->visualItemRect(w->PatchGrid->item(4, 0));
        QTest::mouseClick(w->PatchGrid->viewport(), Qt::LeftButton, {}, numberCell.center());
        QCOMPARE(w->currentRow(), 5);
        // The click was in column 0, yet the current cell ends up in column 1, the names.
        QCOMPARE(w->PatchGrid->currentColumn(), 1);
        QCOMPARE(main().CurrentSlot, 4);
        QCOMPARE(main().PatchName->text(), QStringLiteral("P5"));
    }

    void moveDownAndUpCarryMemos() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        press(w, rowPoint(w, 3));
        moveTo(w, rowPoint(w, 3) + QPoint(0, 3));
        moveTo(w, rowPoint(w, 6));
        QCOMPARE(w->targetRow(), 6);
        QCOMPARE(name(w, 3), QStringLiteral("P4")); // the preview
        QCOMPARE(w->project().Entries[2].Name, std::string("P3")); // entries wait for the drop
        release(w, rowPoint(w, 6));
        const char* names[] = {"P1", "P2", "P4", "P5", "P6", "P3", "P7"};
        // The drop moves the entry and does not swap two: P4, P5 and P6 each go up one row, P3
        // lands on row 6, and P7 stays where it was.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(w->project().Entries[static_cast<std::size_t>(i)].Name, std::string(names[i]));
            QCOMPARE(name(w, i + 1), QString::fromLatin1(names[i]));
        }
        QCOMPARE(w->project().Entries[5].Memo, std::string("M3"));
        QCOMPARE(w->project().Entries[2].Memo, std::string("M4"));
        // The selection follows the moved entry: row 6 is slot 5, and the edit buffer holds the
        // data marked 3.
        QCOMPARE(w->currentRow(), 6);
        QCOMPARE(main().CurrentSlot, 5);
        QCOMPARE(main().EditBuffer[20], 3);
        // Zero means that no drag is under way.
        QCOMPARE(w->targetRow(), 0);
        QVERIFY(w->project().Changed);
        QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));

        // Dragging row 6 back to row 3 pushes P4, P5 and P6 down again, which must restore the
        // first order, memos included.
        press(w, rowPoint(w, 6));
        moveTo(w, rowPoint(w, 5));
        moveTo(w, rowPoint(w, 3));
        release(w, rowPoint(w, 3));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(w->project().Entries[static_cast<std::size_t>(i)].Name, "P" + std::to_string(i + 1));
        QCOMPARE(w->project().Entries[2].Memo, std::string("M3"));
    }

    void dropOnItselfMovesNothingAndAShortMoveIsNoDrag() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        // Cleared so that only the two gestures below could set it.
        w->project().Changed = false;
        press(w, rowPoint(w, 4));
        moveTo(w, rowPoint(w, 4) + QPoint(2, 1)); // below the drag threshold
        release(w, rowPoint(w, 4) + QPoint(2, 1));
        QCOMPARE(w->targetRow(), 0);
        press(w, rowPoint(w, 4));
        moveTo(w, rowPoint(w, 5));
        // Back over row 4 after a preview on row 5; the 20 pixels sideways stay in the same row,
        // so the target is the origin again.
        moveTo(w, rowPoint(w, 4) + QPoint(20, 0));
        release(w, rowPoint(w, 4) + QPoint(20, 0));
        QCOMPARE(w->project().Entries[3].Name, std::string("P4"));
        QCOMPARE(name(w, 5), QStringLiteral("P5"));
        QVERIFY(!w->project().Changed);
    }

    void quickMovesPreviewFromTheSnapshot() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        press(w, rowPoint(w, 10));
        moveTo(w, rowPoint(w, 10) + QPoint(0, 6));
        moveTo(w, rowPoint(w, 20));
        QCOMPARE(name(w, 19), QStringLiteral("P20"));
        QCOMPARE(name(w, 20), QStringLiteral("P10"));
        // The pointer jumps back without passing the rows between. With the target on 20, row 16
        // showed P17; with it on 15, row 16 must show P16 again, which works only if each preview
        // starts from the order before the drag.
        moveTo(w, rowPoint(w, 15));
        for (int r = 16; r <= 19; ++r) QCOMPARE(name(w, r), QStringLiteral("P%1").arg(r));
        for (int r = 10; r <= 14; ++r) QCOMPARE(name(w, r), QStringLiteral("P%1").arg(r + 1));
        QCOMPARE(name(w, 15), QStringLiteral("P10"));
        release(w, rowPoint(w, 15));
    }

    void leavingTheWindowResetsThePreview() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        press(w, rowPoint(w, 99));
        moveTo(w, rowPoint(w, 99) + QPoint(0, 8));
        moveTo(w, rowPoint(w, 100));
        QCOMPARE(name(w, 100), QStringLiteral("P99"));
        // Far off every window.
        const QPoint away = w->PatchGrid->viewport()->mapFromGlobal(QPoint(3000, 3000));
        // Off the windows the target falls back to row 99, where the drag began, so the preview is
        // undone and the release moves nothing.
        moveTo(w, away);
        QCOMPARE(name(w, 100), QStringLiteral("P100"));
        QCOMPARE(name(w, 99), QStringLiteral("P99"));
        QCOMPARE(w->targetRow(), w->originRow());
        release(w, away);
        QCOMPARE(w->targetRow(), 0);
        QCOMPARE(w->project().Entries[98].Name, std::string("P99"));
    }

    void holdingOverTheHeaderScrollsUpAtMostEvery30ms() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        w->selectRow(6);
        press(w, rowPoint(w, 6));
        moveTo(w, rowPoint(w, 7));
        QHeaderView* header = w->PatchGrid->horizontalHeader();
        // The header lies above the viewport, so its point is mapped through the screen and gets a
        // negative y there.
        const QPoint onHeader = w->PatchGrid->viewport()->mapFromGlobal(header->mapToGlobal(QPoint(40, 5)));
        QElapsedTimer t;
        t.start();
        moveTo(w, onHeader);
        QTest::qWait(100);
        const int steps = 6 - w->currentRow();
        QVERIFY(steps >= 1);
        // The bound uses the time really passed, since a busy machine may wait longer than asked:
        // 100 ms allow 100 / 30 + 1 = 4 steps.
        QVERIFY(steps <= t.elapsed() / 30 + 1);
        QTRY_COMPARE_WITH_TIMEOUT(w->currentRow(), 1, 1000); // and stops at row 1
        // Two more intervals, to see that the row stays at 1.
        QTest::qWait(60);
        QCOMPARE(w->currentRow(), 1);
        release(w, onHeader);
        // Scrolling moved the selection, not the entry: a release over the header leaves P6 in its
        // slot.
        QCOMPARE(w->project().Entries[5].Name, std::string("P6"));
    }

    void dropOnAnotherProjectCopiesDataAndNameKeepingTheMemo() {
        TPatchWin* a = namedProject(QPoint(0, 300));
        TPatchWin* b = namedProject(QPoint(500, 300));
        b->project().Entries[4].Name = "Target";
        b->project().Changed = false;
        b->refreshAll();
        a->selectRow(2);
        press(a, rowPoint(a, 2));
        moveTo(a, rowPoint(a, 2) + QPoint(8, 0));
        // The grid where the button went down gets the events, so row 5 of b is expressed in the
        // viewport coordinates of a.
        const QPoint target = a->PatchGrid->viewport()->mapFromGlobal(global(b, rowPoint(b, 5)));
        moveTo(a, target);
        release(a, target);
        QCOMPARE(b->project().Entries[4].Name, std::string("P2"));
        QCOMPARE(b->project().Entries[4].Data[20], 2);
        // Name and data come from row 2 of the source, but the memo is still the target's own M5.
        QCOMPARE(b->project().Entries[4].Memo, std::string("M5"));
        QCOMPARE(name(b, 5), QStringLiteral("P2"));
        QCOMPARE(b->currentRow(), 5);
        QVERIFY(b->project().Changed);
        QVERIFY(b->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(a->project().Entries[1].Name, std::string("P2")); // the source keeps its entry
        QCOMPARE(a->targetRow(), 0);
    }

    void closeQuestionTexts() {
        TPatchWin* w = main().FileNewExecute();
        w->project().Changed = true;
        prompter_->answers = {PromptAnswer::Cancel};
        // Cancel refuses the close, so the same window serves for the second question.
        QVERIFY(!w->close());
        // The two spaces belong to the expected text; this project has no path yet.
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("This Project  has not been saved.\nSave this?"));
        QCOMPARE(prompter_->asked.last().caption, QStringLiteral("KLV-3500ED"));
        QCOMPARE(prompter_->asked.last().icon, PromptIcon::Question);

        main().JapaneseUI = true;
        w->project().FilePath = "/songs/live.vlp";
        prompter_->answers = {PromptAnswer::No};
        QPointer<TPatchWin> guard(w);
        QVERIFY(w->close());
        QCOMPARE(prompter_->asked.last().text,
                 QStringLiteral("プロジェクト/songs/live.vlpは保存されていません。\n保存しますか？"));
        // The closed window is deleted by a deferred event, which is delivered here by hand; only
        // then does the guarded pointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(main().ActivePatchWindow, nullptr);
    }

    void renamingInPlaceMarksTheProject() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        w->selectRow(3);
        // Slot 2 is row 3: the main window shows the very patch being renamed, so its name label
        // has to follow.
        main().ShowPatch(2);
        w->project().Changed = false;
        // Clears the mark first, so the asterisk checked at the end can only come from the
        // renaming.
        main().MarkSaved();
        QTest::keyClick(w->PatchGrid, Qt::Key_Return);
        QVERIFY(w->isEditingName());
        QLineEdit* editor = w->nameEditor();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Big Hall"));
        QCOMPARE(w->project().Entries[2].Name, std::string("P3")); // the record waits for Enter
        QVERIFY(!w->project().Changed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor may close a little later through the event loop, hence the retrying check.
        QTRY_VERIFY(!w->isEditingName());
        QCOMPARE(name(w, 3), QStringLiteral("Big Hall"));
        QCOMPARE(w->project().Entries[2].Name, std::string("Big Hall"));
        QCOMPARE(main().PatchName->text(), QStringLiteral("Big Hall"));
        QVERIFY(w->project().Changed);
        QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(main().windowTitle().endsWith(QLatin1Char('*')));
    }

    void copyAndPasteOfWholePatches() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        w->project().Changed = false;
        main().PasteMenuClick(); // nothing copied yet: nothing happens
        QCOMPARE(w->project().Entries[0].Name, std::string("P1"));
        QVERIFY(!w->project().Changed);

        w->selectRow(2);
        main().CopyMenuClick();
        QVERIFY(main().Copy.Filled);
        QVERIFY(!w->project().Changed);
        w->selectRow(4);
        main().PasteMenuClick();
        const PatchEntry& e = w->project().Entries[3];
        QCOMPARE(e.Name, std::string("P2"));
        // Paste brings the memo along, unlike a drop on another project, which keeps the target's.
        QCOMPARE(e.Memo, std::string("M2"));
        QCOMPARE(e.Data[20], 2);
        QCOMPARE(name(w, 4), QStringLiteral("P2"));
        // Pasting also shows the target patch: row 4 is slot 3, and the edit buffer now holds the
        // data marked 2.
        QCOMPARE(main().CurrentSlot, 3);
        QCOMPARE(main().EditBuffer[20], 2);
        QVERIFY(main().windowTitle().endsWith(QLatin1Char('*')));

        // While a name is edited, Copy and Paste work on its text.
        w->project().Changed = false;
        QTest::keyClick(w->PatchGrid, Qt::Key_Return);
        w->nameEditor()->selectAll();
        main().CopyMenuClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("P2"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
        // With the whole text selected, the paste replaces it instead of adding to it.
        w->nameEditor()->selectAll();
        main().PasteMenuClick();
        QCOMPARE(w->nameEditor()->text(), QStringLiteral("Pasted"));
        w->endNameEditing(); // confirmed: the record takes it
        QCOMPARE(w->project().Entries[3].Name, std::string("Pasted"));
        QVERIFY(w->project().Changed);
    }

    void saveAsSaveAndOpenRoundTrip() {
        TPatchWin* w = namedProject(QPoint(0, 300));
        w->project().pcTable[5] = 42;
        w->project().Reserved2 = 9;
        // Longer than the file can hold; reading it back gives the first 81 characters.
        w->project().Entries[7].Name = std::string(100, 'n');
        main().MarkChanged();

        // Save of a never-saved project runs Save As; a cancelled dialog changes nothing.
        main().FileSaveExecute();
        QVERIFY(w->project().FilePath.empty());
        QVERIFY(w->project().Changed);

        const QString path = dir_.filePath(QStringLiteral("set.vlp"));
        main().askSavePath = [&](QWidget*, const QString&) { return path; };
        main().FileSaveExecute();
        // 100 entries of 376 bytes make 37600, which leaves 130 bytes for the rest of the project.
        QCOMPARE(QFileInfo(path).size(), 37730);
        QVERIFY(!w->project().Changed);
        QCOMPARE(w->windowTitle(), path);
        QCOMPARE(main().windowTitle(), QStringLiteral("KLV-3500ED - ") + path);

        main().MarkChanged();
        main().FileSaveExecute(); // now to its own path
        QCOMPARE(main().windowTitle(), QStringLiteral("KLV-3500ED - ") + path);
        QVERIFY(!w->project().Changed);

        // Read back in a window of its own once the saved one is closed (while open, it would come to the front).
        const PatchData third = w->project().Entries[3].Data;
        QVERIFY(w->close());
        main().askOpenPath = [&](QWidget*) { return path; };
        main().FileOpenExecute();
        TPatchWin* back = main().ActivePatchWindow;
        QVERIFY(back && !main().PatchWindows.contains(w));
        QCOMPARE(back->windowTitle(), path);
        QCOMPARE(back->project().Entries[7].Name, std::string(81, 'n'));
        QCOMPARE(back->project().Entries[3].Memo, std::string("M4"));
        QCOMPARE(back->project().Entries[3].Data, third);
        QCOMPARE(back->project().pcTable[5], 42);
        QCOMPARE(back->project().Reserved2, 9);
        QCOMPARE(name(back, 1), QStringLiteral("P1"));
        QVERIFY(!back->project().Changed);
        QVERIFY(prompter_->asked.isEmpty());
    }

    void failedSaveKeepsTheProjectChangedAndSaysSo() {
        TPatchWin* w = main().FileNewExecute();
        main().MarkChanged();
        const QString blocker = dir_.filePath(QStringLiteral("a-file"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString path = blocker + QStringLiteral("/inside.vlp"); // a file is no folder
        main().askSavePath = [&](QWidget*, const QString&) { return path; };
        main().FileSaveAsExecute();
        // The flag must survive the failure, or the window would later close without asking and
        // the edits would be lost.
        QVERIFY(w->project().Changed);
        QVERIFY(w->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(prompter_->asked.size(), 1);
        QVERIFY(prompter_->asked[0].text.startsWith(path));
    }

    void shortFileReadsAsFarAsItGoes() {
        Project p = newProject();
        p.Entries[0].Name = "First";
        p.Entries[1].Name = "Second";
        p.Entries[2].Name = "Third";
        auto bytes = serializeProject(p, CodePage::Cp1252);
        // 852 bytes: two whole entries and the first 100 bytes of the third.
        bytes.resize(376 * 2 + 100);
        const QString path = dir_.filePath(QStringLiteral("short.vlp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        f.close();
        QVERIFY(main().openProject(path));
        TPatchWin* w = main().ActivePatchWindow;
        QCOMPARE(name(w, 2), QStringLiteral("Second"));
        QCOMPARE(name(w, 3), QStringLiteral("Third")); // the name field is complete
        // No byte of the fourth entry was in the file, so it keeps the name of a new one.
        QCOMPARE(name(w, 4), QStringLiteral("(new)"));
        // The table lies past the cut as well and keeps its starting value.
        QCOMPARE(w->project().pcTable[127], 27);
        QVERIFY(prompter_->asked.isEmpty());
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the private slots,
// with init and cleanup around each test.
QTEST_MAIN(PatchListTest)
#include "patch_list_test.moc"
