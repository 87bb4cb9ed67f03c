// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and compare as a user works them: drags, typed values, renames,
// moves and the other edits each undone as one step, the "*" following the
// project's state, the shortcuts from every window, and compare heard on the
// built-in unit. Runs offscreen and, as undo_test_x11, on an X display.

#include "DesktopTest.h"
#include "EditorFixture.h"
#include "OnlineHelpers.h"

#include "controls/BPButton.h"
#include "controls/NewStringGrid.h"
#include "effects/reverb/HallWin.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

using namespace klv;

namespace {

// A copy of all that one history step may touch: every patch entry and the program change table.
// The defaulted comparison goes member by member, so two snapshots are equal only when each entry
// and each table row match. The "*" mark and the selected row are not in it and are checked
// separately.
struct Snapshot {
    std::array<PatchEntry, kSlotCount> entries;
    PcTable table;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The members are values, so this is a full copy that later edits of the project can't reach.
Snapshot snapshot(TPatchWin* w) { return {w->project().Entries, w->project().pcTable}; }

bool starred(const QWidget* w) { return w->windowTitle().endsWith(QLatin1Char('*')); }

// The pause a user leaves between two edits: the program is idle for a moment.
void userPause() { online::runIdle(80); }

} // namespace

// Each test starts the program through the shared fixture and works it by events or menu commands.
// Expected numbers follow from two conventions: list rows count from 1 while slots count from 0,
// and a numeric field shows one more than the byte it stands for, so 25 typed is stored as 24.
class UndoTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

    TMainWin& main() { return f_.main(); }
    // Looked up at each call, so it follows whichever project window is active. A test with two
    // projects keeps its own pointers instead.
    TPatchWin* list() { return main().ActivePatchWindow; }
    THallWin* hall() { return f_.form<THallWin>(EditorUnit::Hall); }

    // A menu command as the user finds it: false when it is greyed out.
    bool command(const char* name) {
        // Enabled states are otherwise brought up to date in idle time. Without this call a
        // command could still be grey, or still available, from before the last edit.
        main().updateCommandState();
        QAction* a = main().action(QString::fromLatin1(name));
        // A name that matches no action gives false as well, just like a command that is greyed
        // out.
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        return true;
    }

    static QPoint rowPoint(TPatchWin* w, int row) {
        // Scrolling comes first because visualItemRect answers in viewport coordinates: for a row
        // scrolled out of view the centre would lie outside the viewport and the click would miss
        // it.
        w->PatchGrid->scrollToItem(w->PatchGrid->item(row - 1, 1));
        return w->PatchGrid->visualItemRect(w->PatchGrid->item(row - 1, 1)).center();
    }

