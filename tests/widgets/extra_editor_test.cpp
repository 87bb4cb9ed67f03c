// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 5BAND PEQ and 31BAND GEQ editors in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "controls/ScrollPaint.h"
#include "effects/EditorSet.h"
#include "effects/extra/GeqWin.h"
#include "effects/extra/Peq.h"
#include "effects/extra/PeqWin.h"
#include "library/PatchWin.h"

#include <QtTest>

#include <random>

using namespace klv;

// Drives the main window with its PEQ and GEQ editor forms and checks what clicks, drags and typed
// text leave in the patch bytes, the edit buffer and the painted pixels. A new window is built
// before each test, and the tests find the edits by object name and the stored bytes by slot
// index. Values travel both ways: a control writes into the shown slot, and ShowPatch() brings a
// slot's bytes into the controls. Tests that work on the first slot through the screen pick the
// effect type before they touch a control, as that puts the form's panels into the window.
class ExtraEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    // Declared after the prompter and the temporary folder, so it is destroyed before both of
    // them.
    std::unique_ptr<TMainWin> main_;
    // Neither form pointer owns its form. Both are fetched again in start(), because every test
    // gets a new window and new forms.
    TPeqWin* peq_ = nullptr;
    TGeqWin* geq_ = nullptr;

    TMainWin& main() { return *main_; }
    Project& project() { return main().ActivePatchWindow->project(); }
    // i counts from 0. For the PEQ, bytes 3 to 6 hold Att, Mid, Lo and Hi, and bytes 7 to 17 the
    // parametric bands and the level. For the GEQ, band n is in byte n + 6, so bands 1 to 31 fill
    // bytes 7 to 37. Writing through this reference goes past the window: the controls show it
    // only after ShowPatch().
    PatchData& slot(int i) { return project().Entries[static_cast<std::size_t>(i)].Data; }
    // An edit on either panel (a borrowed panel is no longer the form's child).
    static TNumEdit* named(TEditorForm* form, const char* name) {
        const QString n = QString::fromLatin1(name);
        // The main panel is searched first, so it would win if both panels had an edit of that
        // name.
        auto* e = form->GetPanel()->findChild<TNumEdit*>(n);
        if (!e) e = form->GetExtPanel()->findChild<TNumEdit*>(n);
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer.
        // qFatal ends the whole run, so callers need no null check.
        if (!e) qFatal("no edit %s", name);
        return e;
    }
    TNumEdit* peq(const char* name) { return named(peq_, name); }
    TNumEdit* geq(const char* name) { return named(geq_, name); }
    static void clickRow(TNewPaintBox* box, int row, int rows) {
        // The rows are taken as equally high, and the click lands 2 pixels below the top edge of
        // the wanted one. In a box 140 high, row 6 of 7 gives 6 * 140 / 7 + 2 = 122.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }
    // Selecting everything first makes the new text replace the old, and Return commits it.
    // Without Return the value could still be pending when the test reads the slot.
    static void type(TNumEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Clicks the last of the seven banks and then a type in it: 0 is the 31BAND GEQ, 1 the 5BAND
    // PEQ. The bank goes first, because the type is picked within the current bank.
    void showType(int type) {
        clickRow(main().BankSel, 6, 7);
        clickRow(main().TypeSel, type, 8);
    }

    void start() {
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        // The forms must exist before they can be fetched below, and the casts rely on each unit's
        // key giving the matching form class.
        createEditorForms(main().Editors, main());
        peq_ = static_cast<TPeqWin*>(main().Editors.form(EditorUnit::Peq));
        geq_ = static_cast<TGeqWin*>(main().Editors.form(EditorUnit::Geq));
        main().show();
        // The tests read geometry and pixels and send mouse events, so they wait until the window
        // is really on the screen. A failure here makes Qt Test skip the test function.
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        start();
    }

    void cleanup() {
        // With no project marked as changed, close() finds nothing unsaved. The prompter was made
        // before the window and goes after it.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    void extendedPanelComesAndGoesWithTheExtraBank() {
        // Taken before any extended panel is up, to compare with the height after the panel has
        // gone again.
        const int height = main().height();
        QCOMPARE(main().ExtPanel, nullptr);
        showType(1);
        QCOMPARE(main().EditorPanel, peq_->GetPanel());
        QCOMPARE(main().ExtPanel, peq_->GetExtPanel());
        QCOMPARE(peq_->GetExtPanel()->objectName(), QStringLiteral("PeqEX"));
        QCOMPARE(peq_->GetExtPanel()->geometry(), QRect(5, 148, 508, 239));
        QVERIFY(peq_->GetExtPanel()->isVisible());
        // The window has grown so that the whole extended panel shows.
        QVERIFY(main().ScrollPaint->height() > peq_->GetExtPanel()->geometry().bottom());

        clickRow(main().TypeSel, 0, 8); // 31BAND GEQ
        QCOMPARE(main().EditorPanel, geq_->GetPanel());
        QCOMPARE(main().ExtPanel, geq_->GetExtPanel());
        QCOMPARE(geq_->GetExtPanel()->geometry(), QRect(5, 148, 690, 232));
        QVERIFY(!peq_->GetExtPanel()->isVisible());
        QVERIFY(geq_->GetExtPanel()->isVisible());

        clickRow(main().BankSel, 0, 7); // REVERB: no extended panel, the height given back
        QCOMPARE(main().ExtPanel, nullptr);
        QVERIFY(!geq_->GetExtPanel()->isVisible());
        QCOMPARE(main().height(), height);
    }

    void firstPickGivesTheDefaults() {
        showType(1);
        // The slot had not held this type before, so picking it fills in the defaults, not the
        // bytes that happened to be there.
        QCOMPARE(int(main().EditBuffer.mix()), 99);
        QCOMPARE(peq("AttEdit")->text(), QStringLiteral("0"));
        QCOMPARE(peq("MidEdit")->text(), QStringLiteral(" +0"));
        QCOMPARE(peq("LoF")->text(), QStringLiteral("100"));
        QCOMPARE(peq("LoMF")->text(), QStringLiteral("400"));
        QCOMPARE(peq("MidF")->text(), QStringLiteral("800"));
        QCOMPARE(peq("HiMF")->text(), QStringLiteral("1600"));
        QCOMPARE(peq("HiF")->text(), QStringLiteral("500"));
        QCOMPARE(peq("LoMQ")->text(), QStringLiteral("1.4"));
        QCOMPARE(peq("LoMEdit")->text(), QStringLiteral(" +0.0"));
        // The defaults go into the project's slot as well as into the edit buffer.
        QCOMPARE(slot(0), main().EditBuffer);
        clickRow(main().TypeSel, 0, 8);
        QCOMPARE(geq("Band31")->text(), QStringLiteral(" +0.0"));
        // Byte 37 is band 31, the last one, and 24 is 0 dB on the scale of 0 to 48 in half dB
        // steps.
        QCOMPARE(int(main().EditBuffer[37]), 24);
    }

    void gainEditsAreMirroredBetweenThePanels() {
        showType(1);
        // Picking the type may already have marked the project, so the flag is cleared to let the
        // check below speak for the edit alone.
        project().Changed = false;
        type(peq("MidEdit"), QStringLiteral("5"));
        QCOMPARE(peq("Mid2Edit")->Value(), 5);
        QCOMPARE(peq("Mid2Edit")->text(), QStringLiteral(" +5"));
        // These gains are stored in whole dB with 12 added: +5 gives 17, and -3 further down gives
        // 9.
        QCOMPARE(int(slot(0)[4]), 17);
        // Bands are numbered from low to high: 0 Low, 1 Low-Mid, 2 Mid, 3 High-Mid, 4 High.
        // Editing a gain also selects its band.
        QCOMPARE(peq_->selectedBand(), 2);
        QVERIFY(project().Changed);

        type(peq("Lo2Edit"), QStringLiteral("-3"));
        QCOMPARE(peq("LoEdit")->Value(), -3);
        QCOMPARE(int(slot(0)[5]), 9);
        QCOMPARE(peq_->selectedBand(), 0);

        // A fader drag on the main panel shows on the extended panel too.
        QTest::mousePress(peq_->HiPaint, Qt::LeftButton, {}, QPoint(5, 40));
        QTest::mouseMove(peq_->HiPaint, QPoint(5, 21)); // 19 up: 19 * 24 / 76 = +6
        QTest::mouseRelease(peq_->HiPaint, Qt::LeftButton, {}, QPoint(5, 21));
        QCOMPARE(peq("HiEdit")->Value(), 6);
        QCOMPARE(peq("Hi2Edit")->Value(), 6);
        QCOMPARE(int(slot(0)[6]), 18);
        QCOMPARE(peq_->selectedBand(), 4);
    }

    void faderDragFollowsUpToOneFaderWidthAside() {
        showType(1);
        TNewPaintBox* att = peq_->AttPaint;
        // The drag is measured from the row where the button went down, not from the top of the
        // fader, so row 30 itself stands for the value before the press.
        QTest::mousePress(att, Qt::LeftButton, {}, QPoint(5, 30));
        QTest::mouseMove(att, QPoint(5, 68)); // 38 down: -38 * 10 / 76 = -5
        QCOMPARE(peq("AttEdit")->Value(), -5);
        // Att is stored with 10 added, so -5 becomes 5 and the full range of -10 to 0 becomes 0 to
        // 10.
        QCOMPARE(int(slot(0)[3]), 5);
        QTest::mouseMove(att, QPoint(-10, 68)); // one fader width to the left: still following
        QCOMPARE(peq("AttEdit")->Value(), -5);
        // Leaving the allowed columns, -10 to 19 for a fader 10 wide, restores the value from
        // before the press but does not end the drag: the next move, back inside, is followed
        // again.
        QTest::mouseMove(att, QPoint(-11, 68)); // further: back to the start
        QCOMPARE(peq("AttEdit")->Value(), 0);
        // 170 rows down would be -170 * 10 / 76 = -22, which is held at -10.
        QTest::mouseMove(att, QPoint(19, 200)); // far below, within the right margin: clamped
        QCOMPARE(peq("AttEdit")->Value(), -10);
        QTest::mouseMove(att, QPoint(20, 200));
        QCOMPARE(peq("AttEdit")->Value(), 0);
        QTest::mouseRelease(att, Qt::LeftButton, {}, QPoint(20, 200));
        // Released outside the columns, the drag leaves the stored byte at its old value, 10 for 0
        // dB.
        QCOMPARE(int(slot(0)[3]), 10);
        // A right-button press drags nothing.
        QTest::mousePress(att, Qt::RightButton, {}, QPoint(5, 30));
        QTest::mouseMove(att, QPoint(5, 70));
        QTest::mouseRelease(att, Qt::RightButton, {}, QPoint(5, 70));
        QCOMPARE(peq("AttEdit")->Value(), 0);
    }

    void typedValuesGoThroughTheParsers() {
        showType(1);
        // A shown text typed back must give the byte it came from: 1.4 is stored as 13, and 13 is
        // shown as 1.4.
        type(peq("LoMQ"), QStringLiteral("1.4"));
        QCOMPARE(int(slot(0)[10]), 13);
        QCOMPARE(peq("LoMQ")->text(), QStringLiteral("1.4"));
        type(peq("LoMQ"), QStringLiteral("0"));
        QCOMPARE(peq("LoMQ")->text(), QStringLiteral("0.1"));
        // After the commit the edit shows the value of the stored step, not the typed text: 20
        // goes to byte 1, which reads as 21.
        type(peq("LoMF"), QStringLiteral("20"));
        QCOMPARE(int(slot(0)[8]), 1);
        QCOMPARE(peq("LoMF")->text(), QStringLiteral("21"));
        type(peq("MidF"), QStringLiteral("23"));
        QCOMPARE(int(slot(0)[11]), 3);
        // A number near the top of the range of a double must end at the highest step, 64, and not
        // overflow on its way to a byte.
        type(peq("HiF"), QStringLiteral("1e308"));
        QCOMPARE(int(slot(0)[16]), 64);
        QCOMPARE(peq("HiF")->text(), QStringLiteral("20000"));
        type(peq("HiF"), QStringLiteral("100")); // below the edit's 500 Hz
        QCOMPARE(int(slot(0)[16]), 0);
        type(peq("LoF"), QStringLiteral("19450")); // Low F stops at 5000 Hz
        QCOMPARE(int(slot(0)[7]), 97);
        // Half dB steps with 24 added: 3.7 is 7.4 steps, stored as 24 + 7 = 31 and shown as +3.5.
        type(peq("HiMEdit"), QStringLiteral("3.7"));
        QCOMPARE(int(slot(0)[14]), 31);
        QCOMPARE(peq("HiMEdit")->text(), QStringLiteral(" +3.5"));
        QCOMPARE(peq_->selectedBand(), 3);
        // -13 lies below the lowest level of -12 dB and is held at byte 0.
        type(peq("EqLEdit"), QStringLiteral("-13"));
        QCOMPARE(int(slot(0)[17]), 0);
        // Band 3 is still selected from the High-Mid edit above.
        QCOMPARE(peq_->selectedBand(), 3); // the level belongs to no band
        clickRow(main().TypeSel, 0, 8);
        type(geq("Band7"), QStringLiteral("3.7"));
        QCOMPARE(int(slot(0)[13]), 31);
        type(geq("Band7"), QStringLiteral("-13"));
        QCOMPARE(int(slot(0)[13]), 0);
        QCOMPARE(geq("Band7")->text(), QStringLiteral("-12.0"));
    }

    void selectorsAndEditClicksChooseTheYellowCurve() {
        showType(1);
        type(peq("LoMEdit"), QStringLiteral("12")); // Low-Mid peak +12 dB ...
        type(peq("LoMF"), QStringLiteral("1000"));  // ... at 1 kHz: x = 69 * 432 / 121 = 246, y = 0
        // Yellow and amber told apart by their green-to-red ratio (1 and 0.77),
        // which the edge smoothing keeps.
        auto yellow = [&] {
            const QColor c = peq_->PeqPaint->grab().toImage().pixelColor(246, 0);
            if (c.red() < 100) qFatal("no curve at the peak");
            return c.green() * 10 > c.red() * 9;
        };
        QCOMPARE(peq_->selectedBand(), 1);
        QVERIFY(yellow());

        // Press and release are sent apart to show that the band changes on the press already.
        // pressedButton() gives 1 for Sel[0] and 0 once the button is up, so the release clears
        // the button but keeps the band.
        QTest::mousePress(peq_->Sel[0], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(peq_->selectedBand(), 0);
        QCOMPARE(peq_->pressedButton(), 1);
        QVERIFY(!yellow());
        QTest::mouseRelease(peq_->Sel[0], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(peq_->pressedButton(), 0);
        QCOMPARE(peq_->selectedBand(), 0);

        // A mere click into an edit selects its band; nothing is typed here.
        QTest::mouseClick(peq("MidQ"), Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(peq_->selectedBand(), 2);
        QTest::mouseClick(peq("LoMEdit"), Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(peq_->selectedBand(), 1);
        QVERIFY(yellow());
    }

    void responseGraphCentresAtZeroAndReachesTheTopRow() {
        // High shelf +12 dB at 500 Hz, the other bands flat: 432 x 92, so
        // H = 91, half = 45.5, 0 dB on row 45 and +12 dB on row 0.
        PatchData p;
        p.setBank(6);
        p.setType(1);
        editor::SavedPatch(peq::defaults()).init(p);
        // Set after the defaults so that they stay: 24 is +12 dB for the High gain, and byte 16 at
        // 0 is 500 Hz.
        p[6] = 24;
        p[16] = 0;
        slot(1) = p;
        main().ShowPatch(1);
        // The High band has to be selected, as the checks below look for its curve in yellow.
        QTest::mousePress(peq_->Sel[4], Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(peq_->Sel[4], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(peq_->selectedBand(), 4);
        const QImage img = peq_->PeqPaint->grab().toImage();
        const QColor yellow(255, 255, 0);
        // The selected curve: one plain row, flat at the left, at the top at the right.
        QCOMPARE(img.pixelColor(1, 45), yellow);
        // The rows beside the curve must stay dark. Smoothing that spread the line over two rows
        // would show up here.
        for (int y : {43, 44, 46, 47}) {
            const QColor c = img.pixelColor(1, y);
            QVERIFY2(c != yellow && c.red() < 200, qPrintable(QStringLiteral("row %1: %2").arg(y).arg(c.name())));
        }
        QCOMPARE(img.pixelColor(img.width() - 2, 0), yellow);
        const QColor below = img.pixelColor(img.width() - 2, 1);
        QVERIFY2(below.red() < 200, qPrintable(below.name()));
        // The 0 dB line runs on row 45 where no curve covers it.
        PatchData flat = p;
        // 12 is 0 dB, so now the High curve is flat too. It lies on row 45 across the whole width
        // and is yellow at column 200.
        flat[6] = 12;
        slot(2) = flat;
        main().ShowPatch(2);
        QTest::mousePress(peq_->Sel[4], Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(peq_->Sel[4], Qt::LeftButton, {}, QPoint(10, 10));
        const QImage flatImg = peq_->PeqPaint->grab().toImage();
        QCOMPARE(flatImg.pixelColor(200, 45), yellow);
        QVERIFY(flatImg.pixelColor(200, 46).red() < 200);
    }

    void loadSelectsTheBandOfTheLastControlItChanged() {
        PatchData p;
        p.setBank(6);
        p.setType(1);
        editor::SavedPatch(peq::defaults()).init(p);
        for (int i = 1; i <= 4; ++i) slot(i) = p;
        // Each slot differs from the one before in chosen bytes only. Loading counts a control as
        // changed when its value differs from the one on show, not from the defaults.
        slot(2)[9] = 30;                    // Low-Mid G
        slot(3)[9] = 31, slot(3)[7] = 40;   // and Low F, which Load sets after it
        slot(4)[9] = 31, slot(4)[7] = 40, slot(4)[17] = 5; // the level: no band's
        main().ShowPatch(1);
        // Starts from band 3, which none of the later checks expects, so a selection that failed
        // to move would be noticed.
        QTest::mousePress(peq_->Sel[3], Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(peq_->Sel[3], Qt::LeftButton, {}, QPoint(10, 10));
        main().ShowPatch(2);
        QCOMPARE(peq_->selectedBand(), 1);
        main().ShowPatch(3);
        QCOMPARE(peq_->selectedBand(), 0);
        // Band 2 is picked by hand so that the last load can be seen to leave the selection alone.
        QTest::mousePress(peq_->Sel[2], Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(peq_->Sel[2], Qt::LeftButton, {}, QPoint(10, 10));
        main().ShowPatch(4); // only the level differs
        QCOMPARE(peq_->selectedBand(), 2);
    }

    void geqSweepSetsManyBandsInOneStroke() {
        showType(0);
        project().Changed = false;
        TNewPaintBox* first = geq_->PaintBox[0];
        // The press only starts the stroke. Row 100 would be a value far from 24, so a write at
        // this point could not go unnoticed.
        QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 100));
        QCOMPARE(int(slot(0)[7]), 24); // the press sets nothing
        QVERIFY(!project().Changed);
        // Across the faders, positions relative to the pressed one (21 apart).
        const int rows[] = {0, 2, 3, 68, 135, 136, 144, 30};
        const int expected[] = {48, 48, 47, 24, 1, 0, 0, 38};
        for (int k = 0; k < 8; ++k) QTest::mouseMove(first, QPoint(k * 21 + 4, rows[k]));
        QTest::mouseMove(first, QPoint(8 * 21 + 9, 10)); // the last column of band 9
        // A fader is 10 columns wide and the next starts 21 further on, so offset 9 still hits
        // band 9 while offset 10 falls into the gap. Band 10 therefore keeps its 24 in byte 16.
        QTest::mouseMove(first, QPoint(9 * 21 + 10, 10)); // between bands 10 and 11: nothing
        QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(9 * 21 + 10, 10));
        for (int k = 0; k < 8; ++k) QCOMPARE(int(slot(0)[static_cast<std::size_t>(7 + k)]), expected[k]);
        QCOMPARE(int(slot(0)[15]), 45); // row 10: 48 - 10 * 48 / 136
        QCOMPARE(int(slot(0)[16]), 24);
        QCOMPARE(geq("Band1")->text(), QStringLiteral("+12.0"));
        QCOMPARE(geq("Band6")->text(), QStringLiteral("-12.0"));
        QVERIFY(project().Changed);

        // Moving without the button held sets nothing.
        QTest::mouseMove(geq_->PaintBox[20], QPoint(5, 0));
        QCOMPARE(int(slot(0)[27]), 24);

        // A stroke may start on the panel itself, left of the faders.
        QTest::mousePress(geq_->GetExtPanel(), Qt::LeftButton, {}, QPoint(12, 100));
        // On the panel the faders begin at column 25, so band 31 starts at 25 + 30 * 21 = 655 and
        // the stroke ends 3 columns inside it.
        QTest::mouseMove(geq_->GetExtPanel(), QPoint(25 + 30 * 21 + 3, 30)); // band 31 top
        QTest::mouseRelease(geq_->GetExtPanel(), Qt::LeftButton, {}, QPoint(25 + 30 * 21 + 3, 30));
        QCOMPARE(int(slot(0)[37]), 48);
        QCOMPARE(main().EditBuffer, slot(0));
    }

    void geqClickWithoutMovementChangesNothing() {
        showType(0);
        project().Changed = false;
        const QString caption = main().windowTitle();
        const PatchData before = slot(0);
        // Row 10 of a fader would read as 45, so a click that did set the band would change byte
        // 11.
        QTest::mouseClick(geq_->PaintBox[4], Qt::LeftButton, {}, QPoint(5, 10));
        QTest::mouseClick(geq_->GetExtPanel(), Qt::LeftButton, {}, QPoint(300, 12));
        QCOMPARE(slot(0), before);
        QVERIFY(!project().Changed);
        QCOMPARE(main().windowTitle(), caption);
    }

    void bandAbove48DrawsAtTheTopAndIsCorrected() {
        slot(3).setBank(6);
        slot(3).setType(0);
        for (std::size_t b = 4; b <= 6; ++b) slot(3)[b] = 12;
        for (std::size_t b = 7; b <= 37; ++b) slot(3)[b] = 24;
        slot(3)[3] = 0;
        // 90 is beyond the highest band value, 48. The load holds it at 48 and writes that back
        // into the slot, not just into the edit.
        slot(3)[9] = 90;
        main().ShowPatch(3);
        QCOMPARE(geq("Band3")->text(), QStringLiteral("+12.0"));
        QCOMPARE(int(slot(3)[9]), 48);
        QCOMPARE(geq("AttEdit")->text(), QStringLiteral("-10"));
        // The bar sits at the top of band 3's fader, where band 4's is in the middle.
        const QImage top = geq_->PaintBox[2]->grab().toImage();
        const QImage mid = geq_->PaintBox[3]->grab().toImage();
        // At 24 the bar sits 24 * 136 / 48 = 68 rows lower than at 48, so the same spot of the bar
        // is compared in both images.
        QCOMPARE(top.pixelColor(4, 4), mid.pixelColor(4, 68 + 4));
        QVERIFY(top.pixelColor(4, 4) != top.pixelColor(4, 68 + 4));
    }

    void steppingThroughInRangePatchesChangesNothing() {
        // The fixed seed makes a failing run repeatable with the same standard library.
        std::mt19937 random(7);
        auto pick = [&](int lo, int hi) { return static_cast<std::uint8_t>(std::uniform_int_distribution(lo, hi)(random)); };
        for (int i = 0; i < 20; ++i) {
            PatchData& p = slot(i);
            p.setBank(6);
            p.setType(static_cast<std::uint8_t>(i % 2)); // GEQ, PEQ, ...
            p.setMix(pick(0, 99));
            p[3] = pick(0, 10);
            for (std::size_t b = 4; b <= 6; ++b) p[b] = pick(0, 24);
            if (i % 2 == 0) {
                for (std::size_t b = 7; b <= 37; ++b) p[b] = pick(0, 48);
            } else {
                // The highest valid value of each byte. A larger one would be corrected on
                // loading, and the comparison below would then fail for a good reason.
                const int max[] = {97, 121, 48, 98, 121, 98, 121, 48, 98, 64, 48}; // bytes 7..17
                for (std::size_t b = 7; b <= 17; ++b) p[b] = pick(0, max[b - 7]);
                for (std::size_t b = 18; b <= 37; ++b) p[b] = pick(0, 255); // not the PEQ's: untouched
            }
        }
        // Copied after the slots are filled and before the first is shown. Comparing the edit
        // buffer with the slot alone would miss a change made to both.
        p_ = project().Entries;
        for (int i = 0; i < 20; ++i) {
            main().ShowPatch(i);
            QCOMPARE(main().EditBuffer, slot(i));
        }
        // Going back to the first patch also leaves the last one, so a write made on leaving a
        // patch would be caught for all 20.
        main().ShowPatch(0);
        for (int i = 0; i < 20; ++i) QCOMPARE(slot(i), p_[static_cast<std::size_t>(i)].Data);
        QVERIFY(!project().Changed);
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
    }

    void loadingHighFKeepsItsByte() {
        slot(2).setBank(6);
        slot(2).setType(1);
        editor::SavedPatch(peq::defaults()).init(slot(2));
        // Byte 24 reads as 2000 Hz. Putting that text into the edit must not run it back through
        // the parser into another step or mark the project.
        slot(2)[16] = 24;
        main().ShowPatch(2);
        QCOMPARE(peq("HiF")->text(), QStringLiteral("2000"));
        QCOMPARE(int(slot(2)[16]), 24);
        QVERIFY(!project().Changed);
    }

private:
    // Takes its type from Project, so it follows any change to the container of the entries.
    decltype(Project{}.Entries) p_{};
};

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT parts to link.
QTEST_MAIN(ExtraEditorTest)
#include "extra_editor_test.moc"
