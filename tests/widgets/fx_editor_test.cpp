// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The EFFECTS bank's editors in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorPrint.h"
#include "effects/EditorSet.h"
#include "effects/fx/ChoRevWin.h"
#include "effects/fx/ChoWin.h"
#include "effects/fx/FlaRevWin.h"
#include "effects/fx/FlaWin.h"
#include "effects/fx/PhaWin.h"
#include "effects/fx/PitchWin.h"
#include "effects/fx/TrmWin.h"
#include "library/PatchWin.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace klv;

namespace {

// The bank is both the value stored in the patch and the row that pick clicks in the bank
// selector, so one number has to serve for both.
constexpr int kEffects = 2;
// The order matters: each value is the type stored in the patch and also the row clicked in the
// type selector, so CHOREV is 5 in both places. A new type put in the middle would make pick click
// the wrong row.
enum Type { PITCH, CHORUS, FLANGER, PHASER, TRMPAN, CHOREV, FLGREV, FLGSLREV };

// Takes the four parameters as bytes 3 to 6 store them, not as the editor shows them: for PITCH,
// 10 in b3 is shown as 11. The casts cut larger numbers to eight bits, but values past a
// parameter's range go through, which the tests for such patches rely on.
PatchData fx(int type, int b3, int b4, int b5, int b6, int mix = 40) {
    PatchData p;
    p.setBank(kEffects);
    p.setType(static_cast<std::uint8_t>(type));
    p.setMix(static_cast<std::uint8_t>(mix));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    return p;
}

std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

// Gives the arrow when no override cursor is set, so a test can tell that a drag has ended by
// comparing with ArrowCursor.
Qt::CursorShape overrideShape() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

} // namespace

// Each test picks a type or shows a prepared patch, works the fields and graphs, then compares the
// shown value with the stored byte, often one less. A drag counts from the press, not from the
// last move: start value plus pixels * steps / length, cut toward zero and kept within the range.
// The expected numbers hang on that rounding and on the pixel sizes of the boxes, so resizing a
// box changes them.
class FxEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before the window so that it outlives it: members are destroyed in reverse order.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    Project& project() { return main().ActivePatchWindow->project(); }
    PatchData& slot(int i) { return project().Entries[static_cast<std::size_t>(i)].Data; }
    // The cast is unchecked, so Form has to be the class registered for that unit.
    template <class Form> Form* form(EditorUnit unit) { return static_cast<Form*>(main().Editors.form(unit)); }
    // Looks the form up anew from the edit buffer's bank and type, so the answer changes with each
    // pick or show. A pointer kept across a change of type may belong to a form no longer on
    // screen.
    TEditorForm* shown() { return main().Editors.formFor(effectType(main().EditBuffer.bank(), main().EditBuffer.type())); }
    // The argument is the patch byte, 3 to 6, not the field's place in the panel. Value() is the
    // number the user reads, which can differ from the byte.
    TNumEdit* edit(int byte) { return shown()->numEdit(byte); }
    // Aims two pixels below the top edge of the row: with 7 rows in a box 140 high, row 2 is
    // clicked at y = 2 * 140 / 7 + 2 = 42. The multiplication comes first so that the integer
    // division loses less than a pixel.
    void clickRow(TNewPaintBox* box, int row, int rows) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }
    // Picks an EFFECTS type with the selectors, as the user does.
    void pick(int type) {
        // The bank is clicked only when another one is active. A failed check at the end is
        // recorded but by default leaves only this helper, so the calling test runs on.
        if (main().EditBuffer.bank() != kEffects) clickRow(main().BankSel, kEffects, 7);
        clickRow(main().TypeSel, type, 8);
        QCOMPARE(int(main().EditBuffer.type()), type);
    }
    // A patch placed in slot `i` and shown, as a click on its row shows it.
    void show(int i, const PatchData& p) {
        // Written straight into the project, past the editor, so the write itself does not mark
        // the project as changed. Whatever marks it afterwards comes from showing the patch.
        slot(i) = p;
        main().ShowPatch(i);
        QCOMPARE(main().CurrentSlot, i);
    }
    // Needed after a pick as well as after direct writes, because a pick stores the type's
    // defaults in the slot. Without it a later check that nothing changed would start from an
    // unknown state.
    void unmark() {
        project().Changed = false;
        main().MarkSaved();
    }

