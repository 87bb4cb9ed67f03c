// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// MyFavorite, the memo window, the learn table and the export commands.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/NewStringGrid.h"
#include "library/CodePage.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace klv;

// Checks the favourites menu, the memo window, the learn table and the export commands through a
// real main window. Tests usually write names, memos and bytes straight into the project, run a
// menu command or send keys, and then compare the records, the grid or the file that was written.
// File dialogs are replaced by functions set on the window, and messages go to the scripted
// prompter. The window is new for each test, but the temporary folder is shared by them all, so
// files in it last from one test to the next.
class ExtrasTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    // Returns the active project window, not its data; that is why the tests write
    // project()->project().
    TPatchWin* project() { return main().ActivePatchWindow; }
    // Slots count from 0 here, while selectRow() counts from 1: row 100 is slot 99.
    PatchEntry& entry(int slot) { return project()->project().Entries[static_cast<std::size_t>(slot)]; }
    QStringList favouriteItems() {
        QStringList items;
        // Separators are listed as "-" so that the tests can check their place along with the
        // texts.
        for (QAction* a : main().menu(QStringLiteral("FavorMenu"))->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    }
    void name(int slot, const std::string& n) {
        entry(slot).Name = n;
        // The name is written past the grid, so the row has to be redrawn to show it.
        project()->refreshRow(slot);
    }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        // The folder outlives each test, and favourites saved by an earlier one would be read by
        // the new window.
        QFile::remove(s.favoritesPath);
        main_ = std::make_unique<TMainWin>(s);
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup() {
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    void seventeenAdditionsKeepTheLastSixteen() {
        QCOMPARE(favouriteItems(), QStringList{QStringLiteral("&Add to MyFavorite")}); // no separator while empty
        // One more than the list holds. The oldest, Fav1, drops out, so the first numbered item is
        // Fav2 and the last is Fav17.
        for (int i = 0; i < 17; ++i) {
            name(0, "Fav" + std::to_string(i + 1));
            main().AddFavorMenuClick();
        }
        QCOMPARE(main().Favorites.count(), 16);
        const QStringList items = favouriteItems();
        QCOMPARE(items.size(), 2 + 16);
        QCOMPARE(items[1], QStringLiteral("-"));
        QCOMPARE(items[2], QStringLiteral("&0:Fav2"));
        QCOMPARE(items.last(), QStringLiteral("Fav17"));
        QVERIFY(!project()->project().Changed); // adding changes no project
        QVERIFY(main().close());
        main_.reset();
        // The file is a 4-byte head and 16 records of 376 bytes, 6020 in all. It is measured after
        // the window is gone, when the saving is over.
        QCOMPARE(QFileInfo(dir_.filePath(QStringLiteral("fav.vlf"))).size(), 4 + 16 * 376);
        // The next start reads them back.
        MainWinSetup s = quietSetup(dir_);
        // Built without init(), which would delete the file just written. cleanup() also needs a
        // window here, as it uses main_ without a null check.
        main_ = std::make_unique<TMainWin>(s);
        QCOMPARE(main().Favorites.count(), 16);
        QCOMPARE(favouriteItems()[2], QStringLiteral("&0:Fav2"));
    }

    void twelveFavouritesGiveTenNumberedItems() {
        for (int i = 0; i < 12; ++i) {
            name(0, "F" + std::to_string(i));
            main().AddFavorMenuClick();
        }
        const QStringList items = favouriteItems();
        // arg() replaces both places marked %1, so n = 3 gives "&3:F3". Only the digits 0 to 9
        // serve as shortcuts; the items after them show the bare name.
        for (int n = 0; n < 10; ++n) QCOMPARE(items[2 + n], QStringLiteral("&%1:F%1").arg(n));
        QCOMPARE(items[12], QStringLiteral("F10"));
        QCOMPARE(items[13], QStringLiteral("F11"));
    }

    void recallIntoRowHundred() {
        name(3, "Keeper");
        entry(3).Memo = "kept memo";
        entry(3).Data[30] = 77;
        // Row 4 is slot 3, the entry prepared above.
        project()->selectRow(4);
        main().AddFavorMenuClick();
        // Cleared so that the check at the end shows the recall itself marking the project.
        project()->project().Changed = false;
        main().MarkSaved();
        project()->selectRow(100);
        // Items 0 and 1 are the add command and the separator, so 2 is the first favourite.
        main().menu(QStringLiteral("FavorMenu"))->actions()[2]->trigger();
        QCOMPARE(entry(99).Name, std::string("Keeper"));
        QCOMPARE(entry(99).Memo, std::string("kept memo"));
        QCOMPARE(entry(99).Data[30], 77);
        QCOMPARE(project()->PatchGrid->item(99, 1)->text(), QStringLiteral("Keeper"));
        // The neighbour keeps its default name, which rules out a recall that lands one row too
        // low.
        QCOMPARE(entry(98).Name, std::string("(new)"));
        QCOMPARE(main().CurrentSlot, 99);
        QCOMPARE(main().PatchNum->text(), QStringLiteral("100"));
        QVERIFY(project()->project().Changed);
    }

    void memoGoesBackToTheRowItWasTypedFor() {
        entry(1).Memo = "second\r\nrow";
        project()->activateWindow();
        // Window activation arrives through the event loop, so each switch is waited for. The memo
        // is handed over as the windows change, and going on too early would test nothing.
        QTRY_VERIFY(project()->isActiveWindow());
        // Selecting row 1 ties the memo window to slot 0, while the text prepared above belongs to
        // slot 1.
        project()->selectRow(1);
        project()->project().Changed = false;
        main().MarkSaved();

        // Visiting the memo window without typing changes nothing.
        main().MemoWin->activateWindow();
        QTRY_VERIFY(main().MemoWin->isActiveWindow());
        project()->activateWindow();
        QTRY_VERIFY(project()->isActiveWindow());
        QVERIFY(!project()->project().Changed);

        main().MemoWin->activateWindow();
        QTRY_VERIFY(main().MemoWin->isActiveWindow());
        main().MemoWin->Memo->setFocus();
        QTest::keyClicks(main().MemoWin->Memo, QStringLiteral("first"));
        QTest::keyClick(main().MemoWin->Memo, Qt::Key_Return);
        QTest::keyClicks(main().MemoWin->Memo, QStringLiteral("line"));
        project()->activateWindow();
        QTRY_VERIFY(project()->isActiveWindow());
        // Item row 1 of the grid is the second patch. Moving there must not carry the typed text
        // along to it.
        QTest::mouseClick(project()->PatchGrid->viewport(), Qt::LeftButton, {},
                          project()->PatchGrid->visualItemRect(project()->PatchGrid->item(1, 1)).center());
        QCOMPARE(entry(0).Memo, std::string("first\r\nline")); // CR LF in the record
        QVERIFY(project()->project().Changed);
        // The editor works with a bare LF and the record with CR LF, so loading turns "\r\n" into
        // one line break.
        QCOMPARE(main().MemoWin->Memo->toPlainText(), QStringLiteral("second\nrow"));
        // Loading the text into the editor has not rewritten the record.
        QCOMPARE(entry(1).Memo, std::string("second\r\nrow"));
    }

    void memoStopsAt250Characters() {
        QPlainTextEdit* memo = main().MemoWin->Memo;
        memo->setFocus();
        // Typing and pasting reach the editor in different ways, so the limit is tried for both:
        // 260 typed and 300 pasted characters each end at 250.
        QTest::keyClicks(memo, QString(260, QLatin1Char('a')));
        QCOMPARE(memo->toPlainText().size(), 250);
        memo->clear();
        QGuiApplication::clipboard()->setText(QString(300, QLatin1Char('b')));
        memo->paste();
        QCOMPARE(memo->toPlainText().size(), 250);
    }

    void learnTableTypingAndClosing() {
        name(99, "Hundredth");
        name(0, "First");
        // The table holds patch numbers from 0 and shows them from 1, so 200 appears as 201. There
        // is no such patch to take a name from.
        project()->project().pcTable[127] = 200; // from a file: kept, with no name
        project()->project().Changed = false;
        main().MarkSaved();
        bool ran = false;
        main().learnWinOpened = [&](TLearnWin* w) {
            // The command returns only after the dialog closes, so the checks run from a timer
            // inside the dialog's own event loop. w is captured by value because the outer
            // function has ended by then; the locals taken by reference still live, as the test is
            // waiting in the command.
            QTimer::singleShot(0, w, [&, w] {
                // A failed QVERIFY only returns from this function. Without the guard the dialog
                // would stay open and the test would hang. On success the guard is what closes it.
                auto close = qScopeGuard([w] { w->reject(); }); // whatever fails, the window goes
                QTableWidget* g = w->LearnGrid;
                QCOMPARE(g->item(99, 1)->text(), QStringLiteral("100"));
                QCOMPARE(g->item(100, 1)->text(), QStringLiteral("1"));
                QCOMPARE(g->item(127, 1)->text(), QStringLiteral("201"));
                QCOMPARE(g->item(127, 2)->text(), QString());
                QCOMPARE(g->item(0, 0)->text(), QStringLiteral("0"));

                g->setCurrentCell(5, 2); // column 2: the editor goes to column 1
                QCOMPARE(g->currentColumn(), 1);
                QLineEdit* e = w->editor();
                QVERIFY(e);
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("100"));
                // Typing takes effect without Return: 100 is stored as 99, and the name beside it
                // follows.
                QCOMPARE(project()->project().pcTable[5], 99);
                QCOMPARE(g->item(5, 2)->text(), QStringLiteral("Hundredth"));
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("150"));
                // A number above 100 goes to the last patch, 99 in the table, though the cell
                // keeps the typed 150.
                QCOMPARE(project()->project().pcTable[5], 99);
                QCOMPARE(g->item(5, 1)->text(), QStringLiteral("150")); // kept as typed
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("xy"));
                // Text that is no number counts as patch 1, stored as 0.
                QCOMPARE(project()->project().pcTable[5], 0);
                QCOMPARE(g->item(5, 2)->text(), QStringLiteral("First"));

                g->setCurrentCell(7, 1);
                // setText() does not count as typing for QLineEdit, so nothing is applied yet. The
                // guard then closes the window, and 42 arrives in the table as 41.
                w->editor()->setText(QStringLiteral("42")); // not typed, not confirmed
                ran = true; // closing applies the current row
            });
        };
        main().PCTableMenuClick();
        // Shows that the checks in the dialog ran to their end, since a failure in there does not
        // leave the test function itself.
        QVERIFY(ran);
        QCOMPARE(project()->project().pcTable[7], 41);
        // Out of range but never edited, so opening and closing the table has left it alone.
        QCOMPARE(project()->project().pcTable[127], 200);
        QVERIFY(project()->project().Changed); // an edited table is saved like any change
    }

    // Looked at and closed, the table leaves the project as it was: no `*`, nothing to save.
    void learnTableLeftAsItWasChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("rows visited") << QStringLiteral("visit");
        QTest::newRow("the same patch typed") << QStringLiteral("same");
    }

    // Runs once for each way named in the data function, each time with a new window.
    void learnTableLeftAsItWasChangesNothing() {
        QFETCH(QString, how);
        main().MarkSaved();
        const PcTable before = project()->project().pcTable;
        bool ran = false, closedByEscape = false;
        main().learnWinOpened = [&](TLearnWin* w) {
            QTimer::singleShot(0, w, [&, w] {
                auto close = qScopeGuard([w] {
                    // Escape may have closed the window already, and then there is nothing left to
                    // reject.
                    if (w->isVisible()) w->reject();
                });
                // A close box, and no minimise or maximise.
                QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
                QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
                QLineEdit* e = w->editor();
                QVERIFY(e);
                if (how == QStringLiteral("escape")) {
                    QTest::keyClick(e, Qt::Key_Escape);
                    // Noted before the guard runs, which would otherwise hide that Escape had
                    // failed to close the window.
                    closedByEscape = !w->isVisible();
                } else if (how == QStringLiteral("visit")) {
                    // Moving on applies the row that is left, so visiting rows must write back the
                    // same numbers.
                    for (int row : {3, 40, 127})
                        w->LearnGrid->setCurrentCell(row, 1);
                } else if (how == QStringLiteral("same")) {
                    w->LearnGrid->setCurrentCell(9, 1);
                    w->LearnGrid->setCurrentCell(0, 1);
                    w->editor()->selectAll();
                    QTest::keyClicks(w->editor(), QStringLiteral("01")); // 0 and 01 both read as patch 1
                }
                ran = true;
            });
        };
        main().PCTableMenuClick();
        QVERIFY(ran);
        if (how == QStringLiteral("escape")) QVERIFY(closedByEscape);
        QVERIFY(project()->project().pcTable == before);
        QVERIFY(!project()->project().Changed);
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(!project()->windowTitle().endsWith(QLatin1Char('*')));
    }

    void sysExBankWritesTheEditBuffer() {
        const QString path = dir_.filePath(QStringLiteral("bank.sys"));
        main().askSysExPath = [&](QWidget*) { return path; };
        project()->selectRow(5);
        main().ShowPatch(4);
        // Written into the buffer only. Finding it in the file proves that the export takes the
        // buffer and not the stored slot.
        main().EditBuffer[20] = 0xAB;
        main().SysExBankMenuClick();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(b.size(), 83);
        QCOMPARE(b.left(6), QByteArray::fromHex("f05200202104"));
        // Each patch byte becomes two, high half first: byte 20 starts at 6 + 2 * 20 = 46, and
        // 0xAB is written as 0a 0b.
        QCOMPARE(b.mid(6 + 40, 2), QByteArray::fromHex("0a0b"));
        QVERIFY(!project()->project().Changed);

        // The folder does not exist, so the file cannot be created. That must give exactly one
        // message.
        main().askSysExPath = [&](QWidget*) { return dir_.filePath(QStringLiteral("no/such/folder/x.sys")); };
        main().SysExBankMenuClick();
        QCOMPARE(prompter_->asked.size(), 1);
    }

    void patchListCommandsProposeAndWrite() {
        QStringList proposed;
        const QString path = dir_.filePath(QStringLiteral("list.txt"));
        main().askPatchListPath = [&](QWidget*, const QString& preset) {
            proposed << preset;
            return path;
        };
        main().NameTypeMenuClick();
        // A project without a file of its own gets the general name; further down, one with a path
        // gets that path with .vlp replaced by .txt.
        QCOMPARE(proposed.last(), QStringLiteral("PatchList.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Opened without the Text flag, so CR LF reaches the count just as it is in the file.
        QCOMPARE(f.readAll().count("\r\n"), 102);
        f.close();
        // Only the text of the path matters for the proposal; no such file is needed.
        project()->project().FilePath = "/songs/live.vlp";
        main().AllMenuClick();
        QCOMPARE(proposed.last(), QStringLiteral("/songs/live.txt"));

        main().askPatchListPath = [&](QWidget*, const QString&) { return dir_.filePath(QStringLiteral("no/x.txt")); };
        main().WithParmsMenuClick();
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("File Creation error."));
    }

    void patchListOfAProjectInAJapaneseFolderIsAllInTheCodePage() {
        // A Japanese system: the names are CP932, and so is the whole list,
        // the project's path in its header included.
        cleanup();
        // init() has already built a window without this code page, so that one is taken down and
        // another is made from a changed setup. Qt Test calls cleanup() once more at the end, for
        // the second window.
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        s.launch.textCodePage = CodePage::Cp932;
        main_ = std::make_unique<TMainWin>(s);
        main().FileNewExecute();
        const QString path = dir_.filePath(QStringLiteral("ja テスト.vlp"));
        main().askSavePath = [&](QWidget*, const QString&) { return path; };
        // Saving under a name with Japanese letters gives the project the path that the list's
        // header then has to carry.
        main().FileSaveAsExecute();
        QCOMPARE(QString::fromStdString(project()->project().FilePath), path);
        // The record holds raw CP932 bytes, two for each letter, and not UTF-8.
        name(0, "\x83\x73\x83\x41\x83\x6D"); // ピアノ
        const QString list = dir_.filePath(QStringLiteral("ja テスト.txt"));
        main().askPatchListPath = [&](QWidget*, const QString&) { return list; };
        main().NameTypeMenuClick();
        QFile f(list);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QString shown = QString::fromStdString(toDisplay(bytes.toStdString(), CodePage::Cp932));
        // U+FFFD is what a decoder puts in place of bytes it cannot read, so its absence speaks
        // for one code page throughout.
        QVERIFY(!shown.contains(QChar(0xFFFD)));
        // The text before the first CR LF is the header line, compared whole with the path at its
        // end.
        QCOMPARE(shown.section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("ORVO(R) KLV-3500ED Patch List   Project : ") + path);
        QVERIFY(shown.contains(QStringLiteral("\r\n01 : ピアノ ")));
    }
};

QTEST_MAIN(ExtrasTest)
#include "extras_test.moc"
