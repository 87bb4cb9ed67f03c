// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's shortcuts from every window of the program, with the windows
// shown and active as a user has them: the patch lists, the memo window, the
// learn table, and a focused numeric field of the editor. Runs offscreen and,
// as shortcuts_test_x11, on an X display with a window manager.

#include "DesktopTest.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "app/MenuTable.h"
#include "controls/NewStringGrid.h"
#include "controls/NumEdit.h"
#include "effects/EditorSet.h"
#include "effects/reverb/HallWin.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace klv;

// Presses real key combinations at whatever widget holds the keyboard, then checks whether a menu
// command of the main window or the focused field took them. Each test first calls start(), which
// fills main_ from a setup that uses dir_, then brings a window to the front and presses. places()
// lists ways to put the focus somewhere, and the two loop-driven tests run their keys against
// those places. The scripted prompter is made before the main window and outlives it, and
// cleanup() drops both after each test.
class ShortcutsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before main_, so that member destruction too takes the main window down while the
    // prompter still exists.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    // Windows count from 0 here, while selectRow() counts patches from 1: row 2 is Entries[1].
    TPatchWin* list(int i) { return main().PatchWindows.at(i); }

    // Returns void because QVERIFY leaves a failing function with a plain return.
    void start(bool japanese = false) {
        MainWinSetup s = quietSetup(dir_);
        s.launch.japaneseUI = japanese;
        QVERIFY(startShown(main_, s));
    }

    // Presses a key where the user's keys go: the focus of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods) {
        // The active window is the fallback for a window in which no child has the focus. keyClick
        // offers the press to the shortcuts before the widget, as Qt does with a key from the
        // keyboard, so one call tests both.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY2(target, "no window has the keyboard");
        QTest::keyClick(target, key, mods);
    }

    static QWidget* active() { return QApplication::activeWindow(); }

    static void pressShortcut(const std::string& shortcut) {
        // Takes only the first combination of the sequence, so the text must name one; callers
        // leave out items with no shortcut.
        const QKeyCombination k = QKeySequence(QString::fromStdString(shortcut))[0];
        Qt::Key key = k.key();
        // "Ctrl+Shift+Tab" is parsed as Key_Tab with Ctrl and Shift. It goes out as Key_Backtab
        // with both modifiers kept.
        if (key == Qt::Key_Tab && (k.keyboardModifiers() & Qt::ShiftModifier))
            key = Qt::Key_Backtab; // as a keyboard sends it
        press(key, k.keyboardModifiers());
    }

    static QString textOf(const QWidget* w) {
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
        // What is not a line edit must be a plain text edit here, since the second cast is used
        // without a test.
        return qobject_cast<const QPlainTextEdit*>(w)->toPlainText();
    }
    static QString selectedIn(const QWidget* w) {
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->selectedText();
        // QTextCursor gives a line break as U+2029, not as a newline; the texts compared in these
        // tests are single lines.
        return qobject_cast<const QPlainTextEdit*>(w)->textCursor().selectedText();
    }
    // The field's text stays; its own undo and redo are gone.
    static void forgetHistory(QWidget* w) {
        // Both setters clear the undo history even if the text is the same, so writing the text
        // back is enough.
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(line->text());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->setPlainText(text->toPlainText());
    }
    static void typeFresh(QWidget* w, const QString& text) {
        // Emptying through the setter clears the history, and typing then fills it. One undo step
        // can therefore lead back from "12" to an empty field, which setting the text directly
        // would not allow.
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(QString());
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            edit->setPlainText(QString());
        QTest::keyClicks(w, text);
    }

    // Where the keyboard can be: a text field holds "12", typed.
    struct Place {
        const char* what;
        // True where the focused widget edits text, and so keeps the clipboard and undo keys for
        // itself.
        bool text;
        // Activates the window, sets the focus and returns the focused widget, or null if the
        // window did not become active. It can be called again and again, and in a text field
        // leaves a fresh "12" each time.
        std::function<QWidget*(ShortcutsTest&)> focus;
    };
    static std::vector<Place> places() {
        return {
            {"patch list", false,
             [](ShortcutsTest& t) -> QWidget* {
                 if (!activateAndWait(t.list(0))) return nullptr;
                 // A name editor left open would hold the keyboard instead of the grid.
                 t.list(0)->endNameEditing();
                 t.list(0)->PatchGrid->setFocus();
                 return t.list(0)->PatchGrid;
             }},
            {"memo", true,
             [](ShortcutsTest& t) -> QWidget* {
                 if (!activateAndWait(t.main().MemoWin)) return nullptr;
                 QWidget* memo = t.main().MemoWin->Memo;
                 memo->setFocus();
                 typeFresh(memo, QStringLiteral("12"));
                 return memo;
             }},
            {"name editor", true,
             [](ShortcutsTest& t) -> QWidget* {
                 TPatchWin* w = t.list(0);
                 if (!activateAndWait(w)) return nullptr;
                 // An editor still open from an earlier call is used again; Return is pressed only
                 // to open one.
                 if (!w->isEditingName()) {
                     w->selectRow(4);
                     QTest::keyClick(w->PatchGrid, Qt::Key_Return);
                 }
                 QLineEdit* e = w->nameEditor();
                 if (e) typeFresh(e, QStringLiteral("12"));
                 return e;
             }},
            {"numeric field", true,
             [](ShortcutsTest& t) -> QWidget* {
                 if (!activateAndWait(&t.main())) return nullptr;
                 // The cast is unchecked: it relies on the Hall unit's form being a THallWin.
                 // Field 4 shows byte 4 of the patch.
                 TNumEdit* e = static_cast<THallWin*>(t.main().Editors.form(EditorUnit::Hall))->numEdit(4);
                 e->setFocus();
                 typeFresh(e, QStringLiteral("12"));
                 return e;
             }},
        };
    }

