// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reverb editor in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorSet.h"
#include "effects/reverb/HallWin.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace klv;

// Runs the reverb editor inside a real main window and checks the controls against the patch bytes
// behind them. Each test calls start(), which builds the window and its editors, then works
// through widget values, emitted signals or simulated mouse events, and reads the result back from
// the widgets and from the active project's entries. The byte number doubles as the control
// number: 3 is the character list, 4 the time, 5 and 6 the two EQ gains. The stored bytes are
// offset from what is shown, the time by one and the gains by 12. The window is rebuilt for every
// test, so no patch data passes from one to the next.
class HallEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Members are destroyed in reverse order, so the window goes before the prompter and the
    // temporary folder it was set up with.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;
    THallWin* hall_ = nullptr;

    TMainWin& main() { return *main_; }
    // Gives a reference into the active project, so a test can also plant raw bytes here without
    // going through the editor.
    PatchData& slot(int i) { return main().ActivePatchWindow->project().Entries[static_cast<std::size_t>(i)].Data; }
    TNumEdit* edit(int byte) { return hall_->numEdit(byte); }
    TListCombo* chara() { return static_cast<TListCombo*>(hall_->control(3)); }
    // Multiplies before dividing so that rounding does not add up from row to row; the 2 extra
    // pixels put the click inside the row and not on its upper edge. In a box 96 high with 8 rows,
    // row 5 is clicked at y = 5 * 96 / 8 + 2 = 62.
    void clickRow(TNewPaintBox* box, int row, int rows) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }

    // The editors need the finished window, and hall_ can be fetched only once they exist. It is a
    // borrowed pointer, set anew for each window.
    void start(const MainWinSetup& s) {
        main_ = std::make_unique<TMainWin>(s);
        createEditorForms(main().Editors, main());
        hall_ = static_cast<THallWin*>(main().Editors.form(EditorUnit::Hall));
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Kept apart from start() so that a test can change the launch options before the window is
    // constructed from them.
    MainWinSetup setup() {
        MainWinSetup s = quietSetup(dir_);
        return s;
    }

private Q_SLOTS:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

    void cleanup() {
        if (main_) {
            // Clears the marks left by the test's edits, so the windows close as if nothing were
            // unsaved.
            for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
            main().close();
        }
        main_.reset();
        prompter_.reset();
    }

    void showsTheNewSlotAndItsGraphs() {
        start(setup());
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        QCOMPARE(edit(4)->Value(), 16);
        QCOMPARE(edit(5)->text(), QStringLiteral(" +0"));
        QCOMPARE(edit(6)->text(), QStringLiteral(" +0"));
        QCOMPARE(chara()->count(), 11);
        QCOMPARE(chara()->currentText(), QStringLiteral(" 1:LargeHall"));
        // Showing a slot whose bytes are all in range must not count as an edit.
        QVERIFY(!main().ActivePatchWindow->project().Changed);
        // The ramp of time byte 15 reaches x = 16 * 141 / 30 = 75 on the bottom row.
        const QImage ramp = hall_->RevtPaint->grab().toImage();
        const int bottom = ramp.height() - 1;
        QCOMPARE(ramp.pixelColor(2, bottom), QColor(239, 183, 0));
        QVERIFY(ramp.pixelColor(100, bottom) != QColor(239, 183, 0));
    }

    void hallToRoomToHallKeepsTheValues() {
        start(setup());
        edit(4)->SetValue(25);
        edit(6)->SetValue(-4);
        chara()->setCurrentIndex(3);
        // In Qt, setCurrentIndex does not emit activated, which stands for a user's pick, so the
        // test sends it itself.
        Q_EMIT chara()->activated(3);
        clickRow(main().TypeSel, 1, 8); // ROOM
        // The index survives the change of type while the list is refilled: index 3 is item 4 in
        // both lists, under another name.
        QCOMPARE(chara()->currentText(), QStringLiteral(" 4:MeetingRoom"));
        QCOMPARE(edit(4)->Value(), 25);
        QCOMPARE(edit(6)->Value(), -4);
        clickRow(main().TypeSel, 0, 8); // HALL
        QCOMPARE(chara()->currentText(), QStringLiteral(" 4:Municipal"));
        QCOMPARE(edit(4)->Value(), 25);
        // The time is stored less one, 25 as 24, and the gain plus 12, -4 as 8.
        QCOMPARE(slot(0)[4], 24);
        QCOMPARE(slot(0)[6], 8);
        QCOMPARE(slot(0).type(), 0);
    }

    void firstPickAfterStartGivesTheDefaults() {
        // A project whose first patch is of another bank: the reverb editor has not been shown yet.
        Project p = newProject();
        p.Entries[0].Data.setBank(6);
        p.Entries[0].Data.setType(2); // 20TAP DLY
        // Differs from the default mix of 20, so a value carried over from the delay patch would
        // show up below.
        p.Entries[0].Data.setMix(77);
        const auto bytes = serializeProject(p, CodePage::Cp1252);
        const QString path = dir_.filePath(QStringLiteral("delay-first.vlp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        // Closing flushes the bytes to disk before the window opens the project.
        f.close();
        MainWinSetup s = setup();
        s.launch.openProject = true;
        s.launch.projectPath = path.toStdString();
        start(s);
        QVERIFY(main().EditorPanel != hall_->GetPanel());
        clickRow(main().BankSel, 0, 7); // REVERB, type 2: PLATE
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        QCOMPARE(int(main().EditBuffer.mix()), 20);
        QCOMPARE(edit(4)->Value(), 16);
        QCOMPARE(edit(5)->Value(), 0);
        QCOMPARE(edit(6)->Value(), 0);
        QCOMPARE(chara()->currentIndex(), 0);
        QCOMPARE(slot(0), main().EditBuffer);
        QVERIFY(main().ActivePatchWindow->project().Changed);
    }

    void outOfRangeBytesAreClampedAndWrittenBack() {
        start(setup());
        // These bytes bypass the editor, so the clamping and the Changed mark checked below come
        // from ShowPatch.
        slot(1)[4] = 200;
        slot(1)[5] = 30;
        slot(1)[3] = 14;
        main().ShowPatch(1);
        QCOMPARE(edit(4)->Value(), 30);
        QCOMPARE(edit(5)->Value(), 12);
        // The time limit of 30 is stored as 29. Byte 5 held 30, which means +18; it is cut to +12
        // and stored as 24.
        QCOMPARE(slot(1)[4], 29);
        QCOMPARE(slot(1)[5], 24);
        // A character past the list selects none and stays.
        QCOMPARE(chara()->currentIndex(), -1);
        QCOMPARE(slot(1)[3], 14);
        QVERIFY(main().ActivePatchWindow->project().Changed);
    }

    void dimensionShowsRowEight() {
        start(setup());
        clickRow(main().BankSel, 3, 7); // SFX, type 0: VOCODER, an editor of its own
        QVERIFY(main().EditorPanel != nullptr);
        QCOMPARE(main().EditorPanel->objectName(), QStringLiteral("VocEdit"));
        clickRow(main().TypeSel, 5, 8); // DIMENSION
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        QCOMPARE(chara()->itemText(0), QStringLiteral(" 1:SuperWide"));
        QCOMPARE(chara()->itemText(10), QStringLiteral("11:Millenium"));
        QCOMPARE(hall_->TitleLabel->text(), QStringLiteral("DIMENSION"));
        // The type number outlives the change of bank: row 5, picked under SFX, now selects type 5
        // of REVERB.
        clickRow(main().BankSel, 0, 7); // REVERB row 5: PERCUSSION
        QCOMPARE(chara()->itemText(0), QStringLiteral(" 1:RockKit/1"));
    }

    void characterHelpInTheStatusBar() {
        start(setup());
        Q_EMIT chara()->itemHovered(5);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("Simulates a large cathedral. "));
        // The list's own hint is the help of the item drawn last.
        QCOMPARE(chara()->statusTip(), QStringLiteral("Simulates a large cathedral. "));
        // Hovering only shows the help; the patch byte changes on activated.
        QCOMPARE(slot(0)[3], 0);
        chara()->setCurrentIndex(2);
        Q_EMIT chara()->activated(2);
        QCOMPARE(slot(0)[3], 2);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("Simulates a small hall. "));
        QCOMPARE(chara()->statusTip(), QStringLiteral("Simulates a small hall. "));
        // Set after the window was built: the language is looked up at each hover, not fixed when
        // the list is filled.
        main().JapaneseUI = true;
        Q_EMIT chara()->itemHovered(10);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("体育館の残響のイメージです。"));
    }

    void characterItemsAreDrawnOnTheBackdropWithoutHighlight() {
        start(setup());
        // An item under the pointer and the current one look as any other.
        QImage plain(138, 12, QImage::Format_RGB32), lit(138, 12, QImage::Format_RGB32);
        const QModelIndex index = chara()->model()->index(3, 0);
        using State = QStyle::State;
        for (auto [img, state] : {std::pair<QImage*, State>{&plain, QStyle::State_Enabled},
                                  std::pair<QImage*, State>{&lit, QStyle::State_Enabled | QStyle::State_Selected |
                                                                      QStyle::State_MouseOver}}) {
            // A new QImage holds uninitialised pixels, so without the fill the comparison would
            // mean nothing.
            img->fill(Qt::black);
            QPainter p(img);
            QStyleOptionViewItem option;
            option.rect = img->rect();
            option.state = state;
            option.font = chara()->font();
            chara()->itemDelegate()->paint(&p, option, index);
        }
        QCOMPARE(lit, plain);
        // Equal images alone would also pass if both were highlighted, so the amber of the graphs
        // is looked for as well.
        bool amber = false;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x) amber = amber || lit.pixelColor(x, y) == QColor(239, 183, 0);
        QVERIFY(!amber);
    }

    void eqDragInTheRightHalfMovesOnlyEqHigh() {
        start(setup());
        TNewPaintBox* eq = hall_->EqPaint;
        QTest::mousePress(eq, Qt::LeftButton, {}, QPoint(100, 40)); // right half (W / 2 = 71)
        QTest::mouseMove(eq, QPoint(100, 16));                        // 24 up: +24 * 12 / 48 = +6 dB
        QCOMPARE(edit(6)->Value(), 6);
        QTest::mouseMove(eq, QPoint(20, 0)); // into the left half: still EQ High
        // Counted from the press at y = 40, not from the last move: 40 up gives 40 * 12 / 48 =
        // +10.
        QCOMPARE(edit(6)->Value(), 10);
        QCOMPARE(edit(5)->Value(), 0);
        QTest::mouseMove(eq, QPoint(200, 0)); // off the graph sideways: back to the start
        QCOMPARE(edit(6)->Value(), 0);
        QTest::mouseRelease(eq, Qt::LeftButton, {}, QPoint(200, 0));
        QCOMPARE(slot(0)[5], 12);
        QCOMPARE(slot(0)[6], 12);

        QTest::mousePress(eq, Qt::LeftButton, {}, QPoint(71, 0)); // x = W / 2: the low shelf
        QTest::mouseMove(eq, QPoint(71, 48));                      // 48 down: -12 dB
        QTest::mouseRelease(eq, Qt::LeftButton, {}, QPoint(71, 48));
        QCOMPARE(edit(5)->Value(), -12);
        QCOMPARE(slot(0)[5], 0);
    }

    void timeDragLeavingTheBoxFallsBack() {
        start(setup());
        TNewPaintBox* revt = hall_->RevtPaint;
        QTest::mousePress(revt, Qt::LeftButton, {}, QPoint(20, 24));
        QTest::mouseMove(revt, QPoint(67, 24)); // 47 right: 47 * 30 / 141 = +10
        QCOMPARE(edit(4)->Value(), 26);
        QCOMPARE(slot(0)[4], 25);
        QTest::mouseMove(revt, QPoint(67, 60)); // below the graph: the start value
        QCOMPARE(edit(4)->Value(), 16);
        QCOMPARE(slot(0)[4], 15);
        // Unlike the EQ graph, leaving sideways keeps the drag alive: 480 right is 480 * 30 / 141
        // = +102, and 16 + 102 is cut to 30.
        QTest::mouseMove(revt, QPoint(500, 10)); // back in the rows, far right: clamped to 30
        QCOMPARE(edit(4)->Value(), 30);
        QTest::mouseRelease(revt, Qt::LeftButton, {}, QPoint(500, 10));
    }
};

// Supplies main() with a QApplication and runs the private slots, with init() and cleanup() around
// each test. The moc include is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(HallEditorTest)
#include "hall_editor_test.moc"
