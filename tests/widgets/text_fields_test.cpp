// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name editor and the memo as a user types, pastes and cancels in them:
// paste from an empty clipboard, Escape in the name editor, and the code page
// (what a window shows of a name or memo is what the file holds). Runs
// offscreen and, as text_fields_test_x11, on an X display with a window manager.

#include "DesktopTest.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/NewStringGrid.h"
#include "controls/NumEdit.h"
#include "effects/EditorSet.h"
#include "effects/reverb/HallWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "look/UiText.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace klv;

namespace {

// é, € and © exist in CP1252 but not in CP932, while the letters, the digit and the spaces exist
// in both. Under CP932 the text is reduced to "Caf 5 " with its last space kept.
const QString kMixed = QStringLiteral("Café €5 ©");
// One character that takes two bytes in CP932, which makes the byte limits differ from the
// character counts.
const QString kA = QStringLiteral("あ");

// Types `text` one character at a time, as a keyboard layout that has them gives them.
void typeText(QWidget* w, const QString& text) {
    // Goes by whole code points and not by QChar, so a character stored as a surrogate pair would
    // still arrive as one key event. The key code is Key_unknown; the field has just the text to
    // go by.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
}

// Delivers the whole text in one commit, as an input method does when the user accepts a
// conversion. No key events are involved, so a filter that looked at keys alone would miss it.
void commitText(QWidget* w, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QCoreApplication::sendEvent(w, &e);
}

// The widget must be a QLineEdit or a QPlainTextEdit, as the second cast is used without a check.
// A QPlainTextEdit gives line breaks as "\n".
QString fieldText(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    return qobject_cast<const QPlainTextEdit*>(w)->toPlainText();
}

} // namespace