private Q_SLOTS:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

    void cleanup() {
        // main_ is null when a test stopped before it had a window.
        if (main_) {
            // With no project marked as changed, closing has no unsaved work to ask about.
            for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
            main().close();
        }
        main_.reset();
        prompter_.reset();
    }

    void fileShortcutsWorkFromAPatchList() {
        start();
        QVERIFY(activateAndWait(list(0)));
        const QString path = dir_.filePath(QStringLiteral("fromlist.vlp"));
        // With a path already set, Ctrl+S can write without asking for a name.
        list(0)->project().FilePath = path.toStdString();
        main().MarkChanged();
        QVERIFY(list(0)->windowTitle().endsWith(QLatin1Char('*')));
        // Brings the commands' enabled state up to date at once; the shortcut of a disabled action
        // does not fire.
        main().updateCommandState();

        press(Qt::Key_S, Qt::ControlModifier);
        // QFileInfo gives size 0 for a missing file, so this also proves that the save wrote one.
        QCOMPARE(QFileInfo(path).size(), qint64(37730));
        QVERIFY(!list(0)->project().Changed);
        QVERIFY(!list(0)->windowTitle().endsWith(QLatin1Char('*')));

        int asked = 0;
        // Stands in for the open dialog: it counts the question and returns no path, so no project
        // is opened.
        main().askOpenPath = [&](QWidget*) {
            ++asked;
            return QString();
        };
        QVERIFY(activateAndWait(list(0)));
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QVERIFY(activateAndWait(main().MemoWin));
        press(Qt::Key_N, Qt::ControlModifier);
        // One list from the start and one from Ctrl+N; Ctrl+O, given no path, added none.
        QCOMPARE(main().PatchWindows.size(), 2);
    }

    void windowShortcutsReachEveryRowOfTheCycle() {
        start();
        // Two lists are needed to tell "not the last" from "last". The cycle is then main window,
        // list 0, list 1, memo and back to the main window.
        main().FileNewExecute();
        QCOMPARE(main().PatchWindows.size(), 2);
        QVERIFY(activateAndWait(list(0)));

        // A patch list that is not the last: Next shows the next one.
        press(Qt::Key_Tab, Qt::ControlModifier);
        // A window manager activates windows some time after the request, so the active window is
        // polled for rather than read once.
        QTRY_COMPARE(active(), list(1));
        // The last patch list: the memo window, which is visible.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(active(), main().MemoWin);
        // The memo window: Previous shows the last patch list, Next the main window.
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(active(), list(1));
        // The step back has left list 1 active, so the memo is brought forward again before Next
        // is tried from it.
        QVERIFY(activateAndWait(main().MemoWin));
        press(Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(active(), &main());
        // The first patch list: Previous shows the main window.
        QVERIFY(activateAndWait(list(0)));
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(active(), &main());

        // Control Panel, Memo and the numbered windows, from the other windows.
        QVERIFY(activateAndWait(list(1)));
        press(Qt::Key_M, Qt::ControlModifier);
        QTRY_COMPARE(active(), main().MemoWin);
        press(Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(active(), list(0));
        press(Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(active(), list(1));
        press(Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(active(), &main());
    }

    void exitWorksFromAPatchList() {
        start();
        QVERIFY(activateAndWait(list(0)));
        press(Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(!main().isVisible());
        // The window is closed but main_ still owns the object, so its list of windows can be
        // read.
        QVERIFY(main().PatchWindows.isEmpty());
    }

    void theMenuPastesThePatchOverAFocusedNumericField() {
        start();
        TPatchWin* w = list(0);
        w->project().Entries[0].Name = "Source";
        w->project().Entries[0].Data[4] = 20;
        // The entry was written directly in the project, past the window, so the row is refreshed
        // by hand.
        w->refreshRow(0);
        QVERIFY(activateAndWait(w));
        auto* hall = static_cast<THallWin*>(main().Editors.form(EditorUnit::Hall));
        TNumEdit* revTime = hall->numEdit(4);
        w->selectRow(1);
        // The field's shown value is kept apart from the stored byte: the byte is compared with 20
        // below, the field with this.
        const int sourceTime = revTime->Value();
        press(Qt::Key_C, Qt::ControlModifier); // copied from the list
        QVERIFY(main().Copy.Filled);
        w->selectRow(2);
        // If row 2 already showed the source's time, the comparison after pasting would prove
        // nothing.
        QVERIFY(revTime->Value() != sourceTime);

        // The user clicks REV TIME and chooses Edit > Paste: the patch is pasted.
        QVERIFY(activateAndWait(&main()));
        QTest::mouseClick(revTime, Qt::LeftButton, {}, QPoint(5, revTime->height() / 2));
        QTRY_VERIFY(revTime->hasFocus());
        // Triggers the action itself, as a choice from the menu does. Ctrl+V would go to the
        // focused field instead.
        main().action(QStringLiteral("PasteMenu"))->trigger();
        QCOMPARE(w->project().Entries[1].Name, std::string("Source"));
        QCOMPARE(w->project().Entries[1].Data[4], 20);
        QCOMPARE(revTime->Value(), sourceTime);

        // Keys no menu takes still reach the field.
        revTime->setFocus();
        revTime->selectAll();
        QTest::keyClicks(revTime, QStringLiteral("12"));
        QCOMPARE(revTime->text(), QStringLiteral("12"));
        // Moves back one word: from position 2, after "12", to 0.
        press(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(revTime->cursorPosition(), 0);
        press(Qt::Key_Z, Qt::ControlModifier); // the field's own typing undone
        QVERIFY(revTime->text() != QStringLiteral("12"));
    }

    void theMemoKeepsItsEditingKeys() {
        start();
        QVERIFY(activateAndWait(list(0)));
        QVERIFY(activateAndWait(main().MemoWin));
        QPlainTextEdit* memo = main().MemoWin->Memo;
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("take two"));
        // Taken before the key, so an unchanged count shows that the menu's command did not run on
        // Ctrl+A.
        const int favourites = main().Favorites.count();
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(main().Favorites.count(), favourites);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("take two"));
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("take two"));
        // The patch copy buffer is separate from the system clipboard: the text reached the
        // clipboard and no patch was copied.
        QVERIFY(!main().Copy.Filled);
    }

    void everyMenuShortcutActsOutsideTextFieldsOnly() {
        start();
        // Only who takes each key is looked at: the commands do nothing here.
        std::vector<MenuItemDef> shortcuts;
        for (const MenuItemDef& item : mainMenuTable(defaultHelpLinks())) {
            if (item.shortcut.empty()) continue;
            shortcuts.push_back(item);
            QAction* a = main().action(QString::fromStdString(item.name));
            QVERIFY2(a, item.name.c_str());
            // Drops every connection of the signal, so this must come before the spies below,
            // which connect to it themselves.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        }
        // Without this, a table with no shortcuts would pass, as the loops below would have
        // nothing to run.
        QVERIFY(shortcuts.size() >= 16);
        // What a text field does with these keys itself.
        const QStringList editingKeys = {QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+C"),
                                         QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+X"),
                                         QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Shift+Z")};
        for (const Place& place : places()) {
            for (const MenuItemDef& item : shortcuts) {
                const QByteArray what =
                    QByteArray(place.what) + ", " + QByteArray::fromStdString(item.shortcut);
                // The focus and the text are set up again for each key, because the key before may
                // have cut, pasted or undone the text.
                QWidget* field = place.focus(*this);
                QVERIFY2(field && field->hasFocus(), what);
                // An undo first gives the field something to redo. Without it Ctrl+Shift+Z would
                // go to the menu, as the last loop of this test checks.
                if (place.text && item.name == "RedoMenu")
                    QMetaObject::invokeMethod(field, "undo"); // its own to redo
                QAction* a = main().action(QString::fromStdString(item.name));
                // A disabled action would never fire, and the count would then say nothing about
                // who took the key.
                a->setEnabled(true);
                QSignalSpy ran(a, &QAction::triggered);
                pressShortcut(item.shortcut);
                // In the memo, Ctrl+C must give 0 runs and Ctrl+S 1; in the patch list both must
                // give 1.
                const bool fieldsOwn =
                    place.text && editingKeys.contains(QString::fromStdString(item.shortcut));
                // Compares the exact count, so a command that runs twice fails as well.
                QVERIFY2(ran.count() == (fieldsOwn ? 0 : 1), what);
            }
            if (!place.text) continue;
            // Nothing of its own to undo or redo: Undo and Redo are the project's.
            for (const char* name : {"UndoMenu", "RedoMenu"}) {
                const QByteArray what = QByteArray(place.what) + ", nothing to " + name;
                QWidget* field = place.focus(*this);
                // Must follow focus(), whose typing has just filled the history again.
                forgetHistory(field);
                QAction* a = main().action(QString::fromLatin1(name));
                a->setEnabled(true);
                QSignalSpy ran(a, &QAction::triggered);
                pressShortcut(std::string(name) == "UndoMenu" ? "Ctrl+Z" : "Ctrl+Shift+Z");
                QVERIFY2(ran.count() == 1, what);
            }
        }
    }

    void textFieldsDoTheirOwnEditing() {
        start();
        for (const Place& place : places()) {
            if (!place.text) continue;
            QWidget* field = place.focus(*this); // "12" typed
            QClipboard* clipboard = QGuiApplication::clipboard();
            struct Step {
                Qt::Key key;
                Qt::KeyboardModifiers mods;
                const char* text;
                const char* selected;
                // Text, selection and clipboard are those expected after the key; a null clipboard
                // is not compared.
                const char* clipboard;
            };
            // Each step starts from what the one before left. Cut empties the field, paste brings
            // "12" back unselected, undo takes back the paste alone, and redo restores it.
            const Step steps[] = {
                {Qt::Key_A, Qt::ControlModifier, "12", "12", nullptr},
                {Qt::Key_C, Qt::ControlModifier, "12", "12", "12"},
                {Qt::Key_X, Qt::ControlModifier, "", "", "12"},
                {Qt::Key_V, Qt::ControlModifier, "12", "", "12"},
                {Qt::Key_Z, Qt::ControlModifier, "", "", "12"},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "12", "", "12"},
            };
            // Replaces the "12" that the previous place left on the clipboard, so the copy step
            // has to put it there itself.
            clipboard->setText(QStringLiteral("before"));
            for (const Step& s : steps) {
                const QByteArray what =
                    QByteArray(place.what) + ", " + QKeySequence(s.mods | s.key).toString().toUtf8();
                press(s.key, s.mods);
                // A key taken by a window command would have moved the focus away.
                QVERIFY2(field->hasFocus(), what);
                QVERIFY2(textOf(field) == QLatin1String(s.text), what + ": " + textOf(field).toUtf8());
                QVERIFY2(selectedIn(field) == QLatin1String(s.selected), what);
                if (s.clipboard) QVERIFY2(clipboard->text() == QLatin1String(s.clipboard), what);
            }
            QCOMPARE(main().Favorites.count(), 0);
            QVERIFY(!main().Copy.Filled);
        }
    }

    void theLearnTableTakesTheMenuShortcuts() {
        start();
        TPatchWin* w = list(0);
        QVERIFY(activateAndWait(w));
        const QString path = dir_.filePath(QStringLiteral("fromtable.vlp"));
        w->project().FilePath = path.toStdString();
        bool ran = false;
        main().learnWinOpened = [&](TLearnWin* learn) {
            // PCTableMenuClick() does not return while the table is open, so the steps run from a
            // timer inside its event loop. With learn as the context the timer is dropped if the
            // table goes first, and the locals captured by reference are still alive.
            QTimer::singleShot(0, learn, [&, learn] {
                // A failing check returns from the lambda at once. The guard then closes the
                // table, so that PCTableMenuClick() returns and the test ends instead of hanging.
                auto close = qScopeGuard([learn] { learn->reject(); });
                QVERIFY(QTest::qWaitForWindowActive(learn));
                QLineEdit* e = learn->editor();
                QVERIFY(e);
                QTRY_VERIFY(e->hasFocus());
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("12"));
                // The table stores one less than the field shows: 12 typed is 11 stored.
                QCOMPARE(w->project().pcTable[0], 11);
                QVERIFY(w->project().Changed);
                // The field keeps its own clipboard keys.
                e->selectAll();
                press(Qt::Key_C, Qt::ControlModifier);
                QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
                QVERIFY(!main().Copy.Filled);
                // Save works over the table, which stays open.
                main().updateCommandState(); // the idle tick a user's pause gives
                QVERIFY(main().action(QStringLiteral("SaveMenu"))->isEnabled());
                press(Qt::Key_S, Qt::ControlModifier);
                QCOMPARE(QFileInfo(path).size(), qint64(37730));
                QVERIFY(!w->project().Changed);
                QVERIFY(learn->isVisible());
                // A shortcut to another window closes the table first.
                close.dismiss();
                // Set only once every check above has passed. The guard is off by now, because the
                // next key closes the table itself.
                ran = true;
                press(Qt::Key_M, Qt::ControlModifier);
            });
        };
        main().PCTableMenuClick();
        // Stays false if the table was never opened or a check in the timer stopped early.
        QVERIFY(ran);
        QTRY_COMPARE(active(), main().MemoWin);
    }

    void shiftF10OpensTheListsPopupMenuAtTheCurrentRow() {
        start();
        TPatchWin* w = list(0);
        QVERIFY(activateAndWait(w));
        // Rows count from 1 here and from 0 in the grid, so row 5 is item(4, 1) below.
        w->selectRow(5);
        w->PatchGrid->setFocus();
        press(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(w->PopupMenu->isVisible());
        // Where the Menu key opens it: at the middle of the current cell.
        const QRect cell = w->PatchGrid->visualItemRect(w->PatchGrid->item(4, 1));
        // visualItemRect() is in the viewport's coordinates, so the viewport and not the grid has
        // to map the point to the screen.
        QCOMPARE(w->PopupMenu->pos(), w->PatchGrid->viewport()->mapToGlobal(cell.center()));
        w->PopupMenu->close();
        QVERIFY(!w->isEditingName());
    }

    void popupHintsGoToTheMainStatusBar() {
        // Starts with the Japanese interface, as the hint is compared with its Japanese text.
        start(true);
        TPatchWin* w = list(0);
        QVERIFY(activateAndWait(w));
        w->PopupMenu->popup(w->mapToGlobal(QPoint(20, 40)));
        QTRY_VERIFY(w->PopupMenu->isVisible());
        // Looked up under the popup itself, because the main window has an action of the same
        // name.
        QAction* paste = w->PopupMenu->findChild<QAction*>(QStringLiteral("PasteMenu"));
        // Highlights the item as pointing at it would, which is what sends out its hint.
        w->PopupMenu->setActiveAction(paste);
        QCOMPARE(main().statusBar()->currentMessage(),
                 QStringLiteral("パッチをコピーバッファから現在のパッチに貼り付けます"));
        w->PopupMenu->close();
    }
};

// The .moc include has to follow the class, as a Q_OBJECT class declared in a .cpp file gets its
// meta-object code from there.
KLV_DESKTOP_TEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
