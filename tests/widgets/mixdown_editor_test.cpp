// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MIXDOWN bank's editors in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorPrint.h"
#include "effects/EditorSet.h"
#include "effects/mixdown/FinWin.h"
#include "effects/mixdown/MixdownModeWin.h"
#include "effects/mixdown/MixdownReverbWin.h"
#include "library/PatchWin.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace klv;

namespace {

// The exact colour the graph tests look for in grabbed pixels. pixelColor is compared for
// equality, so a blended edge would not match. The tests therefore probe points inside the drawn
// shape.
const QColor kAmber(239, 183, 0);

} // namespace

// Each test builds a whole main window, sends mouse and key events to its editors, and checks the
// result in the project entry, in the window's EditBuffer and in the controls. A test calls
// start() first, then usually showMixdown(), which fills one entry and selects it. Expected
// numbers rest on two habits of the editors: integer division when pixels become steps, and drags
// counted from the value at the press.
class MixdownEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before main_, so that it is also destroyed after it: members go in reverse order,
    // and the window must not outlive the prompter made for it.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    Project& project() { return main().ActivePatchWindow->project(); }
    // A reference into the live project, not a copy. Writing through it is a plain assignment, so
    // showMixdown() has to call ShowPatch afterwards to bring the bytes into an editor.
    PatchData& slot(int i) { return project().Entries[static_cast<std::size_t>(i)].Data; }
    // The cast is unchecked: Form must be the class registered for `unit`, or using the result is
    // undefined behaviour.
    template <class Form> Form* form(EditorUnit unit) { return static_cast<Form*>(main().Editors.form(unit)); }

    // The editor forms have to exist before a patch or type is picked, and the window has to be
    // exposed before events and grabs mean anything, hence this order and the wait.
    void start() {
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    // Puts a MIXDOWN patch of `type` into `index` and selects it, as a click on its row does.
    void showMixdown(int index, int type, std::array<int, 4> bytes) {
        PatchData& p = slot(index);
        p.setBank(5);
        p.setType(static_cast<std::uint8_t>(type));
        p.setMix(99);
        // The four parameters fill patch bytes 3 to 6, and numEdit() and control() take the same
        // byte numbers: with {5, 10, 14, 13}, numEdit(3) belongs to the 5 and numEdit(6) to the
        // 13.
        for (int i = 0; i < 4; ++i) p[static_cast<std::size_t>(3 + i)] = static_cast<std::uint8_t>(bytes[std::size_t(i)]);
        // Cleared after the direct writes but before the patch is shown, so that a flag found set
        // later comes from the loading or from an edit, not from this setup.
        project().Changed = false;
        main().ShowPatch(index);
    }

    // One press, one move and one release. The move alone carries the change, as the release
    // repeats its position.
    void drag(TNewPaintBox* box, QPoint from, QPoint to) {
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    }

private Q_SLOTS:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

    // Runs after a failed test too. The Changed flags are cleared so that closing finds no unsaved
    // work to ask about, and the window goes before the prompter.
    void cleanup() {
        if (main_) {
            for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
            main().close();
        }
        main_.reset();
        prompter_.reset();
    }

    void everyTypeShowsItsPanelWithItsDefaultsOnFirstPick() {
        start();
        struct Case {
            EditorUnit unit;
            const char* panel;
            std::array<int, 4> bytes;
        };
        // The order matters: the index is also the type number and the row clicked in TypeSel, so
        // FIN is type 0 and CABI is type 7.
        const Case cases[] = {
            {EditorUnit::Fin, "FinEdit", {0, 49, 48, 45}},   {EditorUnit::Pow, "PowEdit", {3, 4, 31, 10}},
            {EditorUnit::Wide, "WideEdit", {4, 7, 38, 8}},   {EditorUnit::Boost, "BoostEdit", {5, 6, 30, 6}},
            {EditorUnit::Vocal, "VocalEdit", {10, 9, 40, 7}}, {EditorUnit::Comp, "CompEdit", {3, 10, 14, 13}},
            {EditorUnit::Mic, "MicEdit", {6, 12, 13, 11}},   {EditorUnit::Cabi, "CabiEdit", {8, 8, 17, 15}},
        };
        // Bank 5 is the sixth of seven equal rows. The 2 added pixels keep the click inside the
        // row when the division rounds down.
        QTest::mouseClick(main().BankSel, Qt::LeftButton, {}, QPoint(10, 5 * main().BankSel->height() / 7 + 2));
        for (int t = 0; t < 8; ++t) {
            const Case& c = cases[t];
            QTest::mouseClick(main().TypeSel, Qt::LeftButton, {}, QPoint(10, t * main().TypeSel->height() / 8 + 2));
            TEditorForm* f = main().Editors.form(c.unit);
            QVERIFY(f);
            QCOMPARE(main().EditorPanel, f->GetPanel());
            QCOMPARE(f->GetPanel()->objectName(), QString::fromLatin1(c.panel));
            QCOMPARE(int(main().EditBuffer.mix()), 99);
            for (int i = 0; i < 4; ++i) QCOMPARE(int(main().EditBuffer[std::size_t(3 + i)]), c.bytes[std::size_t(i)]);
            // A first pick stores the defaults in the selected entry as well, not only in the edit
            // buffer.
            QCOMPARE(slot(0), main().EditBuffer);
        }
    }

    void steppingThroughInRangePatchesChangesNothing() {
        start();
        // Row i gets type i % 8, so each type comes twice. For the two-mode types the pair covers
        // both modes: type 5 has byte 3 at 0 and then 8, type 6 at 9 and 3, type 7 at 2 and 7.
        const std::array<std::array<int, 4>, 16> patches = {{
            {0, 0, 50, 1},   {10, 29, 0, 15}, {0, 0, 0, 0},     {10, 29, 99, 15}, {5, 6, 30, 6},   {0, 0, 24, 0},
            {9, 15, 0, 12},  {2, 14, 1, 14},  {5, 10, 14, 13},  {6, 0, 0, 15},    {0, 15, 24, 0},  {10, 12, 13, 11},
            {0, 8, 17, 15},  {8, 15, 0, 24},  {3, 3, 12, 12},   {7, 1, 2, 3},
        }};
        for (std::size_t i = 0; i < patches.size(); ++i) {
            PatchData& p = slot(int(i));
            p.setBank(5);
            p.setType(static_cast<std::uint8_t>(i % 8));
            p.setMix(static_cast<std::uint8_t>(i * 6));
            for (int k = 0; k < 4; ++k) p[std::size_t(3 + k)] = static_cast<std::uint8_t>(patches[i][std::size_t(k)]);
        }
        // Taken before anything is shown, so an editor that rewrites a byte while loading is
        // caught even if it leaves Changed alone.
        const Project before = project();
        project().Changed = false;
        // Forwards, then backwards, so that every editor also meets a mode other than its last one.
        for (int i = 0; i < 16; ++i) main().ShowPatch(i);
        for (int i = 15; i >= 0; --i) main().ShowPatch(i);
        QVERIFY(!project().Changed);
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
        for (std::size_t i = 0; i < patches.size(); ++i) QCOMPARE(project().Entries[i].Data, before.Entries[i].Data);
    }

    void finalCharacterHelpFollowsTheOpenList() {
        start();
        showMixdown(0, 0, {2, 49, 48, 45});
        auto* fin = form<TFinWin>(EditorUnit::Fin);
        auto* combo = static_cast<TListCombo*>(fin->control(3));
        QCOMPARE(combo->count(), 11);
        // The list counts from 1 and the byte from 0: byte 2 is entry 3, and the 11 entries stand
        // for bytes 0 to 10.
        QCOMPARE(combo->currentText(), QStringLiteral(" 3.Pushy Pop"));
        QCOMPARE(combo->statusTip(), QStringLiteral("Clarifies pop mixes with synth"));
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("Pushes guitar oriented rock in your face"));
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("Enhances lossy compressed sound"));
        QCOMPARE(combo->statusTip(), QStringLiteral("Enhances lossy compressed sound")); // the item drawn last
        QCOMPARE(slot(0)[3], 2); // only looking
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_VERIFY(!combo->view()->isVisible());
        // Two steps down from 2. Return is what stores the choice; until then only the help text
        // has moved.
        QCOMPARE(slot(0)[3], 4);
        QCOMPARE(combo->statusTip(), QStringLiteral("Enhances lossy compressed sound"));
        QVERIFY(project().Changed);

        main().JapaneseUI = true;
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        // One up from 4 is item 3, whose English help was checked above, so the language is looked
        // up as the highlight moves and not when the window is built.
        QTest::keyClick(combo->view(), Qt::Key_Up);
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("頬を削ぎ落としたロックサウンドにします。"));
        combo->hidePopup();
    }

    void finalBandDragMovesTheBandUnderThePress() {
        start();
        showMixdown(0, 0, {0, 40, 40, 40}); // Drum Punch: crossovers at 104 and 192
        auto* fin = form<TFinWin>(EditorUnit::Fin);
        TNewPaintBox* g = fin->FinPaint;
        // x = 50 lies left of the first crossover, so this stroke moves the low band, byte 4. The
        // later ones at 150 and 250 move bytes 5 and 6.
        QTest::mousePress(g, Qt::LeftButton, {}, QPoint(50, 30));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
        QTest::mouseMove(g, QPoint(50, 20)); // 10 up: 10 * 50 / 49 = +10
        QCOMPARE(fin->numEdit(4)->Value(), 50);
        QTest::mouseMove(g, QPoint(-5, 20)); // off to the side: back to the start
        QCOMPARE(int(slot(0)[4]), 40);
        QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(-5, 20));
        // Null means that the cursor set by the press has been taken off again, even though the
        // stroke ended outside the box.
        QVERIFY(!QGuiApplication::overrideCursor());
        drag(g, QPoint(150, 10), QPoint(150, 40)); // mid band, 30 down: -30
        drag(g, QPoint(250, 10), QPoint(250, 0));  // high band, 10 up
        QCOMPARE(int(slot(0)[4]), 40);
        QCOMPARE(int(slot(0)[5]), 10);
        QCOMPARE(int(slot(0)[6]), 50);
        // The graph shows the mid band's plateau at y(10) = 29 * 10 / 50 + 20 = 25 above the bottom.
        const QImage img = g->grab().toImage();
        // Integer division makes 29 * 10 / 50 equal 5, and 5 + 20 = 25 rows up from row 49 is row
        // 24.
        QCOMPARE(img.pixelColor(150, 49 - 25), kAmber);
    }

    // Byte 3 holds mode and amount together: 0 to 5 are Compressor amounts 1 to 6, and 6 to 10 are
    // Limiter amounts 1 to 5. Switching mode must keep the amount, so the byte has to change:
    // amount 5 is byte 10 as Limiter and byte 4 as Compressor.
    void compLimModeSwitchingKeepsTheAmountAndRecomputesByteThree() {
        start();
        showMixdown(0, 5, {5, 10, 14, 13});
        auto* comp = form<TCompWin>(EditorUnit::Comp);
        auto* compRadio = comp->GetPanel()->findChild<QRadioButton*>(QStringLiteral("CompRadio"));
        auto* limRadio = comp->GetPanel()->findChild<QRadioButton*>(QStringLiteral("LimRadio"));
        TNumEdit* rel = comp->numEdit(3);
        QVERIFY(compRadio && limRadio && rel);
        QCOMPARE(rel->objectName(), QStringLiteral("RelEdit"));
        QVERIFY(compRadio->isChecked());
        QCOMPARE(rel->Value(), 6);
        QCOMPARE(rel->Max(), 6);
        QVERIFY(!project().Changed);

        // Clicked near the left edge at mid height, where the button's indicator sits, since the
        // widget may be wider than its clickable part.
        QTest::mouseClick(limRadio, Qt::LeftButton, {}, QPoint(5, limRadio->height() / 2));
        QVERIFY(limRadio->isChecked());
        QCOMPARE(rel->Max(), 5);
        QCOMPARE(rel->Value(), 5); // release 6 switched to Limiter is clamped to 5
        QCOMPARE(int(slot(0)[3]), 10);
        QCOMPARE(int(main().EditBuffer[3]), 10);
        QVERIFY(project().Changed);

        QTest::mouseClick(compRadio, Qt::LeftButton, {}, QPoint(5, compRadio->height() / 2));
        QCOMPARE(rel->Value(), 5); // the amount stays as shown
        QCOMPARE(int(slot(0)[3]), 4);
        rel->SetValue(2);
        QCOMPARE(int(slot(0)[3]), 1);

        showMixdown(1, 5, {6, 10, 14, 13});
        QVERIFY(limRadio->isChecked());
        QCOMPARE(rel->Value(), 1);
    }

    void loadingAnotherModeThanTheRadioShowsLeavesByteThree() {
        start();
        struct Case {
            int type;
            EditorUnit unit;
            const char* first;
            const char* second;
        };
        for (const Case c : {Case{5, EditorUnit::Comp, "CompRadio", "LimRadio"},
                             Case{6, EditorUnit::Mic, "VoRadio", "InRadio"},
                             Case{7, EditorUnit::Cabi, "CoRadio", "StRadio"}}) {
            TEditorForm* f = main().Editors.form(c.unit);
            auto* first = f->GetPanel()->findChild<QRadioButton*>(QString::fromLatin1(c.first));
            auto* second = f->GetPanel()->findChild<QRadioButton*>(QString::fromLatin1(c.second));
            // First mode at its top amount, then the second mode at every amount, then back.
            for (const int byte : {5, 10, 6, 0, 9, 3}) {
                // Steps such as 5 to 10 or 6 to 0 make the loading flip the radio buttons. That
                // flip must not act like a user's click, which recomputes byte 3 from the amount
                // shown and would mark the project changed.
                showMixdown(0, c.type, {byte, 7, 12, 12});
                QCOMPARE(int(slot(0)[3]), byte);
                QCOMPARE(int(main().EditBuffer[3]), byte);
                QCOMPARE(first->isChecked(), byte < 6);
                QCOMPARE(second->isChecked(), byte >= 6);
                // Both modes count from 1: byte 5 shows 6 and byte 0 shows 1 in the first, byte 6
                // shows 1 and byte 10 shows 5 in the second.
                QCOMPARE(f->numEdit(3)->Value(), byte < 6 ? byte + 1 : byte - 5);
                QVERIFY(!project().Changed);
            }
        }
    }

    void printedEditOneLineFollowsThePrintedPatchNotTheEditor() {
        start();
        showMixdown(0, 5, {8, 7, 12, 12}); // the editor shows Limiter
        // A copy, so changing its mode byte reaches neither the project nor the editor, which goes
        // on showing the other mode.
        PatchData other = slot(0);
        other[3] = 2; // a compressor patch elsewhere in the project
        std::ostringstream out;
        printParameters(out, other);
        QVERIFY(out.str().rfind("    Edit 1  : Compressor  Release  3 ( 3)\n", 0) == 0);
        showMixdown(1, 6, {1, 7, 12, 12}); // MIC SIM showing Vocal
        other = slot(1);
        other[3] = 7;
        out.str({});
        printParameters(out, other);
        // Byte 7 prints as amount 7 - 5 = 2 of the second mode, with 7 + 1 = 8 in the brackets.
        // rfind from position 0 tests that the text starts this way.
        QVERIFY(out.str().rfind("    Edit 1  : Inst.  Enhance  2 ( 8)\n", 0) == 0);
    }

    void modeByteAboveTenLoadsAsTheLastAmountOfTheSecondMode() {
        start();
        showMixdown(0, 6, {200, 7, 12, 12});
        auto* mic = form<TMicWin>(EditorUnit::Mic);
        QVERIFY(mic->GetPanel()->findChild<QRadioButton*>(QStringLiteral("InRadio"))->isChecked());
        QCOMPARE(mic->numEdit(3)->Value(), 5);
        // Unlike an in-range byte, 200 is corrected on loading: 10 is written back to the entry,
        // and the project counts as changed.
        QCOMPARE(int(slot(0)[3]), 10);
        QVERIFY(project().Changed);
    }

    void powerBoostTimeTriangleDragsToBothEnds() {
        start();
        showMixdown(0, 1, {3, 4, 31, 10});
        auto* pow = form<TPowWin>(EditorUnit::Pow);
        TNewPaintBox* rt = pow->RtPaint;
        QTest::mousePress(rt, Qt::LeftButton, {}, QPoint(70, 24));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
        QTest::mouseMove(rt, QPoint(79, 24)); // 9 right, step 141 / 31 = 4: +2
        QCOMPARE(int(slot(0)[4]), 6);
        QCOMPARE(pow->numEdit(4)->Value(), 7);
        // 70 left is -17 steps from the 4 held at the press, clamped to 0. The next move again
        // counts from 4, not from this 0.
        QTest::mouseMove(rt, QPoint(0, 24)); // far left
        QCOMPARE(int(slot(0)[4]), 0);
        QCOMPARE(pow->numEdit(4)->Value(), 1);
        QTest::mouseMove(rt, QPoint(140, 24)); // far right: 70 / 4 = +17 from 4 is 21
        QCOMPARE(int(slot(0)[4]), 21);
        QTest::mouseRelease(rt, Qt::LeftButton, {}, QPoint(140, 24));
        // The box is too narrow for one stroke from the middle to cover the range. This one starts
        // at 21 and adds 140 / 4 = 35, clamped to 29.
        drag(rt, QPoint(0, 24), QPoint(140, 24)); // a second stroke reaches the end
        QCOMPARE(int(slot(0)[4]), 29);
        QCOMPARE(pow->numEdit(4)->Value(), 30);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The ramp reaches (29 + 1) * 141 / 30 = 141 along the bottom.
        const QImage img = rt->grab().toImage();
        // Column 130 tells the new drawing from the old: at 21 the ramp would end at 22 * 141 / 30
        // = 103.
        QCOMPARE(img.pixelColor(130, img.height() - 1), kAmber);
    }

    void mixSliderAndIntensityDrags() {
        start();
        showMixdown(0, 4, {10, 9, 40, 7}); // VOCAL PRS.
        auto* vocal = form<TVocalWin>(EditorUnit::Vocal);
        drag(vocal->MixPaint, QPoint(50, 10), QPoint(70, 10)); // 20 * 99 / 142 = +13
        QCOMPARE(int(slot(0)[5]), 53);
        QCOMPARE(vocal->numEdit(5)->Value(), 53);
        // Upward raises the value here: 7 + 5 = 12, which is the start of the next stroke.
        drag(vocal->IntPaint, QPoint(50, 30), QPoint(50, 14)); // 16 up: 16 * 15 / 48 = +5
        QCOMPARE(int(slot(0)[6]), 12);
        QTest::mousePress(vocal->IntPaint, Qt::LeftButton, {}, QPoint(50, 30));
        QTest::mouseMove(vocal->IntPaint, QPoint(50, 0));   // 30 up: +9, clamped to 15
        QCOMPARE(int(slot(0)[6]), 15);
        QTest::mouseMove(vocal->IntPaint, QPoint(200, 0)); // off to the side: the start
        QCOMPARE(int(slot(0)[6]), 12);
        // Leaving to the side only suspends the stroke. Back within the width it counts from the
        // press again: 170 down is far more than 12 steps, so it clamps to 0.
        QTest::mouseMove(vocal->IntPaint, QPoint(50, 200)); // below, but not to the side: counts
        QCOMPARE(int(slot(0)[6]), 0);
        QTest::mouseRelease(vocal->IntPaint, Qt::LeftButton, {}, QPoint(50, 200));

        showMixdown(1, 2, {4, 7, 38, 8}); // WIDE IMAGE drags sideways
        auto* wide = form<TWideWin>(EditorUnit::Wide);
        drag(wide->IntPaint, QPoint(50, 30), QPoint(100, 30)); // 50 * 15 / 141 = +5
        QCOMPARE(int(slot(1)[6]), 13);
    }

    void wideImageIntensityRevealsThePicture() {
        start();
        showMixdown(0, 2, {4, 7, 38, 0});
        auto* wide = form<TWideWin>(EditorUnit::Wide);
        TNewPaintBox* g = wide->IntPaint;
        const QRect r = g->geometry();
        // The box's geometry is used as panel coordinates, so this cuts out the part of the
        // background that lies behind it.
        const QImage picture = wide->panelBackground().toImage().copy(r);
        QCOMPARE(picture.size(), r.size());
        // Intensity 0: only panel columns 79..92 show.
        QImage img = g->grab().toImage();
        // Subtracting r.left() turns panel columns into the box's own. The columns just outside
        // the strip must be black, and one inside it must match the picture, on each row.
        for (int y = 0; y < img.height(); ++y) {
            QCOMPARE(img.pixelColor(79 - r.left() - 1, y), QColor(Qt::black));
            QCOMPARE(img.pixelColor(92 - r.left() + 1, y), QColor(Qt::black));
            QCOMPARE(img.pixel(85 - r.left(), y), picture.pixel(85 - r.left(), y));
        }
        // From 12 up the whole picture shows, so the four top values must give the same image.
        for (int v = 12; v <= 15; ++v) {
            wide->numEdit(6)->SetValue(v);
            QCOMPARE(int(slot(0)[6]), v);
            // QImage's comparison treats images of different formats as unequal, so the grab is
            // converted first.
            img = g->grab().toImage().convertToFormat(picture.format());
            QCOMPARE(img, picture);
        }
    }

    void thresholdPresenceAndEqDrags() {
        start();
        showMixdown(0, 5, {3, 10, 12, 12}); // COMP-LIM
        auto* comp = form<TCompWin>(EditorUnit::Comp);
        QCOMPARE(comp->LevelPaint->objectName(), QStringLiteral("ThPaint"));
        // Downward raises the threshold byte, the reverse of the intensity drag: 10 + 5 = 15,
        // shown as 16.
        drag(comp->LevelPaint, QPoint(50, 10), QPoint(50, 26)); // 16 down: 16 * 15 / 48 = +5
        QCOMPARE(int(slot(0)[4]), 15);
        QCOMPARE(comp->numEdit(4)->Value(), 16);
        drag(comp->EqPaint, QPoint(100, 30), QPoint(100, 18)); // right half, 12 up: 12 / 4 = +3 dB
        QCOMPARE(int(slot(0)[6]), 15);
        // Byte 12 stands for 0 dB, so 15 reads as +3.
        QCOMPARE(comp->numEdit(6)->text(), QStringLiteral(" +3"));
        drag(comp->EqPaint, QPoint(70, 30), QPoint(70, 45)); // x = W / 2: low shelf, 15 down: -3 dB
        QCOMPARE(int(slot(0)[5]), 9);

        showMixdown(1, 7, {8, 8, 17, 15}); // CABI SIM: presence on the right
        auto* cabi = form<TCabiWin>(EditorUnit::Cabi);
        QCOMPARE(cabi->LevelPaint->objectName(), QStringLiteral("PrePaint"));
        QCOMPARE(cabi->LevelPaint->geometry(), QRect(171, 85, 141, 45));
        QCOMPARE(cabi->EqPaint->geometry().left(), 17);
        // Presence is dragged sideways. -600 / 121 is cut towards zero to -4, not rounded to -5,
        // which takes 8 to 4, shown as 5.
        drag(cabi->LevelPaint, QPoint(60, 20), QPoint(20, 20)); // 40 left: -40 * 15 / 121 = -4
        QCOMPARE(int(slot(1)[4]), 4);
        QCOMPARE(cabi->numEdit(4)->objectName(), QStringLiteral("PreEdit"));
        QCOMPARE(cabi->numEdit(4)->Value(), 5);
    }
};

QTEST_MAIN(MixdownEditorTest)
#include "mixdown_editor_test.moc"