// A test calls start() with a code page, opens a field through openNameEditor(), memo() or
// revTime(), feeds it, and compares what the field shows with the project and with the saved file.
// These helpers activate the right window first, since focus and keys depend on it, and return
// null if that fails. Unlike a setup in init(), start() can be called again within a test, so a
// table of cases gets a new window for each row.
class TextFieldsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    TPatchWin* list() { return main().ActivePatchWindow; }
    // Slots count from 0 here, while cell() and openNameEditor() count rows from 1. Row 3 of the
    // list is entry(2).
    PatchEntry& entry(int slot) { return list()->project().Entries[static_cast<std::size_t>(slot)]; }
    // Reads the name as the list displays it, in column 1, which may differ from the record while
    // a name is being edited.
    QString cell(int row) { return list()->PatchGrid->item(row - 1, 1)->text(); }

    void start(CodePage cp = CodePage::Cp1252, bool japanese = false) {
        // Closes the window of the case before, so start() may be called in a loop.
        stop();
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        s.launch.textCodePage = cp;
        s.launch.japaneseUI = japanese;
        // Passes main_ to be filled and shown. The helpers below rely on it, so it comes before
        // any use of list().
        QVERIFY(startShown(main_, s));
        static int projects = 0; // a file of its own for each
        // Gives the project a path so that saved() has a file to write and read back. The static
        // counter goes on across tests, because the folder is shared and a file left by an earlier
        // case must not be read by mistake.
        list()->project().FilePath =
            dir_.filePath(QStringLiteral("fields-%1.vlp").arg(++projects)).toStdString();
    }

    // Safe to call twice or before any start(): without a window the closing part is skipped. The
    // changed marks are cleared so that no project counts as unsaved, and the prompter goes after
    // the window.
    void stop() {
        if (main_) {
            for (TPatchWin* w : main().PatchWindows)
                w->project().Changed = false;
            main().close();
        }
        main_.reset();
        prompter_.reset();
    }

    // Row `row` of the list, its name editor open with the name selected.
    QLineEdit* openNameEditor(int row) {
        if (!activateAndWait(list())) return nullptr;
        list()->selectRow(row);
        // Return on the list opens the editor for the current row, so the row has to be selected
        // before the key is sent.
        QTest::keyClick(list()->PatchGrid, Qt::Key_Return);
        QLineEdit* e = list()->nameEditor();
        // With the name selected, the first character typed or the text pasted replaces it.
        if (e) e->selectAll();
        return e;
    }

    QPlainTextEdit* memo() {
        if (!activateAndWait(main().MemoWin)) return nullptr;
        main().MemoWin->Memo->setFocus();
        return main().MemoWin->Memo;
    }

    // Used as a third kind of field, a numeric one in the main window, beside the name editor and
    // the memo, which sit in windows of their own.
    TNumEdit* revTime() {
        if (!activateAndWait(&main())) return nullptr;
        TNumEdit* e = static_cast<THallWin*>(main().Editors.form(EditorUnit::Hall))->numEdit(4);
        e->setFocus();
        e->selectAll();
        return e;
    }

    // Saves the project and reads the file back.
    Project saved() {
        // Saves through the program and reads into a new Project, so the comparison is made with
        // the bytes in the file and not with what is still in memory. If reading fails, a warning
        // is logged and the caller's comparison has to catch it.
        main().FileSaveExecute();
        Project p = newProject();
        if (readProjectFile(list()->project().FilePath, p) != FileResult::Ok)
            qWarning("the project was not saved");
        return p;
    }

    // The memo of row 1 or the name of row 3 as the saved file holds it.
    QString savedText(bool memo) {
        const Project p = saved();
        const QString text = displayText(memo ? p.Entries[0].Memo : p.Entries[2].Name, main().TextCodePage);
        // Line breaks are kept as "\r\n" in the file but come from the memo window as "\n", so
        // they are made alike before comparing.
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

private Q_SLOTS:
    // Each test starts with known text on the clipboard. No window is opened here, because the
    // tests choose their own code page.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }
    // Runs after a failed test too, so a window left open by an early return is still closed.
    void cleanup() { stop(); }

    // Tries each kind of empty clipboard with each field and way of pasting, 3 * 5 = 15
    // combinations, all in one window. The selected text is the point: a paste that inserted an
    // empty string would delete it.
    void pasteFromAnEmptyClipboardChangesNothing() {
        struct Clipboard {
            const char* what;
            std::function<void()> empty;
        };
        const Clipboard clipboards[] = {
            // What an X display's clipboard that nobody owns offers.
            {"data of no format", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }},
            {"cleared", [] { QGuiApplication::clipboard()->clear(); }},
            {"no text",
             [] {
                 // The clipboard takes ownership of the object, so it is not deleted here.
                 auto* data = new QMimeData;
                 data->setData(QStringLiteral("application/octet-stream"), "\x01");
                 QGuiApplication::clipboard()->setMimeData(data);
             }},
        };
        struct Field {
            const char* what;
            std::function<QWidget*(TextFieldsTest&)> focus; // the field, its text selected
            std::function<void(TextFieldsTest&)> paste;
        };
        // Sends the key to whatever has the focus, as a keyboard would, so a field that lost it
        // would not get the paste.
        const auto key = [](TextFieldsTest&) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        };
        const auto menu = [](TextFieldsTest& t) { t.main().action(QStringLiteral("PasteMenu"))->trigger(); };
        const auto memo = [](TextFieldsTest& t) -> QWidget* {
            QPlainTextEdit* m = t.memo();
            m->setPlainText(QStringLiteral("kept"));
            // Setting the text by code must not count as the user's edit, or leaving the memo
            // could store "kept" and the check of the changed mark would fail.
            m->document()->setModified(false); // as shown for the patch
            m->selectAll();
            return m;
        };
        const Field fields[] = {
            {"memo, Ctrl+V", memo, key},
            {"memo, Edit > Paste", memo, menu},
            {"name editor, Ctrl+V", [](TextFieldsTest& t) -> QWidget* { return t.openNameEditor(3); }, key},
            {"name editor, Edit > Paste", [](TextFieldsTest& t) -> QWidget* { return t.openNameEditor(3); },
             menu},
            {"numeric field, Ctrl+V", [](TextFieldsTest& t) -> QWidget* { return t.revTime(); }, key},
        };
        start();
        for (const Clipboard& c : clipboards) {
            for (const Field& f : fields) {
                const QByteArray what = QByteArray(c.what) + ", " + f.what;
                QWidget* field = f.focus(*this);
                QVERIFY2(field && field->hasFocus(), what);
                const QString before = fieldText(field);
                // A copy taken before the paste, to compare the records afterwards.
                const Project project = list()->project();
                // Emptied after the field has the focus and right before the paste, so nothing in
                // between can put text back.
                c.empty();
                f.paste(*this);
                QVERIFY2(fieldText(field) == before, what);
                // Ends the editing before the records are compared, so that anything the paste did
                // to the open name would show up in them. It also leaves the list ready for the
                // next round.
                list()->endNameEditing();
                QVERIFY2(list()->project().Entries == project.Entries, what);
                QVERIFY2(!list()->project().Changed, what);
                QVERIFY2(main().Favorites.count() == 0, what);
            }
        }
    }

    // Alt and a letter is a menu's key, never text: in a window without the
    // menu bar (the memo, the list's name editor) it types nothing. (Alt+Q is
    // Exit's shortcut everywhere.)
    void anAltKeyTypesNothing() {
        struct Field {
            const char* what;
            std::function<QWidget*(TextFieldsTest&)> focus;
        };
        const Field fields[] = {
            {"memo", [](TextFieldsTest& t) -> QWidget* { return t.memo(); }},
            {"name editor", [](TextFieldsTest& t) -> QWidget* { return t.openNameEditor(3); }},
            {"numeric field", [](TextFieldsTest& t) -> QWidget* { return t.revTime(); }},
        };
        start();
        for (const Field& f : fields) {
            for (const Qt::Key key : {Qt::Key_F, Qt::Key_E, Qt::Key_Y, Qt::Key_W, Qt::Key_1}) {
                const QByteArray what = QByteArray(f.what) + ", Alt+" + QKeySequence(key).toString().toLatin1();
                QWidget* field = f.focus(*this);
                QVERIFY2(field && field->hasFocus(), what);
                // Without the selection a stray character would be inserted and not replace the
                // name, and the comparison below catches either.
                if (auto* line = qobject_cast<QLineEdit*>(field)) line->deselect();
                const QString before = fieldText(field);
                QTest::keyClick(field, key, Qt::AltModifier);
                QVERIFY2(fieldText(field) == before, what);
                // Alt and a letter may open a menu, which would hold the keyboard and spoil the
                // next round. The loop goes on until no popup is left, since closing one can bring
                // up another below it.
                for (QWidget* popup = QApplication::activePopupWidget(); popup;
                     popup = QApplication::activePopupWidget())
                    popup->close();
                // Makes sure the key did not close the list window, which the lines after this
                // use.
                QVERIFY2(list(), what);
                list()->endNameEditing();
                QVERIFY2(!list()->project().Changed, what);
            }
        }
    }

    void escapeLeavesTheNameAsItWas() {
        start();
        QLineEdit* e = openNameEditor(3);
        QVERIFY(e);
        QTest::keyClicks(e, QStringLiteral("Foo"));
        QTest::keyClick(e, Qt::Key_Escape);
        // Waits, because the editor may be closed by an event that has not been handled yet when
        // keyClick() returns.
        QTRY_VERIFY(!list()->isEditingName());
        // The old name must be in all the places that show or hold it: the list, the record, the
        // Control Panel and, at the end, the saved file.
        QCOMPARE(cell(3), QStringLiteral("(new)"));
        QCOMPARE(entry(2).Name, std::string("(new)"));
        QCOMPARE(main().PatchName->text(), QStringLiteral("(new)"));
        QVERIFY(!list()->project().Changed);
        QVERIFY(!list()->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(saved().Entries[2].Name, std::string("(new)"));

        // Each way of confirming the name gives it to the record, the list and the Control Panel.
        struct Confirm {
            const char* what;
            std::function<void(TextFieldsTest&)> confirm;
            int shownRow; // the row the Control Panel shows then
        };
        const Confirm confirms[] = {
            {"Enter", [](TextFieldsTest& t) { QTest::keyClick(t.list()->nameEditor(), Qt::Key_Return); }, 3},
            {"another row",
             [](TextFieldsTest& t) {
                 QTableWidget* g = t.list()->PatchGrid;
                 // Row index 4 is row 5 of the list. The click goes to the viewport, where the
                 // cells are, at the centre of that row's name.
                 QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                   g->visualItemRect(g->item(4, 1)).center());
             },
             5},
            {"another window", [](TextFieldsTest& t) { QVERIFY(activateAndWait(&t.main())); }, 3},
        };
        for (const Confirm& c : confirms) {
            // A new window for each way, so a "Foo" stored by the one before can't make this one
            // pass.
            start();
            QVERIFY2(openNameEditor(3), c.what);
            QTest::keyClicks(list()->nameEditor(), QStringLiteral("Foo"));
            QVERIFY2(entry(2).Name == "(new)", c.what); // typed, not confirmed
            c.confirm(*this);
            // Clicking another row moves the current row away from 3, and that alone is accepted
            // as the end of the editing, whatever state the editor is in on the new row.
            QTRY_VERIFY2(!list()->isEditingName() || list()->currentRow() != 3, c.what);
            QVERIFY2(entry(2).Name == "Foo", c.what);
            QVERIFY2(cell(3) == QStringLiteral("Foo"), c.what);
            // The Control Panel shows the current patch. After the click that is row 5, still
            // called "(new)"; after the other two ways it is row 3 with its new name.
            QVERIFY2(main().PatchName->text() ==
                         (c.shownRow == 3 ? QStringLiteral("Foo") : QStringLiteral("(new)")),
                     c.what);
            QVERIFY2(list()->project().Changed && list()->windowTitle().endsWith(QLatin1Char('*')), c.what);
            QVERIFY2(saved().Entries[2].Name == "Foo", c.what);
        }
    }

    // A character that the code page lacks is left out at once, whichever way it arrives, and the
    // status bar names it. What remains in the field must then come back unchanged from the saved
    // file.
    void namesAndMemosTakeOnlyWhatTheCodePageHolds() {
        // Typed text arrives character by character, the other two ways in one piece. This decides
        // what the status bar says at the end: typing leaves the message about the last character
        // refused, "©" for kMixed under CP932, while a paste names "é€©" together.
        enum class Way { Typed, Pasted, InputMethod };
        struct Case {
            const char* what;
            CodePage cp;
            bool memo;
            Way way;
            QString input;
            QString shown;
            QString said; // in the status bar; empty: nothing said
        };
        // Three kana that CP932 holds and CP1252 does not, the opposite of the special characters
        // in kMixed.
        const QString kana = QStringLiteral("ホール");
        // "～①" is in the table because CP932 has these two, while stricter forms of Shift_JIS
        // don't map them the same way. In the CP1252 memo case the kana come first, so the message
        // about the last of them must outlast the accepted characters typed after it.
        const Case cases[] = {
            {"CP932 name typed", CodePage::Cp932, false, Way::Typed, kMixed, QStringLiteral("Caf 5 "),
             QStringLiteral("©")},
            {"CP932 name pasted", CodePage::Cp932, false, Way::Pasted, kMixed, QStringLiteral("Caf 5 "),
             QStringLiteral("é€©")},
            {"CP932 name by input method", CodePage::Cp932, false, Way::InputMethod, kMixed + kana,
             QStringLiteral("Caf 5 ") + kana, QStringLiteral("é€©")},
            {"CP932 memo typed", CodePage::Cp932, true, Way::Typed, kMixed, QStringLiteral("Caf 5 "),
             QStringLiteral("©")},
            {"CP932 memo pasted", CodePage::Cp932, true, Way::Pasted, kMixed + QStringLiteral("\r\n") + kana,
             QStringLiteral("Caf 5 \n") + kana, QStringLiteral("é€©")},
            {"CP932 memo by input method", CodePage::Cp932, true, Way::InputMethod, kMixed,
             QStringLiteral("Caf 5 "), QStringLiteral("é€©")},
            {"CP932 keeps what it holds", CodePage::Cp932, false, Way::Pasted, QStringLiteral("～①") + kana,
             QStringLiteral("～①") + kana, QString()},
            {"CP1252 name typed", CodePage::Cp1252, false, Way::Typed, kMixed, kMixed, QString()},
            {"CP1252 name pasted", CodePage::Cp1252, false, Way::Pasted, kMixed + kana, kMixed, kana},
            {"CP1252 memo typed", CodePage::Cp1252, true, Way::Typed, kana + kMixed, kMixed, kana.right(1)},
            {"CP1252 memo pasted", CodePage::Cp1252, true, Way::Pasted, kMixed, kMixed, QString()},
        };
        for (const Case& c : cases) {
            start(c.cp, c.cp == CodePage::Cp932);
            // The cast gives both branches of the conditional the same type, as a memo and a line
            // edit have only QWidget in common.
            QWidget* field = c.memo ? static_cast<QWidget*>(memo()) : openNameEditor(3);
            QVERIFY2(field, c.what);
            // Any message from opening the window or the field is removed, so that what is read
            // later comes from the input.
            main().statusBar()->clearMessage();
            switch (c.way) {
            case Way::Typed:
                typeText(field, c.input);
                break;
            case Way::Pasted:
                QGuiApplication::clipboard()->setText(c.input);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                break;
            case Way::InputMethod:
                commitText(field, c.input);
                break;
            }
            QVERIFY2(fieldText(field) == c.shown,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), fieldText(field))));
            // Read before the field is left, since confirming could bring a message of its own.
            // The characters are looked for one by one, so the wording around them is free to
            // change.
            const QString said = main().statusBar()->currentMessage();
            for (const QChar ch : c.said)
                QVERIFY2(said.contains(ch), qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + said));
            if (c.said.isEmpty())
                QVERIFY2(said.isEmpty(), qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + said));
            // Taken: the file holds what the window showed.
            if (c.memo)
                QVERIFY(activateAndWait(list()));
            else
                QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY2(!list()->isEditingName(), c.what);
            QVERIFY2(savedText(c.memo) == c.shown, c.what);
        }
    }

    // A memo holds 250 bytes and a name 81, counted as the file stores them and not in characters.
    // Input past the limit is cut at the last whole character that fits, and the part that fits is
    // kept.
    void theLimitsAreCountedInTheCodePagesBytes() {
        struct Case {
            const char* what;
            CodePage cp;
            bool memo;
            bool paste;
            QString input;
            QString shown;
        };
        // 130 kana are 260 bytes in CP932, 10 too many for a memo, so 125 of them remain.
        const QString a130 = kA.repeated(130);
        const QString a255 = QString(255, QLatin1Char('a'));
        // A line "ab" with its break takes 4 bytes. 62 lines make 248, and the last 2 bytes hold
        // "ab" without a break. In a name 40 kana take 80 bytes, and a 41st would need 82, so one
        // byte stays unused where letters would fill all 81.
        const Case cases[] = {
            {"130 kana typed into a memo", CodePage::Cp932, true, false, a130, kA.repeated(125)},
            {"130 kana pasted into a memo", CodePage::Cp932, true, true, a130, kA.repeated(125)},
            {"line breaks take two bytes", CodePage::Cp1252, true, true,
             QStringLiteral("ab\r\n").repeated(70),
             QStringLiteral("ab\n").repeated(62) + QStringLiteral("ab")},
            {"a memo of 255 letters", CodePage::Cp1252, true, false, a255, a255.left(250)},
            {"50 kana in a name", CodePage::Cp932, false, false, kA.repeated(50), kA.repeated(40)},
            {"100 letters in a name", CodePage::Cp1252, false, true, QString(100, QLatin1Char('n')),
             QString(81, QLatin1Char('n'))},
        };
        for (const Case& c : cases) {
            start(c.cp, c.cp == CodePage::Cp932);
            QWidget* field = c.memo ? static_cast<QWidget*>(memo()) : openNameEditor(3);
            QVERIFY2(field, c.what);
            // Pasting brings the text in one piece and typing in single steps. Both must stop at
            // the same place, which the two cases with 130 kana show.
            if (c.paste) {
                QGuiApplication::clipboard()->setText(c.input);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                typeText(field, c.input);
            }
            QVERIFY2(
                fieldText(field) == c.shown,
                qPrintable(QStringLiteral("%1: %2 characters").arg(c.what).arg(fieldText(field).size())));
            QVERIFY2(!main().statusBar()->currentMessage().isEmpty(),
                     c.what); // the field is full, and says so
            if (c.memo)
                QVERIFY(activateAndWait(list()));
            else
                QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY2(!list()->isEditingName(), c.what);
            // The shortened text counts as a normal edit: it marks the project changed and is
            // saved as shown.
            QVERIFY2(list()->project().Changed, c.what);
            QVERIFY2(savedText(c.memo) == c.shown, c.what);
        }
    }
};

KLV_DESKTOP_TEST_MAIN(TextFieldsTest)
#include "text_fields_test.moc"
