// The menu's shortcuts from every window of the program, with the windows
// shown and active as a user has them: the patch lists, the memo window, the
// learn table, and a focused numeric field of the editor. Runs offscreen and,
// as shortcuts_test_x11, on an X display with a window manager.

#include "DesktopTest.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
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
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace klv;

class ShortcutsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    TPatchWin* list(int i) { return main().PatchWindows.at(i); }

    void start(bool japanese = false) {
        MainWinSetup s = quietSetup(dir_);
        s.launch.japaneseUI = japanese;
        main_ = std::make_unique<TMainWin>(s);
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QTRY_VERIFY(main().MemoWin->isVisible());
    }

    // Presses a key where the user's keys go: the focus of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY2(target, "no window has the keyboard");
        QTest::keyClick(target, key, mods);
    }

    static QWidget* active() { return QApplication::activeWindow(); }

private Q_SLOTS:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

    void cleanup() {
        if (main_) {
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
        list(0)->project().FilePath = path.toStdString();
        main().MarkChanged();
        QVERIFY(list(0)->windowTitle().endsWith(QLatin1Char('*')));
        main().updateCommandState();

        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QFileInfo(path).size(), qint64(37730));
        QVERIFY(!list(0)->project().Changed);
        QVERIFY(!list(0)->windowTitle().endsWith(QLatin1Char('*')));

        int asked = 0;
        main().askOpenPath = [&](QWidget*) {
            ++asked;
            return QString();
        };
        QVERIFY(activateAndWait(list(0)));
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QVERIFY(activateAndWait(main().MemoWin));
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(main().PatchWindows.size(), 2);
    }

    void windowShortcutsReachEveryRowOfTheCycle() {
        start();
        main().FileNewExecute();
        QCOMPARE(main().PatchWindows.size(), 2);
        QVERIFY(activateAndWait(list(0)));

        // A patch list that is not the last: Next shows the next one.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(active(), list(1));
        // The last patch list: the memo window, which is visible.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(active(), main().MemoWin);
        // The memo window: Previous shows the last patch list, Next the main window.
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(active(), list(1));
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
        QVERIFY(main().PatchWindows.isEmpty());
    }

    void editShortcutsWinOverAFocusedNumericField() {
        start();
        TPatchWin* w = list(0);
        w->project().Entries[0].Name = "Source";
        w->project().Entries[0].Data[4] = 20;
        w->refreshRow(0);
        QVERIFY(activateAndWait(w));
        auto* hall = static_cast<THallWin*>(main().Editors.form(EditorUnit::Hall));
        TNumEdit* revTime = hall->numEdit(4);
        w->selectRow(1);
        const int sourceTime = revTime->Value();
        press(Qt::Key_C, Qt::ControlModifier); // copied from the list
        QVERIFY(main().Copy.Filled);
        w->selectRow(2);
        QVERIFY(revTime->Value() != sourceTime);

        // The user clicks REV TIME and presses Ctrl+V: the patch is pasted.
        QVERIFY(activateAndWait(&main()));
        QTest::mouseClick(revTime, Qt::LeftButton, {}, QPoint(5, revTime->height() / 2));
        QTRY_VERIFY(revTime->hasFocus());
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->project().Entries[1].Name, std::string("Source"));
        QCOMPARE(w->project().Entries[1].Data[4], 20);
        QCOMPARE(revTime->Value(), sourceTime);

        // Ctrl+A adds a favourite rather than selecting the field's text.
        const int favourites = main().Favorites.count();
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(main().Favorites.count(), favourites + 1);
        // Keys no menu takes still reach the field.
        revTime->setFocus();
        revTime->selectAll();
        QTest::keyClicks(revTime, QStringLiteral("12"));
        QCOMPARE(revTime->text(), QStringLiteral("12"));
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(revTime->text() != QStringLiteral("12"));
    }

    void theMemoLeavesMenuKeysToTheMenus() {
        start();
        QVERIFY(activateAndWait(list(0)));
        QVERIFY(activateAndWait(main().MemoWin));
        QPlainTextEdit* memo = main().MemoWin->Memo;
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("take two"));
        const int favourites = main().Favorites.count();
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(main().Favorites.count(), favourites + 1);
        QCOMPARE(memo->textCursor().selectedText(), QString()); // nothing selected
        // Copy and Paste of the menu act on the memo's text here.
        memo->selectAll();
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("take two"));
        QVERIFY(!main().Copy.Filled);
    }

    void theLearnTableTakesTheMenuShortcuts() {
        start();
        TPatchWin* w = list(0);
        QVERIFY(activateAndWait(w));
        const QString path = dir_.filePath(QStringLiteral("fromtable.vlp"));
        w->project().FilePath = path.toStdString();
        bool ran = false;
        main().learnWinOpened = [&](TLearnWin* learn) {
            QTimer::singleShot(0, learn, [&, learn] {
                auto close = qScopeGuard([learn] { learn->reject(); });
                QVERIFY(QTest::qWaitForWindowActive(learn));
                QLineEdit* e = learn->editor();
                QVERIFY(e);
                QTRY_VERIFY(e->hasFocus());
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("12"));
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
                ran = true;
                press(Qt::Key_M, Qt::ControlModifier);
            });
        };
        main().PCTableMenuClick();
        QVERIFY(ran);
        QTRY_COMPARE(active(), main().MemoWin);
    }

    void popupHintsGoToTheMainStatusBar() {
        start(true);
        TPatchWin* w = list(0);
        QVERIFY(activateAndWait(w));
        w->PopupMenu->popup(w->mapToGlobal(QPoint(20, 40)));
        QTRY_VERIFY(w->PopupMenu->isVisible());
        QAction* paste = w->PopupMenu->findChild<QAction*>(QStringLiteral("PasteMenu"));
        w->PopupMenu->setActiveAction(paste);
        QCOMPARE(main().statusBar()->currentMessage(),
                 QStringLiteral("パッチをコピーバッファから現在のパッチに貼り付けます"));
        w->PopupMenu->close();
    }
};

KLV_DESKTOP_TEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
