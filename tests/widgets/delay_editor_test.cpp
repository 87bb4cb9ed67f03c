// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The DELAY bank's editors in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorSet.h"
#include "effects/delay/ChoDlyWin.h"
#include "effects/delay/DelFlaWin.h"
#include "effects/delay/DelRevWin.h"
#include "effects/delay/DelWin.h"
#include "effects/delay/MDelWin.h"
#include "effects/delay/PanDelWin.h"
#include "effects/delay/RhyWin.h"
#include "library/PatchWin.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

using namespace klv;

namespace {
// The pixel checks compare these two colours for exact equality, so a change of drawing colour in
// the graphs must be matched here.
const QColor kAmber(239, 183, 0);
const QColor kYellow(255, 255, 0);
} // namespace

// Runs the DELAY editors inside a real main window that init builds afresh for each test. A test
// usually puts bytes into a slot, shows it, then acts with mouse or keys and compares three
// places: the value shown by a numEdit, the working bytes in EditBuffer and the stored bytes in
// the slot. The project's Changed flag and PendingSend tell whether an edit was reported. Bytes 3
// to 6 are the parameters, byte 7 the sync flag, and bytes 8 and up feed the tempo sync.
class DelayEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before main_, so the window is destroyed first if the members are torn down by the
    // destructor.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    Project& project() { return main().ActivePatchWindow->project(); }
    // A reference straight into the active project, with i counted from 0. Writing through it
    // reports nothing and leaves EditBuffer as it was until ShowPatch loads the slot.
    PatchData& slot(int i) { return project().Entries[static_cast<std::size_t>(i)].Data; }
    // The cast is unchecked: Form must be the class registered for that unit, or the result is
    // undefined behaviour.
    template <class Form> Form* form(EditorUnit unit) { return static_cast<Form*>(main().Editors.form(unit)); }
    TDelWin* st() { return form<TDelWin>(EditorUnit::Del); }
    TRhyWin* rhy() { return form<TRhyWin>(EditorUnit::Rhy); }

    // Aims two pixels below the row's top edge. Multiplying before dividing keeps the rounding
    // from adding up over the rows: in a box 96 high with 8 rows, row 5 gives 5 * 96 / 8 + 2 = 62.
    void clickRow(TNewPaintBox* box, int row, int rows) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }

    // Shows `bytes` (3, 4, 5, 6, ...) as a patch of DELAY type `type` in slot `i`, as saved.
    void showPatch(int i, int type, std::vector<int> bytes) {
        PatchData& p = slot(i);
        p.setBank(1);
        p.setType(static_cast<std::uint8_t>(type));
        // A longer vector runs on into the sync bytes: seven values fill bytes 3 to 9. Bytes past
        // its end keep what an earlier call in the same test left there.
        for (std::size_t k = 0; k < bytes.size(); ++k) p[3 + k] = static_cast<std::uint8_t>(bytes[k]);
        main().ShowPatch(i);
        // Reset after the load, so a correction made while loading does not count as a later edit.
        // The window title is not touched by this line and may still carry its star.
        project().Changed = false;
    }

    // Selecting the old text first makes the typed text replace it, and Return commits the entry.
    void typeInto(TNumEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // Qt returns null when no override cursor is set. That case maps to the arrow, so ArrowCursor
    // in the tests means that no drag holds the cursor.
    Qt::CursorShape overrideShape() const {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::ArrowCursor;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function. The forms need the window as their host, so
    // they come after it, and the wait for exposure lets later mouse events and grabs work on a
    // window that is really on screen.
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Runs after a failed test too. A test that stopped in the middle of a drag leaves its
    // override cursor on a stack shared by the whole application, so that stack is emptied first.
    void cleanup() {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        // With the flags cleared, closing the window finds no unsaved project.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    // Walks down the type rows and checks that a first pick brings up the right panel and loads
    // that editor's defaults into both the buffer and the slot. Type 7 is absent because it shares
    // the editor of type 6, which a later test covers.
    void everyTypeShowsItsPanelWithItsDefaults() {
        struct Case {
            int type;
            EditorUnit unit;
            const char* panel;
            int mix;
            std::array<int, 4> params;
        };
        // ST DLY and MN DLY both name their panel DelEdit, so the name alone cannot tell them
        // apart; the comparison of panel pointers below does. The four params are bytes 3 to 6.
        const Case cases[] = {
            {0, EditorUnit::Del, "DelEdit", 30, {4, 4, 0, 23}},      {1, EditorUnit::MDel, "DelEdit", 30, {6, 4, 0, 10}},
            {2, EditorUnit::PanDel, "PanDelEdit", 50, {10, 15, 14, 19}}, {3, EditorUnit::Rhy, "RhyEdit", 40, {7, 8, 0, 15}},
            {4, EditorUnit::ChoDly, "ChoDelEdit", 11, {6, 14, 39, 2}}, {5, EditorUnit::DelFla, "DelFlaEdit", 30, {8, 6, 45, 11}},
            {6, EditorUnit::DelRev, "DelRevEdit", 18, {7, 17, 25, 11}},
        };
        clickRow(main().BankSel, 1, 7);
        for (const Case& c : cases) {
            clickRow(main().TypeSel, c.type, 8);
            TEditorForm* f = main().Editors.form(c.unit);
            QCOMPARE(main().EditorPanel, f->GetPanel());
            QCOMPARE(f->GetPanel()->objectName(), QString::fromLatin1(c.panel));
            QCOMPARE(int(main().EditBuffer.mix()), c.mix);
            for (std::size_t k = 0; k < 4; ++k) QCOMPARE(int(main().EditBuffer[3 + k]), c.params[k]);
            QCOMPARE(slot(0), main().EditBuffer);
        }
        // Hidden forms still show what they loaded, so one check per time format is enough here.
        // ST DLY reads 4 * 100 + 0 = 400, CHO+DLY (39 + 1) * 10 = 400, PAN DLY (14 + 1) * 10 =
        // 150, and the rhythm tempo 40 + 8 * 10 + 0 = 120.
        QCOMPARE(st()->numEdit(4)->text(), QStringLiteral("400"));
        QCOMPARE(form<TChoDlyWin>(EditorUnit::ChoDly)->numEdit(5)->text(), QStringLiteral("400"));
        QCOMPARE(form<TPanDelWin>(EditorUnit::PanDel)->numEdit(5)->text(), QStringLiteral("150"));
        QCOMPARE(rhy()->numEdit(4)->Value(), 120);
    }

    // Byte 6 holds mode and amount together. From 15 up it is normal feedback of byte - 15; below
    // 15 it is cross feedback of 15 - byte. So 15 is normal 0, 14 is cross 1, and there is no
    // cross 0 in the byte.
    void stDelayFeedbackThroughTheRadioMode() {
        TNumEdit* fb = st()->numEdit(6);
        QRadioButton* norm = st()->modeRadio(6, 0);
        QRadioButton* cross = st()->modeRadio(6, 1);
        QCOMPARE(norm->objectName(), QStringLiteral("NormRadio"));
        QCOMPARE(cross->objectName(), QStringLiteral("CrossRadio"));

        showPatch(0, 0, {4, 4, 0, 15});
        QVERIFY(norm->isChecked());
        QCOMPARE(fb->Value(), 0);
        showPatch(0, 0, {4, 4, 0, 14});
        QVERIFY(cross->isChecked());
        QCOMPARE(fb->Value(), 1);

        showPatch(0, 0, {4, 4, 0, 25}); // normal 10
        QTest::mouseClick(cross, Qt::LeftButton);
        // Changing the mode keeps the amount and mirrors the byte around 15: normal 10 is 25,
        // cross 10 is 5.
        QCOMPARE(slot(0)[6], 5);
        QVERIFY(project().Changed);
        QTest::mouseClick(norm, Qt::LeftButton);
        QCOMPARE(slot(0)[6], 25);
        QTest::mouseClick(cross, Qt::LeftButton);
        QTest::keyClick(fb, Qt::Key_PageUp); // cross 11
        // Raising the cross amount lowers the byte, 15 - 11 = 4.
        QCOMPARE(slot(0)[6], 4);

        // Showing cross feedback 12 after normal feedback 3 stores nothing.
        showPatch(1, 0, {4, 4, 0, 18});
        QVERIFY(norm->isChecked());
        showPatch(2, 0, {4, 4, 0, 3});
        QVERIFY(cross->isChecked());
        QCOMPARE(fb->Value(), 12);
        // The radio and the amount make up one byte, so loading them must not store a half-way
        // state: 12 with the normal radio still checked would have become 27.
        QCOMPARE(main().EditBuffer[6], 3);
        QVERIFY(!project().Changed);

        // The ramp drags the amount in either mode: 47 right is +5 of 16 over 141.
        TNewPaintBox* ramp = st()->FBPaint;
        QTest::mousePress(ramp, Qt::LeftButton, {}, QPoint(20, 24));
        QCOMPARE(overrideShape(), Qt::SizeHorCursor);
        QTest::mouseMove(ramp, QPoint(67, 24));
        // 12 + 5 = 17 is held to the top amount 15, which in cross mode is byte 0.
        QCOMPARE(fb->Value(), 15);
        QCOMPARE(slot(2)[6], 0);
        QTest::mouseMove(ramp, QPoint(67, 60)); // below the graph: back to the start
        QCOMPARE(fb->Value(), 12);
        QCOMPARE(slot(2)[6], 3);
        QTest::mouseRelease(ramp, Qt::LeftButton, {}, QPoint(67, 60));
        // The release takes the drag cursor away even though the pointer is outside the ramp.
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
    }

    // ST DLY and MN DLY split the time in decimal: byte 4 counts hundreds and byte 5 holds the
    // rest, so 1486 is stored as 14 and 86. A typed time above the maximum is held to it.
    void millisecondsOverTwoBytes() {
        showPatch(0, 0, {4, 4, 0, 23});
        TNumEdit* time = st()->numEdit(4);
        typeInto(time, QStringLiteral("1486"));
        QCOMPARE(slot(0)[4], 14);
        QCOMPARE(slot(0)[5], 86);
        typeInto(time, QStringLiteral("3000"));
        QCOMPARE(time->Value(), 1486);
        // A time beyond the longest is brought to it, and the change reported.
        showPatch(1, 0, {4, 14, 99, 23});
        // The patch holds 14 * 100 + 99 = 1499, which is 13 more than the field allows.
        QCOMPARE(time->Value(), 1486);
        QCOMPARE(slot(1)[4], 14);
        QCOMPARE(slot(1)[5], 86);
        QCOMPARE(main().windowTitle().endsWith(QLatin1Char('*')), true);
        showPatch(2, 1, {6, 29, 72, 10});
        // MN DLY has a longer range than ST DLY, so 29 * 100 + 72 = 2972 loads as it stands.
        QCOMPARE(form<TMDelWin>(EditorUnit::MDel)->numEdit(4)->Value(), 2972);
        QVERIFY(!project().Changed);
    }

    // In these four types byte 5 counts steps of 10 ms from 10, so the field shows (byte + 1) *
    // 10. Typing 250 therefore stores 24, and text that is no number falls back to the lowest
    // step, byte 0.
    void tenMillisecondStepsReadTypedText() {
        struct Case {
            int type;
            EditorUnit unit;
            const char* ten; // how 10 ms shows
        };
        // PAN DLY shows the time without padding while the other three pad it to three places. The
        // shared checks trim the text for that reason, and the last one compares it exactly.
        const Case cases[] = {{2, EditorUnit::PanDel, "10"},
                              {4, EditorUnit::ChoDly, " 10"},
                              {5, EditorUnit::DelFla, " 10"},
                              {6, EditorUnit::DelRev, " 10"}};
        for (const Case& c : cases) {
            showPatch(c.type, c.type, {5, 5, 39, 5});
            TNumEdit* time = main().Editors.form(c.unit)->numEdit(5);
            QCOMPARE(time->text().trimmed(), QStringLiteral("400"));
            typeInto(time, QStringLiteral("250"));
            QCOMPARE(int(slot(c.type)[5]), 24);
            QCOMPARE(time->text().trimmed(), QStringLiteral("250"));
            typeInto(time, QStringLiteral("many"));
            QCOMPARE(int(slot(c.type)[5]), 0);
            QCOMPARE(time->text(), QString::fromLatin1(c.ten));
        }
    }

    // A load clears the sync flag in the buffer but does not report it, so the slot keeps its 1
    // until a real edit writes the buffer back.
    void loadClearsTheSyncFlagQuietly() {
        for (int type : {0, 1, 2, 3}) {
            PatchData& p = slot(type);
            p.setBank(1);
            p.setType(static_cast<std::uint8_t>(type));
            // The other bytes are in range for all four types. A byte out of range would be
            // corrected and written back, which would hide whether the flag alone is reported.
            p[3] = 5, p[4] = 8, p[5] = 0, p[6] = 20, p[7] = 1;
            // Cleared before ShowPatch rather than after it, as the showPatch helper does, so that
            // a change reported by the load itself would be seen.
            project().Changed = false;
            main().ShowPatch(type);
            QCOMPARE(int(main().EditBuffer[7]), 0);
            QCOMPARE(int(slot(type)[7]), 1); // nothing was reported
            QVERIFY(!project().Changed);
        }
    }

    // This graph runs backwards: moving left raises the value. The field shows byte 3 plus 1, from
    // 1 to 11. Leaving the graph sideways merely clamps the value, while leaving it above or below
    // returns to the value at the press.
    void highDampDragsLeftForMore() {
        showPatch(0, 1, {4, 4, 0, 10}); // MN DLY, High Damp 5
        auto* mdel = form<TMDelWin>(EditorUnit::MDel);
        TNewPaintBox* hd = mdel->HDPaint;
        QTest::mousePress(hd, Qt::LeftButton, {}, QPoint(100, 20));
        QTest::mouseMove(hd, QPoint(56, 20)); // 44 left: 44 * 11 / 121 = +4
        QCOMPARE(mdel->numEdit(3)->Value(), 9);
        QCOMPARE(slot(0)[3], 8);
        QTest::mouseMove(hd, QPoint(300, 20)); // far right, still in the rows: clamped to 1
        QCOMPARE(mdel->numEdit(3)->Value(), 1);
        QTest::mouseMove(hd, QPoint(300, -5)); // above: the start
        QCOMPARE(mdel->numEdit(3)->Value(), 5);
        QTest::mouseRelease(hd, Qt::LeftButton, {}, QPoint(300, -5));
        // The edge of the fall-off: (11 - 4) * 121 / 11 = 77.
        const QImage img = hd->grab().toImage();
        // The two samples lie 7 pixels before and 13 past the computed edge at 77, so a pixel of
        // rounding does not matter. They depend on the drag having ended at its start value, byte
        // 3 = 4.
        QCOMPARE(img.pixelColor(70, 2), kAmber);
        QVERIFY(img.pixelColor(90, 2) != kAmber);
    }

    // One pointer drives two values: x changes byte 3 by 11 over 70 pixels and y changes byte 4 by
    // 50 over 48, downwards for more. Both fields show their byte plus 1.
    void panDelayDragsDepthAndRateTogether() {
        showPatch(0, 2, {5, 10, 14, 19});
        auto* pan = form<TPanDelWin>(EditorUnit::PanDel);
        TNewPaintBox* dp = pan->DpPaint;
        QTest::mousePress(dp, Qt::LeftButton, {}, QPoint(70, 24));
        QCOMPARE(overrideShape(), Qt::SizeBDiagCursor);
        QTest::mouseMove(dp, QPoint(83, 34)); // 13 right: +13 * 11 / 70 = +2; 10 down: +10 * 50 / 48 = +10
        QCOMPARE(slot(0)[3], 7);
        QCOMPARE(slot(0)[4], 20);
        QCOMPARE(pan->numEdit(3)->Value(), 8);
        QCOMPARE(pan->numEdit(4)->Value(), 21);
        QTest::mouseMove(dp, QPoint(200, 14)); // out sideways only: the drag goes on
        // The distance counts from the press, not from the last move: 130 right gives +20, held to
        // the top byte 10, and 10 up gives -10, so 10 - 10 = 0.
        QCOMPARE(slot(0)[3], 10);
        QCOMPARE(slot(0)[4], 0);
        QTest::mouseMove(dp, QPoint(200, 100)); // out in both: back to the start
        // A drag over two axes is called off only when the pointer is outside both of them; one
        // axis outside just clamps.
        QCOMPARE(slot(0)[3], 5);
        QCOMPARE(slot(0)[4], 10);
        QTest::mouseRelease(dp, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
    }

    // Checks direction and scale of the single-axis graphs, with the expected steps worked out
    // from the press point. Where the field shows byte + 1, the byte moves by the same amount as
    // the field.
    void effectDrags() {
        // CHO+DLY depth band: up thickens, 29 over half the height.
        showPatch(0, 4, {6, 14, 39, 2});
        auto* cho = form<TChoDlyWin>(EditorUnit::ChoDly);
        QTest::mousePress(cho->DpPaint, Qt::LeftButton, {}, QPoint(50, 30));
        QCOMPARE(overrideShape(), Qt::SizeVerCursor);
        QTest::mouseMove(cho->DpPaint, QPoint(50, 18)); // 12 up: +12 * 29 / 24 = +14
        QTest::mouseRelease(cho->DpPaint, Qt::LeftButton, {}, QPoint(50, 18));
        // 12 * 29 / 24 is 14.5 and counts as 14, so byte 4 goes from 14 to 28.
        QCOMPARE(slot(0)[4], 28);
        QCOMPARE(cho->numEdit(4)->Value(), 29);
        // Its mix slider: 10 steps across.
        QTest::mousePress(cho->Mix, Qt::LeftButton, {}, QPoint(70, 9));
        QTest::mouseMove(cho->Mix, QPoint(0, 9)); // 70 left: -70 * 10 / 141 = -4
        QTest::mouseRelease(cho->Mix, Qt::LeftButton, {}, QPoint(0, 9));
        // -70 * 10 / 141 is -4.96 and is cut towards zero to -4, leaving 6 - 4 = 2; rounding down
        // would have given 1.
        QCOMPARE(slot(0)[3], 2);

        // DLY+FLG rate: dragging left raises it.
        showPatch(1, 5, {8, 6, 45, 11});
        auto* flg = form<TDelFlaWin>(EditorUnit::DelFla);
        QTest::mousePress(flg->RtPaint, Qt::LeftButton, {}, QPoint(100, 24));
        QTest::mouseMove(flg->RtPaint, QPoint(40, 24)); // 60 left: +60 * 49 / 141 = +20
        QTest::mouseRelease(flg->RtPaint, Qt::LeftButton, {}, QPoint(40, 24));
        // 60 * 49 / 141 is 20.9, cut to 20, so byte 4 goes from 6 to 26.
        QCOMPARE(slot(1)[4], 26);
        QCOMPARE(flg->numEdit(4)->Value(), 27);
        // Its feedback ramp: 30 over the width.
        QTest::mousePress(flg->FbPaint, Qt::LeftButton, {}, QPoint(10, 24));
        QTest::mouseMove(flg->FbPaint, QPoint(57, 24)); // +47 * 30 / 141 = +10
        QTest::mouseRelease(flg->FbPaint, Qt::LeftButton, {}, QPoint(57, 24));
        QCOMPARE(slot(1)[6], 21);

        // DLY+REV reverb time: a press and a release without moving change nothing.
        showPatch(2, 6, {7, 17, 25, 11});
        auto* rev = form<TDelRevWin>(EditorUnit::DelRev);
        QTest::mousePress(rev->RtPaint, Qt::LeftButton, {}, QPoint(30, 24));
        QTest::mouseRelease(rev->RtPaint, Qt::LeftButton, {}, QPoint(30, 24));
        QCOMPARE(slot(2)[4], 17);
        QVERIFY(!project().Changed);
        // A right-button press starts nothing.
        QTest::mousePress(rev->RtPaint, Qt::RightButton, {}, QPoint(30, 24));
        // No override cursor appears, and the long move that follows must leave the byte alone as
        // well.
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
        QTest::mouseMove(rev->RtPaint, QPoint(130, 24));
        QTest::mouseRelease(rev->RtPaint, Qt::RightButton, {}, QPoint(130, 24));
        QCOMPARE(slot(2)[4], 17);
        QTest::mousePress(rev->RtPaint, Qt::LeftButton, {}, QPoint(30, 24));
        QTest::mouseMove(rev->RtPaint, QPoint(77, 24)); // +47 * 30 / 141 = +10 on the shown time 18
        QTest::mouseRelease(rev->RtPaint, Qt::LeftButton, {}, QPoint(77, 24));
        QCOMPARE(rev->numEdit(4)->Value(), 28);
        QCOMPARE(slot(2)[4], 27);
    }

    // The cells lie four to a row, 38 pixels apart across and 40 down, so the cell at column 1 of
    // row 1 is number 5 and the one at x = 114 in that row is number 7. Byte 3 holds the chosen
    // cell directly.
    void noteGridHoverClickAndFrames() {
        showPatch(0, 3, {7, 8, 0, 15});
        TNewPaintBox* beats = rhy()->Beats;
        const QPoint cell5(38 + 14, 40 + 14);
        QTest::mouseMove(beats, cell5);
        // The move reaches the widget through the event loop, so the test polls for the hover
        // instead of comparing at once.
        QTRY_COMPARE(rhy()->hoveredCell(), 5);
        QImage img = beats->grab().toImage();
        QCOMPARE(img.pixelColor(38, 40 + 10), kYellow); // the hover frame
        QCOMPARE(img.pixelColor(39, 40 + 10), kYellow); // and the one inside it
        QCOMPARE(img.pixelColor(114, 40 + 10), kAmber); // the selected note: cell 7
        QCOMPARE(img.pixelColor(115, 40 + 10), kAmber);

        QTest::mouseClick(beats, Qt::LeftButton, {}, cell5);
        QCOMPARE(slot(0)[3], 5);
        QVERIFY(project().Changed);
        img = beats->grab().toImage();
        // The old selection's frame has to go as well, so the click must repaint cell 7 besides
        // cell 5.
        QCOMPARE(img.pixelColor(114, 40 + 10) == kAmber, false);
        QCOMPARE(img.pixelColor(38, 40 + 10), kAmber); // cell 5 now, its hover frame under the selection's

        project().Changed = false;
        QTest::mouseClick(beats, Qt::LeftButton, {}, QPoint(33, 14)); // between cells
        QCOMPARE(slot(0)[3], 5);
        QVERIFY(!project().Changed);
        // The gap counts as no cell, which is -1, and the click there also drops the hover.
        QCOMPARE(rhy()->hoveredCell(), -1);

        // One pixel away from the point of the first move, yet inside the same cell.
        QTest::mouseMove(beats, cell5 + QPoint(1, 1));
        QTRY_COMPARE(rhy()->hoveredCell(), 5);
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the event before it returns, so the hover can be compared directly.
        QApplication::sendEvent(beats, &leave);
        QCOMPARE(rhy()->hoveredCell(), -1);

        // A click on the note already selected stores it again, repaints and notifies.
        project().Changed = false;
        main().PendingSend = false;
        QTest::mouseClick(beats, Qt::LeftButton, {}, cell5);
        QCOMPARE(slot(0)[3], 5);
        QVERIFY(project().Changed);
        QVERIFY(main().PendingSend);

        // A beat above 10 is framed as the last cell and kept.
        showPatch(1, 3, {40, 8, 0, 15});
        img = beats->grab().toImage();
        // Cell 10 sits at column 2 of row 2: x = 2 * 38 = 76 and y = 2 * 40 = 80. Only the frame
        // is limited; the byte stays 40.
        QCOMPARE(img.pixelColor(76, 80 + 10), kAmber);
        QCOMPARE(main().EditBuffer[3], 40);
        QVERIFY(!project().Changed);
    }

    // The tempo is 60000 divided by the milliseconds between two taps, held to 41 to 250 BPM. It
    // is stored as 40 + 10 * byte 4 + byte 5, so 120 becomes 8 and 0.
    void tapTempo() {
        showPatch(0, 3, {7, 10, 0, 15}); // 140 BPM
        std::uint32_t now = 100000;
        // Replacing the clock makes the intervals exact. The lambda refers to the local variable
        // now, so it must not be called once this test has returned.
        rhy()->TickCount = [&now] { return now; };
        TNewPaintBox* tap = rhy()->TapBtn;
        const QImage up = tap->grab().toImage();
        // Moves the clock on, presses and releases, and returns the picture grabbed while the
        // button was down.
        auto tapAfter = [&](std::uint32_t ms) {
            now += ms;
            QTest::mousePress(tap, Qt::LeftButton, {}, QPoint(20, 10));
            const QImage down = tap->grab().toImage();
            QTest::mouseRelease(tap, Qt::LeftButton, {}, QPoint(20, 10));
            return down;
        };
        QVERIFY(tapAfter(0) != up); // the pressed picture; the first tap sets nothing
        QVERIFY(tap->grab().toImage() == up);
        QCOMPARE(rhy()->numEdit(4)->Value(), 140);
        tapAfter(500);
        QCOMPARE(rhy()->numEdit(4)->Value(), 120);
        QCOMPARE(slot(0)[4], 8);
        QCOMPARE(slot(0)[5], 0);
        tapAfter(2500);
        // A gap of 2500 ms would be 24 BPM, but it is too long to count as a beat and the tempo
        // stays.
        QCOMPARE(rhy()->numEdit(4)->Value(), 120);
        tapAfter(1800);
        // The ignored tap still became the new starting point. 60000 / 1800 is 33, which is held
        // to 41 and stored as 0 and 1.
        QCOMPARE(rhy()->numEdit(4)->Value(), 41);
        QCOMPARE(slot(0)[4], 0);
        QCOMPARE(slot(0)[5], 1);
        tapAfter(100);
        // 60000 / 100 is 600, held to 250: 40 + 21 * 10.
        QCOMPARE(rhy()->numEdit(4)->Value(), 250);
        QCOMPARE(slot(0)[4], 21);
        QCOMPARE(slot(0)[5], 0);
    }

    // Types 6 and 7 use one form, so moving between them changes the title but neither the panel
    // nor the values. After a visit to ST DLY the values must come back from what the form
    // remembered, since the buffer held another editor's bytes meanwhile.
    void dlyRevAndDlySlashRevShareOnePanel() {
        clickRow(main().BankSel, 1, 7);
        clickRow(main().TypeSel, 6, 8); // DLY+REV
        auto* rev = form<TDelRevWin>(EditorUnit::DelRev);
        QWidget* panel = main().EditorPanel;
        QCOMPARE(panel, rev->GetPanel());
        const std::array<int, 4> values = {2, 28, 60, 29};
        // The array holds bytes. The first three fields show byte + 1 and the fourth shows the
        // byte itself, hence the extra 1 for k below 3.
        for (std::size_t k = 0; k < 4; ++k)
            rev->numEdit(3 + static_cast<int>(k))->SetValue(values[k] + (k == 3 ? 0 : 1));
        clickRow(main().TypeSel, 7, 8); // DLY/REV
        QCOMPARE(main().EditorPanel, panel);
        QCOMPARE(rev->GetPanel()->findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(), QStringLiteral("DLY/REV"));
        clickRow(main().TypeSel, 0, 8); // ST DLY in between
        clickRow(main().TypeSel, 6, 8);
        for (std::size_t k = 0; k < 4; ++k) QCOMPARE(int(main().EditBuffer[3 + k]), values[k]);
        QCOMPARE(rev->numEdit(5)->text(), QStringLiteral("610"));
    }

    // Fills the slots with patches that need no correction and walks through them in both
    // directions. Loading must then be free of side effects: no flag, no star in the title and no
    // byte altered.
    void steppingThroughInRangePatchesChangesNothing() {
        // Ranges of bytes 3..6 per type; times are drawn below their longest.
        struct Range {
            // The highest allowed value of each byte, itself included.
            int hi[4];
        };
        const Range ranges[] = {{{10, 14, 99, 30}}, {{10, 29, 99, 30}}, {{10, 49, 98, 30}}, {{10, 20, 9, 30}},
                                {{10, 29, 74, 30}}, {{10, 49, 74, 30}}, {{10, 29, 74, 30}}, {{10, 29, 74, 30}}};
        // The seed is fixed, so each run draws the same patches and a failure can be repeated.
        std::mt19937 rng(15);
        for (int i = 0; i < 100; ++i) {
            PatchData& p = slot(i);
            const int type = i % 8;
            p.setBank(1);
            p.setType(static_cast<std::uint8_t>(type));
            for (int k = 0; k < 4; ++k)
                p[static_cast<std::size_t>(3 + k)] = static_cast<std::uint8_t>(rng() % (ranges[type].hi[k] + 1));
            // A time of 0 ms is below the lowest one and would be corrected on load, so it is
            // raised to 1.
            if (type <= 1 && p[4] * 100 + p[5] == 0) p[5] = 1;
            // With 14 hundreds the rest may go up to 86, as 1486 is the longest time. The
            // remainder by 87 gives 0 to 86.
            if (type == 0 && p[4] == 14) p[5] = static_cast<std::uint8_t>(p[5] % 87);
            // Byte 7 is left out, because a load clears the sync flag in the buffer.
            for (std::size_t k = 8; k < PatchData::kSize; ++k) p[k] = static_cast<std::uint8_t>(rng());
        }
        // Copied once the slots are filled, as the reference for the byte comparison at the end.
        const Project before = project();
        project().Changed = false;
        for (int i = 0; i < 100; ++i) main().ShowPatch(i);
        // Going back gives each form a different patch to come from, which would show values
        // carried over from the one before.
        for (int i = 99; i >= 0; --i) main().ShowPatch(i);
        QVERIFY(!project().Changed);
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
        for (int i = 0; i < 100; ++i) QCOMPARE(slot(i), before.Entries[static_cast<std::size_t>(i)].Data);
    }

    // Command 1 switches sync on or off, 2 sets the interval in milliseconds and 3 sets byte 10. A
    // command is reported when it changes the value shown, and command 3 of ST DLY is reported
    // besides.
    void tempoSyncNotifiesAsItsTableSays() {
        // Each case: what the command changes; notified or not.
        struct Case {
            int type; // 0 ST DLY, 1 MN DLY, 2 PAN DLY
            int command, value;
            bool notified;
        };
        // The checks after the loop read the state left by the last row, so that row has to stay
        // last.
        const Case cases[] = {
            {0, 1, 0, false}, // sync off, the time as it was: nothing to tell
            {1, 1, 0, false},
            {0, 3, 5, true},  // ST DLY tells of its byte 10
            {1, 3, 5, false}, // MN DLY does not
            {2, 3, 5, false},
            {2, 1, 0, false},
            {2, 1, 1, false}, // sync on at the interval of 15 ms: the field shows 15 as before
        };
        for (const Case& c : cases) {
            const QString what = QStringLiteral("type %1 command %2 value %3").arg(c.type).arg(c.command).arg(c.value);
            showPatch(0, c.type, {4, 14, 14, 20, 0, 0, 15}); // PAN DLY: 150 ms; bytes 8 and 9: 15
            TEditorForm* form = main().Editors.formFor(effectType(1, c.type));
            const PatchData before = slot(0);
            // The showPatch helper resets Changed but not this flag, so it is cleared here.
            main().PendingSend = false;
            form->TempoSync(c.command, c.value);
            QVERIFY2(project().Changed == c.notified, qPrintable(what));
            QVERIFY2(main().PendingSend == c.notified, qPrintable(what));
            // Without a report the slot stays as it was although the buffer has changed, so the
            // two may differ afterwards, as with byte 10 in command 3.
            if (!c.notified) QVERIFY2(slot(0) == before, qPrintable(what));
            if (c.command == 3) QVERIFY2(main().EditBuffer[10] == 5, qPrintable(what));
        }
        // PAN DLY's sync on: byte 7 set, milliseconds up to 990 from bytes 8 and 9, byte 5 kept.
        auto* pan = form<TPanDelWin>(EditorUnit::PanDel);
        // Before the command the field's value was 15 steps of 10 ms; now it is 15 single
        // milliseconds. The number is the same, so no change is seen and byte 5 is not rewritten.
        QCOMPARE(int(main().EditBuffer[7]), 1);
        QCOMPARE(pan->numEdit(5)->Max(), 990);
        QCOMPARE(pan->numEdit(5)->text(), QStringLiteral("15"));
        QCOMPARE(int(main().EditBuffer[5]), 14);
    }

    // Follows longer runs of sync commands on ST DLY and then PAN DLY, where each step builds on
    // the state left by the one before.
    void tempoSyncIsCallable() {
        showPatch(0, 0, {4, 4, 0, 23});
        // Refers to the window's own buffer, so it stays valid and shows the new bytes after a
        // later showPatch.
        PatchData& e = main().EditBuffer;
        // ST DLY reads the interval as byte 8 * 128 + byte 9: 3 * 128 + 116 = 500. The whole note
        // multiplies it by 4.
        e[8] = 3, e[9] = 116, e[11] = 11; // 500 ms interval, whole note
        project().Changed = false;
        st()->TempoSync(1, 1);
        QCOMPARE(int(e[7]), 1);
        QCOMPARE(st()->numEdit(4)->Value(), 1000); // 2000 halved to fit 1486
        QCOMPARE(slot(0)[4], 10);
        QCOMPARE(slot(0)[5], 0);
        QCOMPARE(slot(0)[7], 1);
        QVERIFY(project().Changed);
        st()->TempoSync(2, 300); // whole note of 300 ms
        QCOMPARE(st()->numEdit(4)->Value(), 1200);
        st()->TempoSync(2, -7);
        // A negative interval ends at the shortest time, 1 ms.
        QCOMPARE(st()->numEdit(4)->Value(), 1);
        st()->TempoSync(3, 300);
        // Held to the largest byte; plain truncation of 300 would have left 44.
        QCOMPARE(slot(0)[10], 255);
        st()->TempoSync(1, 0); // the time shown already: nothing reported
        QCOMPARE(int(e[7]), 0);
        // The buffer's flag is already 0, but as nothing was reported the slot still has the 1
        // from the earlier store.
        QCOMPARE(slot(0)[7], 1);
        st()->TempoSync(9, 9); // no such command: nothing

        showPatch(1, 2, {10, 15, 14, 19});
        auto* pan = form<TPanDelWin>(EditorUnit::PanDel);
        TNumEdit* time = pan->numEdit(5);
        // PAN DLY counts hundreds in byte 8, unlike ST DLY: 4 * 100 + 50 = 450.
        e[8] = 4, e[9] = 50; // 450 ms
        pan->TempoSync(1, 1);
        QCOMPARE(time->text(), QStringLiteral("450"));
        QCOMPARE(time->Max(), 990);
        // While synced the field works in milliseconds up to 990, yet byte 5 keeps its steps: (44
        // + 1) * 10 = 450.
        QCOMPARE(slot(1)[5], 44); // the same time in steps of 10 ms
        QCOMPARE(slot(1)[7], 1);
        pan->TempoSync(2, 990);
        QCOMPARE(slot(1)[5], 98);
        pan->TempoSync(1, 0);
        // Sync off brings back the step scale, 99 steps of 10 ms, and the same time of 990 ms
        // stays on show.
        QCOMPARE(time->Max(), 99);
        QCOMPARE(time->text(), QStringLiteral("990"));
        QCOMPARE(slot(1)[5], 98);
        // A sync left on is ended by the next Load: steps of 10 ms again.
        pan->TempoSync(1, 1);
        // 450 rather than 990, because command 2 left bytes 8 and 9 alone and switching sync on
        // reads them again.
        QCOMPARE(time->text(), QStringLiteral("450"));
        main().ShowPatch(1);
        QCOMPARE(time->Max(), 99);
        QCOMPARE(int(main().EditBuffer[7]), 0);
        QCOMPARE(time->Value(), 45);
        QCOMPARE(time->text(), QStringLiteral("450"));
    }
};

// Supplies a main() with the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(DelayEditorTest)
#include "delay_editor_test.moc"