    // Drags list row `from` of `w` to `to`, through the rows between.
    static void dragRow(TPatchWin* w, int from, int to) {
        QWidget* vp = w->PatchGrid->viewport();
        // The point is worked out again for each event, since rowPoint may scroll the list and so
        // shift the rows.
        QTest::mousePress(vp, Qt::LeftButton, {}, rowPoint(w, from));
        // A small move near the start comes before the long one, so the drag begins on the row
        // that was pressed.
        QTest::mouseMove(vp, rowPoint(w, from) + QPoint(0, 3));
        QTest::mouseMove(vp, rowPoint(w, to));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, rowPoint(w, to));
    }

    // Gives each row a name of its own, slot 2 becoming "P3", so that a move shows up in a
    // comparison; rows that are all "(new)" would look the same in any order.
    void nameRows() {
        for (std::size_t i = 0; i < kSlotCount; ++i) list()->project().Entries[i].Name = "P" + std::to_string(i + 1);
        list()->refreshAll();
        // The names were written straight into the project. Making them the starting point of the
        // history means a later undo returns to the named list, and the move test can expect no
        // "*" there.
        list()->history().reset(list()->project(), 0); // as opened from a file
    }

    // Presses a key where the user's keys go.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods) {
        // A key goes to the focused widget, as from a real keyboard. With no focused widget it
        // goes to the active window, so window shortcuts can still be tried.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        // A failed check returns from this helper only; the test that called it carries on with
        // its next line.
        QVERIFY2(target, "no window has the keyboard");
        QTest::keyClick(target, key, mods);
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and data row, also when a check has failed and
    // returned early. The test that loops over cases has already stopped the fixture by then, so
    // stop() must accept a second call.
    void cleanup() { f_.stop(); }

    void aWholeDragIsOneStep() {
        QVERIFY(f_.start());
        const PatchData before = f_.slot(0);
        TNewPaintBox* revt = hall()->RevtPaint;
        QTest::mousePress(revt, Qt::LeftButton, {}, QPoint(20, 24));
        // Five moves, to x = 30, 40, 50, 60 and 70, each followed by idle time. If idle time alone
        // closed a step, one undo would only go back to x = 60.
        for (int x = 30; x <= 70; x += 10) {
            QTest::mouseMove(revt, QPoint(x, 24));
            userPause(); // idle moments while the button is held end no step
        }
        QTest::mouseRelease(revt, Qt::LeftButton, {}, QPoint(70, 24));
        userPause();
        const PatchData after = f_.slot(0);
        // The drag has to change something first, or the undo checks below would prove nothing.
        QVERIFY(after[4] > before[4]);
        QVERIFY(starred(list()) && starred(&main()));

        QVERIFY(command("UndoMenu"));
        // Undo has to reach three places: the slot in the project, the buffer being edited and the
        // field on screen. Any of them left behind would show or send a value the project no
        // longer has.
        QCOMPARE(f_.slot(0), before);
        QCOMPARE(main().EditBuffer, before);
        QCOMPARE(hall()->numEdit(4)->Value(), before[4] + 1);
        // Back where the new project started: nothing to save.
        QVERIFY(!starred(list()) && !starred(&main()));
        QVERIFY(!list()->project().Changed);
        // The second undo must be refused. This is what shows that the five moves were recorded as
        // one step.
        QVERIFY(!command("UndoMenu"));

        QVERIFY(command("RedoMenu"));
        QCOMPARE(f_.slot(0), after);
        QCOMPARE(hall()->numEdit(4)->Value(), after[4] + 1);
        QVERIFY(starred(list()) && list()->project().Changed);
        QVERIFY(!command("RedoMenu"));
    }

    // The drags are on different graphs with a pause between them, and they come back in reverse
    // order: the first undo leaves the first drag in place, the second restores the start.
    void twoDragsAreTwoSteps() {
        QVERIFY(f_.start());
        const PatchData before = f_.slot(0);
        EditorFixture::drag(hall()->RevtPaint, QPoint(20, 24), QPoint(50, 24));
        userPause();
        const PatchData first = f_.slot(0);
        EditorFixture::drag(hall()->EqPaint, QPoint(100, 40), QPoint(100, 16));
        userPause();
        QVERIFY(f_.slot(0) != first);
        QVERIFY(command("UndoMenu"));
        QCOMPARE(f_.slot(0), first);
        QVERIFY(command("UndoMenu"));
        QCOMPARE(f_.slot(0), before);
    }

    void aPressBeginsANewStep() {
        QVERIFY(f_.start());
        hall()->numEdit(4)->setFocus();
        hall()->numEdit(4)->selectAll();
        QTest::keyClicks(hall()->numEdit(4), QStringLiteral("25"));
        // Taken while "25" is typed but not confirmed, so byte 4 still has its old value here.
        const PatchData before = f_.slot(0);
        // A click into the next field takes the typed value and drags there, with no pause between.
        TNumEdit* low = hall()->numEdit(5);
        low->WarpPointer = [](const QPoint&) { return true; }; // the pointer is held
        // A point close to the right edge and the top of the field, where a press starts dragging
        // the value. The move to y = -8 then goes 11 pixels up, past the field's top edge.
        const QPoint spin(low->width() - 3, 3);
        QTest::mousePress(low, Qt::LeftButton, {}, spin);
        // Checked straight after the press: the click alone must store the typed value, 25 as 24,
        // before any dragging begins.
        QCOMPARE(f_.slot(0)[4], 24);
        QTest::mouseMove(low, QPoint(spin.x(), -8));
        QTest::mouseRelease(low, Qt::LeftButton, {}, QPoint(spin.x(), -8));
        userPause();
        QVERIFY(f_.slot(0)[5] != before[5]);
        QVERIFY(command("UndoMenu"));
        // The first undo takes back only the drag on byte 5. Were the typed value and the drag
        // merged into one step, byte 4 would go back here too.
        QCOMPARE(f_.slot(0)[5], before[5]);
        QCOMPARE(f_.slot(0)[4], 24); // the typed value is a step of its own
        QVERIFY(command("UndoMenu"));
        QCOMPARE(f_.slot(0), before);
    }

    // Checks the order in which a pending value and a paste are applied: the typed value is stored
    // first, then the paste replaces the whole patch. The other way round, 24 would overwrite the
    // 3 that the source has in byte 4.
    void pasteFromTheMenuOverAValueBeingTypedPastesThePatch() {
        QVERIFY(f_.start());
        PatchEntry& src = list()->project().Entries[1];
        src.Name = "Source";
        src.Data.setMix(7);
        src.Data[4] = 3;
        // The list counts rows from 1 and ShowPatch counts slots from 0, so the two calls select
        // the same patch. Copy takes the patch shown, so they must come before it.
        list()->selectRow(2);
        main().ShowPatch(1);
        main().CopyMenuClick();
        list()->selectRow(1);
        main().ShowPatch(0);
        userPause();
        // A value typed, not confirmed, when Edit > Paste comes: it belongs to the patch it was typed for.
        TNumEdit* revt = hall()->numEdit(4);
        QVERIFY(activateAndWait(&main()));
        revt->setFocus();
        revt->selectAll();
        QTest::keyClicks(revt, QStringLiteral("25"));
        QVERIFY(command("PasteMenu"));
        // The field still has the focus, so the value can't have been stored by the field losing
        // it; the command itself has to take it.
        QVERIFY(revt->hasFocus());
        QCOMPARE(f_.slot(0), src.Data);
        QCOMPARE(main().EditBuffer, src.Data);
        QCOMPARE(list()->project().Entries[0].Name, std::string("Source"));
        // The paste and the typed value are a step each.
        QVERIFY(command("UndoMenu"));
        // Undoing the paste uncovers the typed value, and the next undo returns to 15, the byte of
        // a new patch.
        QCOMPARE(f_.slot(0)[4], 24);
        QCOMPARE(list()->project().Entries[0].Name, std::string("(new)"));
        QVERIFY(command("UndoMenu"));
        QCOMPARE(f_.slot(0)[4], 15);
    }

    // Text still in the memo window belongs to the patch it was typed for. Stored after the
    // recall, "typed" would replace the memo that came with the favourite.
    void favouriteOverAMemoBeingTypedKeepsTheFavouritesMemo() {
        QVERIFY(f_.start());
        PatchEntry fav = newSlotDefault();
        fav.Name = "Fav";
        fav.Memo = "fav memo";
        main().Favorites.add(fav);
        main().RebuildFavorMenu();
        QVERIFY(activateAndWait(main().MemoWin));
        QTest::keyClicks(main().MemoWin->Memo, QStringLiteral("typed"));
        // The favourite just added is the last one, hence count() - 1.
        main().RecallFavorite(main().Favorites.count() - 1); // from the menu, the memo window still active
        QCOMPARE(list()->project().Entries[0].Memo, std::string("fav memo"));
        QCOMPARE(main().MemoWin->Memo->toPlainText(), QStringLiteral("fav memo"));
        QVERIFY(command("UndoMenu"));
        // The typed memo comes back with the undo, so it was stored before the recall and not
        // dropped.
        QCOMPARE(list()->project().Entries[0].Memo, std::string("typed"));
        QCOMPARE(list()->project().Entries[0].Name, std::string("(new)"));
    }

    // The "*" depends on whether the current state is the saved one, not on how many edits were
    // made. Byte 4 goes 15, 19 (saved), 24; only at 19 is the mark off, whether it is reached by
    // undo or by redo.
    void undoBackToTheSavedStateClearsTheMark() {
        QVERIFY(f_.start());
        QTemporaryDir dir;
        // The path is set beforehand so that the save has a file to go to, in a directory that is
        // removed when the test returns.
        list()->project().FilePath = dir.filePath(QStringLiteral("saved.vlp")).toStdString();
        EditorFixture::type(hall()->numEdit(4), QStringLiteral("20"));
        userPause();
        QVERIFY(starred(list()));
        QVERIFY(command("SaveMenu"));
        QVERIFY(!starred(list()));
        EditorFixture::type(hall()->numEdit(4), QStringLiteral("25"));
        userPause();
        QVERIFY(starred(list()) && starred(&main()));
        QVERIFY(command("UndoMenu"));
        QCOMPARE(f_.slot(0)[4], 19);
        QVERIFY(!starred(list()) && !starred(&main()));
        main().updateCommandState(); // the next idle tick
        // At the saved state there is nothing to write, so Save is greyed out along with the
        // missing "*".
        QVERIFY(!main().action(QStringLiteral("SaveMenu"))->isEnabled());
        QVERIFY(command("UndoMenu")); // before the save: changed against the file
        QVERIFY(starred(list()));
        QVERIFY(command("RedoMenu"));
        QVERIFY(!starred(list()));
        QVERIFY(command("RedoMenu"));
        QVERIFY(starred(list()));
    }

    void renameIsOneStep() {
        QVERIFY(f_.start());
        TPatchWin* w = list();
        w->selectRow(3);
        QVERIFY(activateAndWait(w));
        // Return on the grid opens the name editor on the selected row; Return in the editor,
        // further down, confirms the name.
        QTest::keyClick(w->PatchGrid, Qt::Key_Return);
        QVERIFY(w->isEditingName());
        QLineEdit* e = w->nameEditor();
        e->selectAll();
        for (const char c : std::string("Bass")) {
            QTest::keyClicks(e, QString(QLatin1Char(c)));
            userPause(); // idle moments while the name is typed end no step
        }
        QTest::keyClick(e, Qt::Key_Return);
        userPause();
        QCOMPARE(w->project().Entries[2].Name, std::string("Bass"));
        QVERIFY(command("UndoMenu"));
        QCOMPARE(w->project().Entries[2].Name, std::string("(new)"));
        // The name is shown in the list and in the main window, and undo and redo must refresh
        // both.
        QCOMPARE(w->PatchGrid->item(2, 1)->text(), QStringLiteral("(new)"));
        QCOMPARE(main().PatchName->text(), QStringLiteral("(new)"));
        // Four letters, four pauses and the confirmation made a single step, so nothing is left to
        // undo.
        QVERIFY(!command("UndoMenu"));
        QVERIFY(command("RedoMenu"));
        QCOMPARE(w->PatchGrid->item(2, 1)->text(), QStringLiteral("Bass"));
        QCOMPARE(main().PatchName->text(), QStringLiteral("Bass"));
    }

    void moveIsUndoneAndRedoneWithItsRow() {
        QVERIFY(f_.start());
        nameRows();
        TPatchWin* w = list();
        const Snapshot before = snapshot(w);
        dragRow(w, 3, 6);
        userPause();
        QCOMPARE(w->project().Entries[5].Name, std::string("P3"));
        QCOMPARE(w->currentRow(), 6);
        QVERIFY(command("UndoMenu"));
        // The whole list is compared, not just the moved patch, so the rows it passed on the way
        // must be back in place too.
        QVERIFY(snapshot(w) == before);
        QCOMPARE(w->PatchGrid->item(2, 1)->text(), QStringLiteral("P3"));
        QCOMPARE(w->currentRow(), 3); // the moved patch where it was
        // Row 3 of the list is slot 2. The selection and the patch being edited must agree, or the
        // next edit would go to another patch than the one highlighted.
        QCOMPARE(main().CurrentSlot, 2);
        QVERIFY(!starred(w));
        QVERIFY(command("RedoMenu"));
        QCOMPARE(w->project().Entries[5].Name, std::string("P3"));
        QCOMPARE(w->currentRow(), 6);
        QCOMPARE(main().PatchName->text(), QStringLiteral("P3"));
    }

    // Runs one scenario over a table of edits: do it, undo it, redo it, and compare the whole
    // project each time. A new kind of edit needs only a new entry in the table.
    void everyKindOfEditIsOneStep() {
        struct Case {
            const char* name;
            // May be empty. The loop tests for that, because calling an empty std::function
            // throws.
            std::function<void(UndoTest&)> setup; // before the edit, not undone
            std::function<void(UndoTest&)> edit;
        };
        const Case cases[] = {
            {"bank", {}, [](UndoTest& t) { EditorFixture::clickRow(t.main().BankSel, 1, kBankCount); }},
            {"type", {}, [](UndoTest& t) { EditorFixture::clickRow(t.main().TypeSel, 2, kTypesPerBank); }},
            {"mix drag", {},
             [](UndoTest& t) {
                 TNewPaintBox* mix = t.main().Mix;
                 QTest::mousePress(mix, Qt::LeftButton, {}, QPoint(30, 50));
                 // Six moves from y = 45 up to y = 20 with idle time after each, all within one
                 // press.
                 for (int y = 45; y >= 20; y -= 5) {
                     QTest::mouseMove(mix, QPoint(30, y));
                     userPause();
                 }
                 QTest::mouseRelease(mix, Qt::LeftButton, {}, QPoint(30, 20));
             }},
            {"typed value", {}, [](UndoTest& t) { EditorFixture::type(t.hall()->numEdit(4), QStringLiteral("27")); }},
            {"paste",
             [](UndoTest& t) {
                 // Changed directly in the first slot, which is the patch shown, so Copy picks up
                 // the name, memo and mix. Only then is row 4, slot 3, shown as the place to
                 // paste.
                 PatchEntry& src = t.list()->project().Entries[0];
                 src.Name = "Source";
                 src.Memo = "from row 1";
                 src.Data.setMix(7);
                 t.main().CopyMenuClick();
                 t.list()->selectRow(4);
                 t.main().ShowPatch(3);
             },
             [](UndoTest& t) { t.main().PasteMenuClick(); }},
            {"favourite recall",
             [](UndoTest& t) {
                 PatchEntry fav = newSlotDefault();
                 fav.Name = "Fav";
                 fav.Data.setBank(1);
                 t.main().Favorites.add(fav);
                 t.main().RebuildFavorMenu();
             },
             [](UndoTest& t) { t.main().RecallFavorite(t.main().Favorites.count() - 1); }},
            {"memo",
             [](UndoTest& t) { QVERIFY(activateAndWait(t.main().MemoWin)); },
             [](UndoTest& t) {
                 // Two bursts of typing with a pause between still count as one edit of the memo.
                 QTest::keyClicks(t.main().MemoWin->Memo, QStringLiteral("warm"));
                 userPause();
                 QTest::keyClicks(t.main().MemoWin->Memo, QStringLiteral(" pad"));
                 QVERIFY(activateAndWait(t.list())); // leaving the memo window takes the text
             }},
            {"learn table", {},
             [](UndoTest& t) {
                 // PCTableMenuClick returns only once the dialog has closed, so the typing has to
                 // be arranged in advance. The hook receives the window, and the zero timer runs
                 // when the dialog's event loop is going.
                 t.main().learnWinOpened = [](TLearnWin* learn) {
                     QTimer::singleShot(0, learn, [learn] {
                         QLineEdit* e = learn->editor();
                         e->selectAll();
                         QTest::keyClicks(e, QStringLiteral("4"));
                         userPause();
                         QTest::keyClicks(e, QStringLiteral("2"));
                         // Closes the dialog and lets the menu call below return.
                         learn->accept();
                     });
                 };
                 t.main().PCTableMenuClick();
                 // Cleared so that this script can't run again when a later test opens the table.
                 t.main().learnWinOpened = nullptr;
             }},
            {"move",
             [](UndoTest& t) { t.nameRows(); },
             [](UndoTest& t) { dragRow(t.list(), 2, 9); }},
        };
        for (const Case& c : cases) {
            // Each case gets a fresh program, so neither history nor clipboard contents carry over
            // from the case before.
            QVERIFY(f_.start());
            if (c.setup) c.setup(*this);
            // Lets the setup settle before the snapshot, so that it doesn't join the step of the
            // edit.
            userPause();
            const Snapshot before = snapshot(list());
            c.edit(*this);
            userPause();
            const Snapshot after = snapshot(list());
            // An edit that changed nothing would pass both comparisons below without testing
            // anything. The case name is the message, since all cases fail on the same lines.
            QVERIFY2(!(after == before), c.name);
            QVERIFY2(command("UndoMenu"), c.name);
            QVERIFY2(snapshot(list()) == before, c.name);
            QVERIFY2(command("RedoMenu"), c.name);
            QVERIFY2(snapshot(list()) == after, c.name);
            // After the redo the edit buffer must match the slot it belongs to, whichever slot the
            // edit left selected.
            QVERIFY2(main().EditBuffer == list()->project().Entries[static_cast<std::size_t>(main().CurrentSlot)].Data,
                     c.name);
            f_.stop();
        }
    }

    void dropFromAnotherProjectIsUndoneInThatProject() {
        QVERIFY(f_.start());
        TPatchWin* a = list();
        // The two windows are placed side by side, one from x = 0 and the other from x = 500, each
        // 310 wide, so the drop point lies on the first one only.
        a->move(0, 300);
        a->resize(310, 420);
        TPatchWin* b = main().FileNewExecute();
        b->move(500, 300);
        b->resize(310, 420);
        b->project().Entries[1].Name = "Other";
        b->refreshAll();
        QVERIFY(activateAndWait(b));
        b->selectRow(2);
        const Snapshot before = snapshot(a);
        QWidget* vp = b->PatchGrid->viewport();
        // The drag starts in the second window, and its viewport receives all the mouse events
        // until the release, even with the pointer over the other window.
        QTest::mousePress(vp, Qt::LeftButton, {}, rowPoint(b, 2));
        QTest::mouseMove(vp, rowPoint(b, 2) + QPoint(8, 0));
        // Row 5 of the first list, converted through screen coordinates into those of the second
        // list's viewport. The result lies outside that viewport.
        const QPoint target = vp->mapFromGlobal(a->PatchGrid->viewport()->mapToGlobal(rowPoint(a, 5)));
        QTest::mouseMove(vp, target);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, target);
        QCOMPARE(a->project().Entries[4].Name, std::string("Other"));
        // Undo works on the active project, so the one that received the patch has to be active
        // first.
        QVERIFY(activateAndWait(a));
        QVERIFY(command("UndoMenu"));
        QVERIFY(snapshot(a) == before);
        QCOMPARE(a->currentRow(), 5);
        QCOMPARE(b->project().Entries[1].Name, std::string("Other")); // the other project has its own history
    }

    void undoShortcutsFromEveryWindow() {
        QVERIFY(f_.start());
        TPatchWin* w = list();
        // The Control Panel, its numeric field focused.
        QVERIFY(activateAndWait(&main()));
        // 22 is stored as 21; undo returns byte 4 to 15 and redo to 21. The keys go to the focused
        // field, and it is the project that must answer them.
        EditorFixture::type(hall()->numEdit(4), QStringLiteral("22"));
        userPause();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f_.slot(0)[4], 15);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f_.slot(0)[4], 21);
        // The patch list.
        QVERIFY(activateAndWait(w));
        // Undoes the step that was just redone from the Control Panel: the history belongs to the
        // project, not to the window the key is pressed in.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f_.slot(0)[4], 15);
        // The memo window: what is typed there is undone first.
        QVERIFY(activateAndWait(main().MemoWin));
        QTest::keyClicks(main().MemoWin->Memo, QStringLiteral("note"));
        userPause();
        press(Qt::Key_Z, Qt::ControlModifier);
        // The stored memo and the text in the window are both checked, since either could be left
        // behind by the other.
        QCOMPARE(w->project().Entries[0].Memo, std::string());
        QCOMPARE(main().MemoWin->Memo->toPlainText(), QString());
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(main().MemoWin->Memo->toPlainText(), QStringLiteral("note"));
        // The learn table: its rows are undone there, and it shows the table as restored.
        bool ran = false;
        // The script captures local variables by reference, so it is valid only until this
        // function returns; the hook is cleared right after use.
        main().learnWinOpened = [&](TLearnWin* learn) {
            QTimer::singleShot(0, learn, [&, learn] {
                // A failed check returns from this lambda only. The guard closes the dialog on
                // every way out; otherwise the menu call below would wait for it without end.
                auto close = qScopeGuard([learn] { learn->reject(); });
                QVERIFY(QTest::qWaitForWindowActive(learn));
                QLineEdit* e = learn->editor();
                QTRY_VERIFY(e->hasFocus());
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("12"));
                // The table takes the number while it is typed, with no confirmation: 12 is stored
                // as 11.
                QCOMPARE(w->project().pcTable[0], 11);
                press(Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(w->project().pcTable[0], 0);
                // The undo must show in the grid and in the open editor as well as in the table,
                // with the stored 0 displayed as 1.
                QCOMPARE(learn->LearnGrid->item(0, 1)->text(), QStringLiteral("1"));
                QCOMPARE(e->text(), QStringLiteral("1"));
                press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(w->project().pcTable[0], 11);
                QCOMPARE(e->text(), QStringLiteral("12"));
                QVERIFY(learn->isVisible());
                // Reached only when every check above has passed. The test looks at it afterwards,
                // because a failure inside the lambda doesn't end the outer function.
                ran = true;
            });
        };
        main().PCTableMenuClick();
        main().learnWinOpened = nullptr;
        QVERIFY(ran);
        // The dialog was closed by reject(), yet the redone value stays: the rows are edited in
        // the project itself.
        QCOMPARE(w->project().pcTable[0], 11);
    }

    void undoOnLineSendsTheRestoredPatch() {
        QVERIFY(f_.start());
        QVERIFY(online::goOnLineFast(main()));
        const PatchData before = f_.slot(0);
        EditorFixture::drag(hall()->RevtPaint, QPoint(20, 24), QPoint(60, 24));
        // Patches are sent in idle time, so the test polls. It waits for the drag to arrive before
        // undoing; otherwise the last check could be met by what the unit had before the drag.
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == f_.slot(0); }));
        QVERIFY(f_.slot(0) != before);
        QVERIFY(command("UndoMenu"));
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == before; }));
    }

    void receiveAllIsOneStep() {
        QVERIFY(f_.start());
        QVERIFY(online::goOnLineFast(main()));
        online::withUnits(main(), [](emu::Bus& b) {
            // Each memory slot gets a mix of its own index modulo 90, so index 5 has mix 5 and
            // index 93 would have 3. Together with table row 3 this shows that both patches and
            // table were received.
            for (std::size_t i = 0; i < kSlotCount; ++i) b.units.at(0).memory[i].setMix(static_cast<std::uint8_t>(i % 90));
            b.units.at(0).table[3] = 77;
        });
        ScriptedPrompter prompter;
        // The command asks for confirmation, and the script answers Yes once.
        prompter.answers = {PromptAnswer::Yes};
        const Snapshot before = snapshot(list());
        // This handler brings the unit's patches and table into the project. It returns when the
        // transfer is complete, so the snapshot can be taken at once.
        main().UploadBtnClick();
        const Snapshot after = snapshot(list());
        QCOMPARE(after.entries[5].Data.mix(), 5);
        QCOMPARE(after.table[3], 77);
        QVERIFY(command("UndoMenu"));
        QVERIFY(snapshot(list()) == before);
        // A whole bank was replaced, but one undo is back at the new project and the "*" goes with
        // it.
        QVERIFY(!starred(list()));
        QVERIFY(command("RedoMenu"));
        QVERIFY(snapshot(list()) == after);
    }

    void compareSendsTheSelectedAndTheEditedPatch() {
        QVERIFY(f_.start());
        QVERIFY(online::goOnLineFast(main()));
        const PatchData a = f_.slot(0); // as selected
        // The first of two edits, kept apart from the typed value by the pause. They are the two
        // steps counted further down.
        main().MixStepped(-20);
        userPause();
        EditorFixture::type(hall()->numEdit(4), QStringLiteral("25"));
        const PatchData b = f_.slot(0); // as edited
        QVERIFY(b != a);
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == b; }));

        QVERIFY(command("CompareMenu"));
        // Compare exchanges only the edit buffer, what the form shows and what the unit plays. The
        // slot in the project isn't touched, so saving or undoing still works on the edited patch.
        QCOMPARE(main().EditBuffer, a);
        QCOMPARE(hall()->numEdit(4)->Value(), a[4] + 1);
        QCOMPARE(f_.slot(0), b); // the project keeps the edit
        QVERIFY(main().CompareBtn->Hilite());
        // The unit must be sent the other patch too, as compare is there to be heard.
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == a; }));

        main().CompareBtn->OnClick(main().CompareBtn); // the button does the same
        QCOMPARE(main().EditBuffer, b);
        QVERIFY(!main().CompareBtn->Hilite());
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == b; }));

        // Compare does not change the project: nothing to undo or save from it.
        QVERIFY(command("CompareMenu"));
        // Gives the idle work a chance to record a step while the buffer differs from the slot.
        // The count must stay at the two edits made before.
        userPause();
        QCOMPARE(f_.slot(0), b);
        QCOMPARE(list()->history().undoCount(), 2u);

        // An edit while comparing goes back to the edited patch first and edits that.
        EditorFixture::drag(hall()->EqPaint, QPoint(100, 40), QPoint(100, 16));
        QVERIFY(!main().Compare.comparing());
        QVERIFY(!main().CompareBtn->Hilite());
        // Mix and byte 4 still have their edited values and only byte 6 has moved, so the drag was
        // applied to the edited patch and not to the one heard during compare.
        QCOMPARE(f_.slot(0).mix(), b.mix());
        QCOMPARE(f_.slot(0)[4], b[4]);
        QVERIFY(f_.slot(0)[6] != b[6]);
        QVERIFY(online::runIdleUntil([&] { return online::unit(main()).current == f_.slot(0); }));
    }

    // While comparing, the form on screen may belong to another effect than the edited patch. The
    // same byte then means something else, so the press may only end compare and its value is
    // dropped.
    void compareWithAnotherTypeTakesThePressOnlyToLeave() {
        QVERIFY(f_.start());
        const PatchData a = f_.slot(0); // HALL
        EditorFixture::clickRow(main().TypeSel, 1, kTypesPerBank); // ROOM, same editor form
        EditorFixture::clickRow(main().BankSel, 1, kBankCount);    // DELAY: another form
        userPause();
        const PatchData b = f_.slot(0);
        QVERIFY(command("CompareMenu"));
        QCOMPARE(main().EditBuffer, a);
        // A press on the hall graph shown for A must not write a hall value into the delay patch.
        EditorFixture::drag(hall()->RevtPaint, QPoint(20, 24), QPoint(80, 24));
        QVERIFY(!main().Compare.comparing());
        // The slot equals the edited patch in every byte, so nothing from the hall graph got in.
        QCOMPARE(f_.slot(0), b);
        QCOMPARE(main().EditBuffer, b);
    }

    // The selectors are there for every type: a click on a row while comparing
    // ends compare and takes the row the user clicked, as shown, in one step.
    void compareEndsAndTheClickedSelectorRowIsTaken_data() {
        QTest::addColumn<int>("editedBank"); // the edited patch (B); A is HALL
        QTest::addColumn<int>("editedType");
        QTest::addColumn<bool>("onBanks"); // the row clicked: on the bank or the type selector
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("bank"); // what the edited patch is then
        QTest::addColumn<int>("type");
        QTest::newRow("type row, same bank") << 0 << 1 << false << 2 << 0 << 2;        // ROOM, PLATE clicked
        // The type is read against the bank on screen. The edited patch is bank 1, but compare
        // shows bank 0, so a click on type row 1 must give bank 0, type 1 and not bank 1, type 1.
        QTest::newRow("type row of the bank shown") << 1 << 0 << false << 1 << 0 << 1; // ST DLY, ROOM clicked
        // A click on a bank row goes to the first type of that bank, here bank 2, type 0.
        QTest::newRow("bank row") << 1 << 0 << true << 2 << 2 << 0; // ST DLY, EFFECTS clicked
    }

    void compareEndsAndTheClickedSelectorRowIsTaken() {
        QFETCH(int, editedBank);
        QFETCH(int, editedType);
        QFETCH(bool, onBanks);
        QFETCH(int, row);
        QFETCH(int, bank);
        QFETCH(int, type);
        QVERIFY(f_.start());
        const PatchData a = f_.slot(0);
        f_.pick(editedBank, editedType);
        userPause();
        const PatchData b = f_.slot(0);
        // The edited patch has to differ from the selected one, or leaving compare couldn't be
        // told from staying in it.
        QVERIFY(b != a);
        QVERIFY(command("CompareMenu"));
        QCOMPARE(main().EditBuffer, a);
        if (onBanks)
            EditorFixture::clickRow(main().BankSel, row, kBankCount);
        else
            EditorFixture::clickRow(main().TypeSel, row, kTypesPerBank);
        QVERIFY(!main().Compare.comparing());
        QVERIFY(!main().CompareBtn->Hilite());
        // QCOMPARE needs the same type on both sides, hence the conversions to int.
        QCOMPARE(int(main().EditBuffer.bank()), bank);
        QCOMPARE(int(main().EditBuffer.type()), type);
        QCOMPARE(f_.slot(0), main().EditBuffer);
        userPause();
        QVERIFY(command("UndoMenu")); // one step back to the patch as edited
        // The undo lands on the edited patch, so ending compare and taking the clicked row left no
        // step in between.
        QCOMPARE(f_.slot(0), b);
    }

    // The patch that compare returns to must follow an undo. The mix goes from 50 to 7 by the
    // paste, back to 50 by the undo, then to 60 by the step. Compare must give 50; a reference
    // left over from the paste would give 7.
    void undoingAPasteComparesWithThePatchBackInItsRow() {
        QVERIFY(f_.start());
        list()->project().Entries[1].Data.setMix(7);
        list()->selectRow(2);
        main().ShowPatch(1);
        main().CopyMenuClick();
        list()->selectRow(1);
        main().ShowPatch(0);
        main().PasteMenuClick();
        QCOMPARE(f_.slot(0).mix(), 7);
        QVERIFY(command("UndoMenu"));
        main().MixStepped(10);
        userPause();
        QVERIFY(command("CompareMenu"));
        QCOMPARE(main().EditBuffer.mix(), 50); // the patch back in the row, not the one pasted and undone
    }

    // Compare lasts only as long as the patch it began with is the current one and unchanged: undo
    // ends it, and so does showing another slot.
    void anotherPatchOrAnUndoEndsCompare() {
        QVERIFY(f_.start());
        main().MixStepped(5);
        userPause();
        QVERIFY(command("CompareMenu"));
        QVERIFY(command("UndoMenu")); // undoes the mix, not the compare
        QVERIFY(!main().Compare.comparing());
        // The slot is the telling check. The buffer already had mix 50 during compare, while the
        // slot had 55 until the undo.
        QCOMPARE(f_.slot(0).mix(), 50);
        QCOMPARE(main().EditBuffer.mix(), 50);
        QVERIFY(command("CompareMenu"));
        list()->selectRow(2);
        main().ShowPatch(1);
        QVERIFY(!main().Compare.comparing());
        QVERIFY(!main().CompareBtn->Hilite());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its .moc file is included here, after the full
// class definition it depends on.
KLV_DESKTOP_TEST_MAIN(UndoTest)
#include "undo_test.moc"