private Q_SLOTS:
    // Runs before every test, so each one gets its own window and project; only the folder is
    // shared. The forms have to exist before the first pick, and the window has to be on screen
    // before mouse events and grabs mean anything.
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Runs after failed tests too. One that stopped in the middle of a drag leaves its override
    // cursor on the application's stack, where it would spoil the next test's cursor checks, so
    // the stack is emptied first.
    void cleanup() {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        if (main_) {
            // The edits are dropped before the close, so that closing meets no unsaved project.
            for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
            main().close();
        }
        // The window goes first, while the prompter still exists.
        main_.reset();
        prompter_.reset();
    }

    void everyTypeShowsItsPanelWithItsDefaults() {
        struct Case {
            int type;
            EditorUnit unit;
            int mix;
            // Bytes 3 to 6 as stored. PITCH with 10, 12, 10, 0 is shown as tone 11, pitch -12 and
            // fine 0.
            std::array<int, 4> bytes;
        };
        const Case cases[] = {
            {PITCH, EditorUnit::Pitch, 50, {10, 12, 10, 0}},   {CHORUS, EditorUnit::Cho, 35, {6, 29, 0, 11}},
            {FLANGER, EditorUnit::Flg, 75, {8, 12, 8, 5}},     {PHASER, EditorUnit::Pha, 99, {6, 29, 4, 27}},
            {TRMPAN, EditorUnit::Trm, 99, {8, 0, 10, 3}},      {CHOREV, EditorUnit::ChoRev, 35, {7, 14, 9, 70}},
            {FLGREV, EditorUnit::FlaRev, 50, {6, 14, 10, 20}},
        };
        for (const Case& c : cases) {
            pick(c.type);
            QCOMPARE(main().EditorPanel, main().Editors.form(c.unit)->GetPanel());
            QCOMPARE(int(main().EditBuffer.mix()), c.mix);
            for (int i = 0; i < 4; ++i) QCOMPARE(int(main().EditBuffer[static_cast<std::size_t>(3 + i)]), c.bytes[i]);
            // A pick is stored in the current slot at once, with no separate step to save it.
            QCOMPARE(slot(0), main().EditBuffer);
        }
        // The stage list shows its default as text, and PITCH its signed default.
        pick(PHASER);
        // The eleven entries stand for bytes 0 to 10. An entry's text is not its index: byte 2
        // reads as stage 8 and byte 10 as stage 16.
        auto* stage = static_cast<TListCombo*>(shown()->control(3));
        QCOMPARE(stage->count(), 11);
        QCOMPARE(stage->currentText(), QStringLiteral("  6(Invert)"));
        QCOMPARE(stage->textColor(), QColor(Qt::white));
        pick(PITCH);
        // One shown number comes from two bytes: size 12 in byte 4 and direction 0, down, in byte
        // 6 make -12.
        QCOMPARE(edit(4)->Value(), -12);
        // Fine is centred on byte 10, so that byte reads as 0 and byte 6 as -4.
        QCOMPARE(edit(5)->Value(), 0);
        QCOMPARE(edit(3)->Value(), 11);
    }

    // The field holds one signed number, the patch a size in byte 4 and a direction in byte 6.
    // Each step checks both bytes, since a sign change that updated only one of them would turn -5
    // into +5 or the reverse.
    void pitchAcrossItsSignChange() {
        pick(PITCH);
        edit(4)->SetValue(0);
        QCOMPARE(int(slot(0)[4]), 0);
        QCOMPARE(int(slot(0)[6]), 1); // zero is stored as up
        QVERIFY(printed(slot(0)).find("    Edit 2&4  : Pitch  0 ( 0:UP) \n") != std::string::npos);
        edit(4)->SetValue(-5);
        QCOMPARE(int(slot(0)[4]), 5);
        QCOMPARE(int(slot(0)[6]), 0);
        QVERIFY(printed(slot(0)).find("    Edit 2&4  : Pitch  -5 ( 5:dn) \n") != std::string::npos);

        // Dragging the slider from -5 across zero: 304 pixels for 48 steps.
        auto* win = form<TPitchWin>(EditorUnit::Pitch);
        // The press only sets the start, here -5 at x = 100. All the moves below are measured from
        // that point, so going back from +3 to x = 80 gives -5 - 3 = -8.
        QTest::mousePress(win->PitchPaint, Qt::LeftButton, {}, QPoint(100, 7));
        QCOMPARE(overrideShape(), Qt::SizeHorCursor);
        QTest::mouseMove(win->PitchPaint, QPoint(132, 7)); // 32 * 48 / 304 = 5: 0
        QCOMPARE(edit(4)->Value(), 0);
        QCOMPARE(int(slot(0)[6]), 1);
        QTest::mouseMove(win->PitchPaint, QPoint(152, 7)); // 52 * 48 / 304 = 8: +3
        QCOMPARE(edit(4)->Value(), 3);
        QCOMPARE(int(slot(0)[4]), 3);
        QCOMPARE(int(slot(0)[6]), 1);
        QTest::mouseMove(win->PitchPaint, QPoint(80, 7)); // -20 * 48 / 304 = -3: -8
        QCOMPARE(edit(4)->Value(), -8);
        QCOMPARE(int(slot(0)[4]), 8);
        QCOMPARE(int(slot(0)[6]), 0);
        // 1900 pixels would be 300 steps. The value stops at the end of the range, and leaving the
        // box sideways does not break off the drag.
        QTest::mouseMove(win->PitchPaint, QPoint(2000, 7)); // far right: +24
        QCOMPARE(int(slot(0)[4]), 24);
        QCOMPARE(int(slot(0)[6]), 1);
        QTest::mouseRelease(win->PitchPaint, Qt::LeftButton, {}, QPoint(2000, 7));
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
    }

    void pitchDirectionZeroWithSizeZero() {
        unmark();
        // Size 0 with direction down is a pair the field itself does not write, as it stores zero
        // as up. Showing such a patch must not tidy it, or merely looking at it would mark the
        // project as changed.
        show(3, fx(PITCH, 4, 0, 10, 0));
        QCOMPARE(edit(4)->Value(), 0);
        QCOMPARE(int(slot(3)[6]), 0); // shown as 0, kept as it came
        QVERIFY(!project().Changed);
        // The field already shows 0, so it goes by way of 2 to make the second call a real edit.
        // Only then is the direction rewritten as up.
        edit(4)->SetValue(2);
        edit(4)->SetValue(0);
        QCOMPARE(int(slot(3)[4]), 0);
        QCOMPARE(int(slot(3)[6]), 1);
        // A size above 24 is stored as 24, its direction kept.
        show(4, fx(PITCH, 4, 40, 10, 0));
        QCOMPARE(edit(4)->Value(), -24);
        QCOMPARE(int(slot(4)[4]), 24);
        QCOMPARE(int(slot(4)[6]), 0);
        // Unlike the zero above, the size out of range is corrected in the slot on showing, and
        // that counts as a change.
        QVERIFY(project().Changed);
    }

    void fineAndToneDrags() {
        pick(PITCH);
        auto* win = form<TPitchWin>(EditorUnit::Pitch);
        // Fine: 20 steps across 141 pixels, from byte 10.
        QTest::mousePress(win->FinePaint, Qt::LeftButton, {}, QPoint(70, 20));
        QTest::mouseMove(win->FinePaint, QPoint(35, 20)); // -35 * 20 / 141 = -4
        QCOMPARE(edit(5)->Value(), -4);
        QCOMPARE(int(slot(0)[5]), 6);
        QTest::mouseMove(win->FinePaint, QPoint(35, 60)); // below: back to the start
        QCOMPARE(edit(5)->Value(), 0);
        QTest::mouseRelease(win->FinePaint, Qt::LeftButton, {}, QPoint(35, 60));
        // Tone: 11 steps across W - 20 = 121 pixels, from byte 10 down.
        QTest::mousePress(win->TonePaint, Qt::LeftButton, {}, QPoint(120, 20));
        QTest::mouseMove(win->TonePaint, QPoint(65, 20)); // -55 * 11 / 121 = -5
        QCOMPARE(edit(3)->Value(), 6);
        QCOMPARE(int(slot(0)[3]), 5);
        QTest::mouseRelease(win->TonePaint, Qt::LeftButton, {}, QPoint(65, 20));
    }

    void flangerManualDragStartsFromTheManualValue() {
        pick(FLANGER);
        // Manual starts at 6, so a drag that wrongly began from the depth would land far from the
        // expected 16.
        edit(4)->SetValue(25); // a depth far from the manual value
        auto* win = form<TFlgWin>(EditorUnit::Flg);
        QCOMPARE(edit(6)->Value(), 6);
        QTest::mousePress(win->ManuPaint, Qt::LeftButton, {}, QPoint(11, 10));
        QCOMPARE(overrideShape(), Qt::SizeVerCursor);
        QTest::mouseMove(win->ManuPaint, QPoint(11, 26)); // 16 down: 16 * 30 / 48 = +10
        QCOMPARE(edit(6)->Value(), 16);
        QCOMPARE(int(slot(0)[6]), 15);
        QCOMPARE(edit(4)->Value(), 25);
        // 50 pixels up is -31 steps, held at the lowest value. Above or below the box the drag
        // still follows; only leaving it sideways restores the start.
        QTest::mouseMove(win->ManuPaint, QPoint(11, -40)); // up past the box: clamped at 1
        QCOMPARE(edit(6)->Value(), 1);
        QTest::mouseMove(win->ManuPaint, QPoint(40, 26)); // beside it: back to the start
        QCOMPARE(edit(6)->Value(), 6);
        QTest::mouseRelease(win->ManuPaint, Qt::LeftButton, {}, QPoint(40, 26));

        // The bar moves down as manual rises: at 29 it sits on the bottom.
        edit(6)->SetValue(30);
        const QImage img = win->ManuPaint->grab().toImage();
        // Gives the topmost row of the middle column that has exactly the bar's colour. The -1 for
        // no bar at all fails the check below, so a missing bar cannot pass as one at the bottom.
        const auto amberRow = [&img] {
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(img.width() / 2, y) == QColor(239, 183, 0)) return y;
            return -1;
        };
        QVERIFY(amberRow() >= img.height() - 5);
        edit(6)->SetValue(1);
        const QImage top = win->ManuPaint->grab().toImage();
        QVERIFY(top.pixelColor(top.width() / 2, 2) == QColor(239, 183, 0));
    }

    // One drag sets two values: down raises the depth, left raises the rate. The cursor's diagonal
    // shows the direction in which both change together.
    void flangerPictureDragsBothWaysWithItsDiagonal() {
        pick(FLANGER); // depth 12, rate byte 8
        auto* win = form<TFlgWin>(EditorUnit::Flg);
        QTest::mousePress(win->FlaPaint, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(overrideShape(), Qt::SizeFDiagCursor);
        // Depth is shown as stored, 12 + 15 = 27. Rate is shown one above its byte: 56 * 49 / 277
        // = 9, so 9 becomes 18.
        QTest::mouseMove(win->FlaPaint, QPoint(144, 22)); // 12 down: +15 depth; 56 left: +9 rate
        QCOMPARE(edit(4)->Value(), 27);
        QCOMPARE(edit(5)->Value(), 18);
        QTest::mouseMove(win->FlaPaint, QPoint(-10, 22)); // outside in x only: still dragging
        QCOMPARE(edit(5)->Value(), 46); // 210 * 49 / 277 = 37
        // The start values return only when the pointer is outside in both directions, unlike on
        // the narrow sliders, where leaving across their length is enough.
        QTest::mouseMove(win->FlaPaint, QPoint(-10, 60)); // outside in both: the start values
        QCOMPARE(edit(4)->Value(), 12);
        QCOMPARE(edit(5)->Value(), 9);
        QTest::mouseRelease(win->FlaPaint, Qt::LeftButton, {}, QPoint(-10, 60));
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
    }

    // Here moving down lowers the depth, the reverse of the flanger's picture, hence the other
    // diagonal. Left still raises the rate.
    void chorusAndPhaserBandsDragWithTheOtherDiagonal() {
        pick(PHASER); // depth 29, rate byte 4
        auto* win = form<TPhaWin>(EditorUnit::Pha);
        QTest::mousePress(win->PhaPaint, Qt::LeftButton, {}, QPoint(150, 24));
        QCOMPARE(overrideShape(), Qt::SizeBDiagCursor);
        QTest::mouseMove(win->PhaPaint, QPoint(90, 36)); // 12 down: -14 depth; 60 left: +9 rate
        QCOMPARE(int(slot(0)[4]), 15);
        QCOMPARE(int(slot(0)[5]), 13);
        QCOMPARE(edit(4)->Value(), 16);
        QCOMPARE(edit(5)->Value(), 14);
        QTest::mouseRelease(win->PhaPaint, Qt::LeftButton, {}, QPoint(90, 36));

        pick(CHORUS);
        auto* cho = form<TChoWin>(EditorUnit::Cho);
        // The rate is already 0 and the drag is straight down, so the check of byte 5 shows that
        // the depth alone moves.
        QTest::mousePress(cho->DpPaint, Qt::LeftButton, {}, QPoint(70, 40));
        QTest::mouseMove(cho->DpPaint, QPoint(70, 52)); // 12 down: 12 * 29 / 24 = -14
        QCOMPARE(int(slot(0)[4]), 15);
        QCOMPARE(int(slot(0)[5]), 0);
        QTest::mouseRelease(cho->DpPaint, Qt::LeftButton, {}, QPoint(70, 52));
        // Pre-delay has no graph: changing it repaints nothing but still stores.
        edit(6)->SetValue(30);
        // Shown values from 1 to 30 are stored as 0 to 29.
        QCOMPARE(int(slot(0)[6]), 29);
    }

    // The clip is shown as stored, starting at 3. The drag is followed from x = -22 to x = 43, the
    // box's 22 pixels and as many on each side; one pixel further on either side gives 3 back, and
    // coming back in resumes from the same press.
    void trmPanClipDragFollowsUpToOneBoxWidthBeside() {
        pick(TRMPAN); // clip 3
        auto* win = form<TTrmWin>(EditorUnit::Trm);
        TNewPaintBox* clip = win->ClipPaint; // 22 x 48
        QTest::mousePress(clip, Qt::LeftButton, {}, QPoint(11, 40));
        QTest::mouseMove(clip, QPoint(11, 16)); // 24 up: 24 * 10 / 48 = +5
        QCOMPARE(edit(6)->Value(), 8);
        QTest::mouseMove(clip, QPoint(-22, 16)); // one box width to the left: still following
        QCOMPARE(edit(6)->Value(), 8);
        // 34 pixels up: 34 * 10 / 48 = 7, so 3 + 7 = 10, the top of the range. The pointer stays
        // at the very edge to show that it does not end the drag.
        QTest::mouseMove(clip, QPoint(-22, 6)); // and it goes on following
        QCOMPARE(edit(6)->Value(), 10);
        QTest::mouseMove(clip, QPoint(-23, 6)); // further: the start value
        QCOMPARE(edit(6)->Value(), 3);
        QTest::mouseMove(clip, QPoint(43, 16)); // up to 2W - 1 on the right
        QCOMPARE(edit(6)->Value(), 8);
        QTest::mouseMove(clip, QPoint(44, 16));
        QCOMPARE(edit(6)->Value(), 3);
        QTest::mouseMove(clip, QPoint(11, 500)); // far below, in the slider's column: clamped at 0
        QCOMPARE(edit(6)->Value(), 0);
        QTest::mouseRelease(clip, Qt::LeftButton, {}, QPoint(11, 500));
        QCOMPARE(int(slot(0)[6]), 0);
    }

    void trmPanWidthHandAndDepth() {
        pick(TRMPAN); // width byte 8, depth 0, rate 10
        auto* win = form<TTrmWin>(EditorUnit::Trm);
        QTest::mousePress(win->WidthPaint, Qt::LeftButton, {}, QPoint(80, 5));
        // The byte goes from 8 to 4, shown as 5. The picture check below uses the byte, not the
        // shown value.
        QTest::mouseMove(win->WidthPaint, QPoint(35, 5)); // -45 * 10 / 91 = -4
        QCOMPARE(edit(3)->Value(), 5);
        QCOMPARE(int(slot(0)[3]), 4);
        QTest::mouseRelease(win->WidthPaint, Qt::LeftButton, {}, QPoint(35, 5));
        // The hand is drawn at 4 * 8 = 32 without its key colour.
        const QImage hand = win->WidthPaint->grab().toImage();
        // Without this flag a hand that was not drawn at all would pass, since the loop only
        // checks the white pixels it finds.
        bool white = false;
        for (int y = 0; y < hand.height(); ++y)
            for (int x = 0; x < hand.width(); ++x) {
                const QColor c = hand.pixelColor(x, y);
                QVERIFY2(c != QColor(255, 0, 255), "the key colour shows");
                if (c == QColor(Qt::white)) {
                    white = true;
                    // The hand's white has to lie in the eleven columns from 32 to 42, which ties
                    // its place to the stored byte 4.
                    QVERIFY(x >= 32 && x < 43);
                }
            }
        QVERIFY(white);
        QTest::mousePress(win->DpPaint, Qt::LeftButton, {}, QPoint(100, 30));
        QCOMPARE(overrideShape(), Qt::SizeBDiagCursor);
        // The depth byte goes from 0 to 6, shown as 7. The pointer keeps its x, so the rate stays
        // at 11.
        QTest::mouseMove(win->DpPaint, QPoint(100, 14)); // 16 up: 16 * 9 / 24 = +6
        QCOMPARE(edit(4)->Value(), 7);
        QCOMPARE(edit(5)->Value(), 11);
        QTest::mouseRelease(win->DpPaint, Qt::LeftButton, {}, QPoint(100, 14));
    }

    // A slider that jumped to the pressed position would change the value without a move. The
    // whole patch is compared, so a slip in another byte shows too.
    void pressAndReleaseOnTheReverbTimeChangeNothing() {
        for (int type : {CHOREV, FLGREV}) {
            pick(type);
            unmark();
            const PatchData before = slot(0);
            // The two types have different form classes, so each branch casts to its own.
            TNewPaintBox* rt = type == CHOREV ? form<TChoRevWin>(EditorUnit::ChoRev)->RtPaint
                                              : form<TFlaRevWin>(EditorUnit::FlaRev)->RtPaint;
            QTest::mousePress(rt, Qt::LeftButton, {}, QPoint(70, 20));
            QTest::mouseRelease(rt, Qt::LeftButton, {}, QPoint(70, 20));
            QCOMPARE(edit(4)->Value(), 15);
            QCOMPARE(slot(0), before);
            QVERIFY(!project().Changed);
            // A real move does change it: 30 steps across 141 pixels.
            QTest::mousePress(rt, Qt::LeftButton, {}, QPoint(70, 20));
            // From 15 to 25 as shown, stored as 24. This proves that the press above did reach the
            // slider.
            QTest::mouseMove(rt, QPoint(117, 20)); // 47 * 30 / 141 = +10
            QTest::mouseRelease(rt, Qt::LeftButton, {}, QPoint(117, 20));
            QCOMPARE(edit(4)->Value(), 25);
            QCOMPARE(int(slot(0)[4]), 24);
        }
    }

    void mixSlidersDragTheirBytes() {
        pick(CHOREV);
        auto* win = form<TChoRevWin>(EditorUnit::ChoRev);
        QTest::mousePress(win->CMix, Qt::LeftButton, {}, QPoint(100, 9));
        // Byte 6 is shown as stored: 70 + 21 = 91.
        QTest::mouseMove(win->CMix, QPoint(130, 9)); // 30 * 99 / 141 = +21
        QCOMPARE(edit(6)->Value(), 91);
        QTest::mouseMove(win->CMix, QPoint(130, 30)); // below: back
        QCOMPARE(edit(6)->Value(), 70);
        QTest::mouseRelease(win->CMix, Qt::LeftButton, {}, QPoint(130, 30));
        QTest::mousePress(win->Mix, Qt::LeftButton, {}, QPoint(100, 9));
        // 56 * 10 / 141 is 3.97, cut to 3: shown 8 becomes 5, and the byte 4.
        QTest::mouseMove(win->Mix, QPoint(44, 9)); // -56 * 10 / 141 = -3
        QCOMPARE(edit(3)->Value(), 5);
        QCOMPARE(int(slot(0)[3]), 4);
        QTest::mouseRelease(win->Mix, Qt::LeftButton, {}, QPoint(44, 9));
        // The depth band is dragged vertically.
        QTest::mousePress(win->DpPaint, Qt::LeftButton, {}, QPoint(70, 30));
        QCOMPARE(overrideShape(), Qt::SizeVerCursor);
        // 9 + 24 would be 33, so the byte stops at its top value, 29.
        QTest::mouseMove(win->DpPaint, QPoint(70, 10)); // 20 up: 20 * 29 / 24 = +24
        QCOMPARE(int(slot(0)[5]), 29);
        QTest::mouseRelease(win->DpPaint, Qt::LeftButton, {}, QPoint(70, 10));
    }

    // Both types share one form, and only the title tells them apart. Changing from one to the
    // other has to carry all four parameters over in both directions.
    void flgRevAndFlgSlashRevKeepAllFour() {
        pick(FLGREV);
        // All four are moved off the FLGREV defaults, so a switch that brought those back would be
        // seen.
        edit(3)->SetValue(2);
        edit(4)->SetValue(29);
        edit(5)->SetValue(44);
        edit(6)->SetValue(7);
        auto* win = form<TFlaRevWin>(EditorUnit::FlaRev);
        QCOMPARE(win->GetPanel()->findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(), QStringLiteral("FLG+REV"));
        clickRow(main().TypeSel, FLGSLREV, 8);
        QCOMPARE(main().EditorPanel, win->GetPanel());
        QCOMPARE(win->GetPanel()->findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(), QStringLiteral("FLG/REV"));
        for (auto [byte, value] : {std::pair{3, 2}, {4, 29}, {5, 44}, {6, 7}}) QCOMPARE(edit(byte)->Value(), value);
        QCOMPARE(int(slot(0).type()), int(FLGSLREV));
        QCOMPARE(int(slot(0)[5]), 43);
        clickRow(main().TypeSel, FLGREV, 8);
        for (auto [byte, value] : {std::pair{3, 2}, {4, 29}, {5, 44}, {6, 7}}) QCOMPARE(edit(byte)->Value(), value);
        // The flanger's rate: dragging left quickens it.
        QTest::mousePress(win->FrtPaint, Qt::LeftButton, {}, QPoint(100, 20));
        // The shown rate falls from 44 to 34.
        QTest::mouseMove(win->FrtPaint, QPoint(130, 20)); // 30 right: 30 * 49 / 141 = -10
        QCOMPARE(edit(5)->Value(), 34);
        QTest::mouseRelease(win->FrtPaint, Qt::LeftButton, {}, QPoint(130, 20));
    }

    void phaserStageBeyondTheListSelectsNoStage() {
        unmark();
        // Stage byte 14 lies past the list, which ends at 10. The combo selects nothing rather
        // than the nearest entry, as storing that would alter the patch.
        show(5, fx(PHASER, 14, 3, 3, 3));
        auto* stage = static_cast<TListCombo*>(shown()->control(3));
        QCOMPARE(stage->currentIndex(), -1);
        QCOMPARE(stage->currentText(), QString());
        QCOMPARE(int(slot(5)[3]), 14); // kept as it is
        QVERIFY(!project().Changed);
        // Printed with the last stage's text and its own number.
        QVERIFY(printed(slot(5)).find("Stage  16(Invert) (15)") != std::string::npos);
        // In a Qt combo box setCurrentIndex does not send activated, the signal of a choice by the
        // user, so the test sends it itself. The printed number is the byte plus one: 2 is printed
        // as 3.
        stage->setCurrentIndex(2);
        Q_EMIT stage->activated(2);
        QCOMPARE(int(slot(5)[3]), 2);
        QVERIFY(printed(slot(5)).find("Stage   8(Normal) ( 3)") != std::string::npos);
    }

    // The patches hold the lowest and highest bytes of the types, where an offset of one or a
    // limit set too tight would alter them. PITCH with size and direction both 0 is among them.
    void steppingThroughInRangePatchesChangesNothing() {
        const PatchData patches[] = {
            fx(PITCH, 10, 24, 20, 1),  fx(PITCH, 0, 0, 0, 0),     fx(PITCH, 5, 13, 7, 0),  fx(CHORUS, 10, 29, 49, 29),
            fx(CHORUS, 0, 0, 0, 0),    fx(FLANGER, 10, 30, 49, 29), fx(FLANGER, 0, 0, 0, 0), fx(PHASER, 10, 29, 49, 30),
            fx(PHASER, 0, 0, 0, 0),    fx(TRMPAN, 10, 9, 49, 10), fx(TRMPAN, 0, 0, 0, 0),  fx(CHOREV, 10, 29, 29, 99),
            fx(CHOREV, 0, 0, 0, 0),    fx(FLGREV, 10, 29, 49, 30), fx(FLGSLREV, 0, 0, 0, 0), fx(FLGSLREV, 3, 7, 22, 15),
        };
        for (std::size_t i = 0; i < std::size(patches); ++i) slot(static_cast<int>(i)) = patches[i];
        unmark();
        // The second round goes from the last patch back to the first and shows again what the
        // first round may have disturbed.
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < std::size(patches); ++i) {
                main().ShowPatch(static_cast<int>(i));
                QCOMPARE(main().EditBuffer, patches[i]);
            }
        // The slots are checked apart from the edit buffer, because a value written back to the
        // wrong slot would leave the buffer looking right.
        for (std::size_t i = 0; i < std::size(patches); ++i) QCOMPARE(slot(static_cast<int>(i)), patches[i]);
        QVERIFY(!project().Changed);
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
    }

    void rightButtonChangesNothing() {
        pick(TRMPAN);
        unmark();
        auto* win = form<TTrmWin>(EditorUnit::Trm);
        QTest::mousePress(win->ClipPaint, Qt::RightButton, {}, QPoint(11, 40));
        // With the left button these 40 pixels up would add 40 * 10 / 48 = 8 and take the clip
        // from 3 to its top, 10, so an unchanged 3 means that the press was ignored.
        QTest::mouseMove(win->ClipPaint, QPoint(11, 0));
        QTest::mouseRelease(win->ClipPaint, Qt::RightButton, {}, QPoint(11, 0));
        QCOMPARE(edit(6)->Value(), 3);
        QCOMPARE(overrideShape(), Qt::ArrowCursor);
        QVERIFY(!project().Changed);
    }
};

QTEST_MAIN(FxEditorTest)
#include "fx_editor_test.moc"
