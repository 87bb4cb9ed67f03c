// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// CUSTOM REV and CUSTOM FINAL in the main window, driven as a user would.

#include "EditorFixture.h"

#include "effects/extra/CFin.h"
#include "effects/extra/CFinWin.h"
#include "effects/extra/CRev.h"
#include "effects/extra/CRevWin.h"

#include <QCheckBox>

using namespace klv;

namespace {

// A complete patch built outside the window. Tests can then put bytes into it that the coupled
// controls would not leave behind, and load the result.
PatchData customFinal() {
    PatchData p;
    p.setBank(6);
    p.setType(7);
    editor::SavedPatch(cfin::defaults()).init(p);
    return p;
}

} // namespace

// The one fixture member serves every test but is started before and stopped after each, so edits
// do not carry over. Most tests change a control and then compare both ends: what the field shows
// and the byte in the patch slot.
class CustomEditorTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

    TMainWin& main() { return f_.main(); }
    PatchData& slot(int i) { return f_.slot(i); }
    // The form is looked up on each call and not kept in a member, so no pointer outlives the stop
    // and start between two tests.
    TCRevWin* crev() { return f_.form<TCRevWin>(EditorUnit::CRev); }
    TCFinWin* cfin() { return f_.form<TCFinWin>(EditorUnit::CFin); }
    TNumEdit* lx() { return cfin()->numEdit(cfin::kLowXover); }
    TNumEdit* hx() { return cfin()->numEdit(cfin::kHighXover); }

private Q_SLOTS:
    // QtTest calls init() before and cleanup() after every test function. If the start fails here,
    // the test function itself is skipped.
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void customRevShowsBothPanelsWithItsDefaults() {
        f_.pick(6, 6);
        // Comparing pointers shows that the main window holds this form's own panels, not merely
        // panels that look alike.
        QCOMPARE(main().EditorPanel, crev()->GetPanel());
        QCOMPARE(main().ExtPanel, crev()->GetExtPanel());
        QCOMPARE(crev()->GetExtPanel()->size(), QSize(622, 239));
        // Value() is the number shown, which for the time is one above the stored byte: 15 here,
        // 14 in the slot.
        QCOMPARE(crev()->numEdit(crev::kTime)->Value(), 15);
        QCOMPARE(crev()->numEdit(crev::kEqLow)->text(), QStringLiteral(" +0"));
        QCOMPARE(crev()->numEdit(crev::kPreDelay)->Value(), 60);
        QCOMPARE(crev()->numEdit(crev::kErEnvelope)->text(), QStringLiteral("+3"));
        // The fields of one form are spread over its two panels, yet numEdit() finds them by
        // parameter wherever they sit.
        QVERIFY(crev()->GetExtPanel()->isAncestorOf(crev()->numEdit(crev::kDiffusion)));
        QVERIFY(crev()->GetPanel()->isAncestorOf(crev()->numEdit(crev::kHighRatio)));
        QCOMPARE(int(main().EditBuffer.mix()), 50);
    }

    void customRevTypedPreDelayIsHeldAt199() {
        f_.pick(6, 6);
        EditorFixture::type(crev()->numEdit(crev::kPreDelay), QStringLiteral("250"));
        QCOMPARE(crev()->numEdit(crev::kPreDelay)->Value(), 199);
        // The delay does not fit the single field's byte and is split into hundreds and rest: 199
        // = 1 * 100 + 99.
        QCOMPARE(int(slot(0)[crev::kPreDelay]), 1);
        QCOMPARE(int(slot(0)[crev::kPreDelayRest]), 99);
        EditorFixture::type(crev()->numEdit(crev::kErEnvelope), QStringLiteral("-9"));
        // The envelope is stored from 0 upwards while its text starts at -5, so the typed -9 is
        // held at the lowest text and stores 0.
        QCOMPARE(int(slot(0)[crev::kErEnvelope]), 0);
        QCOMPARE(crev()->numEdit(crev::kErEnvelope)->text(), QStringLiteral("-5"));
    }

    void customRevFilterGraphsDragSideways() {
        f_.pick(6, 6);
        // 141 wide, less the 20-pixel slope: 16 steps over 121 pixels.
        EditorFixture::drag(crev()->LfcPaint, QPoint(40, 20), QPoint(70, 20)); // 30 * 16 / 121 = 3
        QCOMPARE(int(slot(0)[crev::kLpf]), 13);
        QCOMPARE(crev()->numEdit(crev::kLpf)->Value(), 14);
        EditorFixture::drag(crev()->HfcPaint, QPoint(100, 20),
                            QPoint(40, 20)); // -60 * 16 / 121 = -7, clamped
        QCOMPARE(int(slot(0)[crev::kHpf]), 0);
        EditorFixture::drag(crev()->XfcPaint, QPoint(10, 20), QPoint(50, 20)); // 40 * 9 / 121 = 2
        QCOMPARE(int(slot(0)[crev::kXover]), 6);
        QCOMPARE(crev()->numEdit(crev::kXover)->Value(), 7);
        // Dragging away below the graph shows the start value again.
        QTest::mousePress(crev()->XfcPaint, Qt::LeftButton, {}, QPoint(10, 20));
        // Fifty pixels give 50 * 9 / 121 = 3 steps, so the byte goes from 6 to 9 while the button
        // is still held.
        QTest::mouseMove(crev()->XfcPaint, QPoint(60, 20));
        QCOMPARE(int(slot(0)[crev::kXover]), 9);
        QTest::mouseMove(crev()->XfcPaint, QPoint(60, 80));
        // The value returned to is the 6 from the moment of the press, not the type's default and
        // not the last value dragged to.
        QCOMPARE(int(slot(0)[crev::kXover]), 6);
        QTest::mouseRelease(crev()->XfcPaint, Qt::LeftButton, {}, QPoint(60, 80));
        // The time graph: no sideways movement, no change.
        EditorFixture::drag(crev()->RevtPaint, QPoint(50, 20), QPoint(50, 5));
        QCOMPARE(int(slot(0)[crev::kTime]), 14);
        // The EQ graph: the right half raises the high shelf.
        EditorFixture::drag(crev()->EqPaint, QPoint(120, 30), QPoint(120, 18)); // 12 * 12 / 48 = 3
        QCOMPARE(int(slot(0)[crev::kEqHigh]), 15);
        QCOMPARE(int(slot(0)[crev::kEqLow]), 12);
    }

    void customRevHpfAtItsTopLeavesANarrowBand() {
        PatchData p;
        p.setBank(6);
        p.setType(6);
        editor::SavedPatch(crev::defaults()).init(p);
        // Set after the defaults, which would otherwise overwrite it. The patch is then loaded
        // from a slot, so the graph is drawn from the stored byte and not from a drag.
        p[crev::kHpf] = 16;
        f_.showSlot(3, p);
        const QImage img = crev()->HfcPaint->grab().toImage();
        const int y = img.height() / 2;
        QCOMPARE(img.pixelColor(img.width() - 3, y), QColor(239, 183, 0));
        // The third column from the right still has the graph colour, but the fortieth does not:
        // the band that passes is narrow without vanishing.
        QVERIFY(img.pixelColor(img.width() - 40, y) != QColor(239, 183, 0));
    }

    void customFinalCouplesTheCrossoversWhenTheUserMovesThem() {
        f_.pick(6, 7);
        QCOMPARE(main().ExtPanel, cfin()->GetExtPanel());
        QCOMPARE(lx()->text(), QStringLiteral("315"));
        QCOMPARE(hx()->text(), QStringLiteral("800"));
        // Typed 30 is nearest 31.5 Hz.
        EditorFixture::type(lx(), QStringLiteral("30"));
        // Value() is a position in the field's frequency table, and a typed number goes to the
        // nearest entry. At 2 the low crossover stays below the high one's 13, so the high one is
        // not moved.
        QCOMPARE(lx()->Value(), 2);
        QCOMPARE(lx()->text(), QStringLiteral("31.5"));
        QCOMPARE(hx()->Value(), 13);
        // The low crossover raised past the high one takes it along.
        lx()->SetValue(20);
        QCOMPARE(hx()->Value(), 20);
        QCOMPARE(int(slot(0)[cfin::kLowXover]), 20);
        QCOMPARE(int(slot(0)[cfin::kHighXover]), 20);
        // The high one lowered below the low one takes the low one down.
        EditorFixture::type(hx(), QStringLiteral("400")); // index 10 of the shifted table
        QCOMPARE(hx()->Value(), 10);
        // The coupling compares table positions, not frequencies. The high field's table is
        // shifted, so equal positions do not mean equal frequencies in the two fields.
        QCOMPARE(lx()->Value(), 10);
        QCOMPARE(int(slot(0)[cfin::kLowXover]), 10);
        QCOMPARE(int(slot(0)[cfin::kHighXover]), 10);
        // Comparing the whole patch also catches a coupled change that reached only one of the
        // slot and the edit buffer.
        QCOMPARE(slot(0), main().EditBuffer);
    }

    void customFinalLoadLeavesCrossedCrossoversAlone() {
        f_.pick(6, 7);
        PatchData p = customFinal();
        p[cfin::kLowXover] = 20;
        p[cfin::kHighXover] = 5;
        slot(4) = p;
        // The flag is cleared just before the load, so that the check further down reports what
        // the load itself did and nothing from the setup.
        main().ActivePatchWindow->project().Changed = false;
        main().ShowPatch(4);
        QCOMPARE(lx()->Value(), 20);
        QCOMPARE(hx()->Value(), 5);
        // If coupling ran during a load, the crossed pair 20 and 5 would be made equal here and
        // the stored patch would be altered by merely looking at it.
        QCOMPARE(main().EditBuffer, p);
        QCOMPARE(slot(4), p);
        QVERIFY(!f_.changed());
        // The next user change couples them again.
        hx()->SetValue(6);
        QCOMPARE(lx()->Value(), 6);
    }

    void customFinalBandLevelTexts() {
        f_.pick(6, 7);
        TNumEdit* low = cfin()->numEdit(cfin::kLowMix);
        QCOMPARE(low->text(), QStringLiteral(" +0.0"));
        // The lowest position is a word and not a number, so the field must accept the same text
        // that it displays.
        EditorFixture::type(low, QStringLiteral("-infi"));
        QCOMPARE(low->Value(), 0);
        QCOMPARE(low->text(), QStringLiteral("-infi"));
        QCOMPARE(int(slot(0)[cfin::kLowMix]), 0);
        // -3.7 has no entry of its own and goes to -3.5, at position 43.
        EditorFixture::type(low, QStringLiteral("-3.7"));
        QCOMPARE(low->Value(), 43);
        QCOMPARE(low->text(), QStringLiteral(" -3.5"));
        EditorFixture::type(low, QStringLiteral("3"));
        QCOMPARE(low->Value(), 50);
        // Thresholds: stored 0 shows +0.0, typed -25 stores 50.
        TNumEdit* th = cfin()->numEdit(cfin::kThreshold + 1);
        QCOMPARE(th->text(), QStringLiteral(" +0.0"));
        EditorFixture::type(th, QStringLiteral("-25"));
        // The threshold is stored without its sign in half steps: 25 * 2 = 50.
        QCOMPARE(int(slot(0)[cfin::kThreshold + 1]), 50);
        QCOMPARE(th->text(), QStringLiteral("-25.0"));
    }

    void customFinalSwitchesKeepTheirByteOnLoad() {
        f_.pick(6, 7);
        auto* cp = cfin()->GetExtPanel()->findChild<QCheckBox*>(QStringLiteral("CpCheck"));
        auto* eqc = cfin()->GetExtPanel()->findChild<QCheckBox*>(QStringLiteral("EqCheck"));
        // findChild() gives null when no child has that name, so both pointers are checked before
        // they are used.
        QVERIFY(cp && eqc);
        QVERIFY(cp->isChecked());
        cp->click();
        QCOMPARE(int(slot(0)[cfin::kCompOn]), 0);
        eqc->click();
        QCOMPARE(int(slot(0)[cfin::kEqOn]), 0);
        cp->click();
        QCOMPARE(int(slot(0)[cfin::kCompOn]), 1);
        PatchData p = customFinal();
        // Neither 0 nor 1: a nonzero byte must show as checked, and loading must not turn it into
        // 1.
        p[cfin::kEqOn] = 5;
        f_.showSlot(5, p);
        QVERIFY(eqc->isChecked());
        QCOMPARE(int(main().EditBuffer[cfin::kEqOn]), 5);
    }

    void customFinalLoadSelectsTheBandOfTheLastControlItChanged() {
        f_.pick(6, 7);
        // Starting from the patch now on display means that each load below differs from the one
        // before in just the bytes set here.
        PatchData p = f_.slot(0);
        // Band 3 is selected first, so that the move to band 1 by the next load is visible.
        QTest::mousePress(cfin()->Sel[3], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(cfin()->Sel[3], Qt::LeftButton, {}, QPoint(5, 5));
        p[cfin::kLoMidG] = 30;
        f_.showSlot(1, p);
        QCOMPARE(cfin()->selectedBand(), 1);
        p[cfin::kLowF] = 40;
        p[cfin::kLoMidG] = 31;
        // Three bands change in one load and the last control updated decides, giving band 2. The
        // order of these assignments does not matter, since the patch is loaded as a whole.
        p[cfin::kHiMidQ] = 50;
        f_.showSlot(2, p);
        QCOMPARE(cfin()->selectedBand(), 2);
        p[cfin::kEqLevel] = 3; // no band's
        f_.showSlot(3, p);
        // The level byte belongs to no band, so the earlier selection stays.
        QCOMPARE(cfin()->selectedBand(), 2);
        // The equalizer's curves: 243 x 80, 0 dB on row 39 and +12 dB on row 0.
        p[cfin::kHighG] = 48;
        p[cfin::kHighF] = 0;
        f_.showSlot(4, p);
        QCOMPARE(cfin()->selectedBand(), 3);
        const QImage img = cfin()->PeqPaint->grab().toImage();
        QCOMPARE(img.pixelColor(img.width() - 2, 0), QColor(255, 255, 0));
    }

    void customFinalBandSelection() {
        f_.pick(6, 7);
        // Picked after 31BAND GEQ, the panel shows that type's bytes, then the
        // defaults: of the band controls those change, High F is set last.
        QCOMPARE(cfin()->selectedBand(), 3);
        QTest::mousePress(cfin()->Sel[1], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(cfin()->selectedBand(), 1);
        // Bands are counted from 0 but pressed buttons from 1, because 0 means that none is held:
        // Sel[1] reports 2.
        QCOMPARE(cfin()->pressedButton(), 2);
        QTest::mouseRelease(cfin()->Sel[1], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(cfin()->pressedButton(), 0);
        // Editing a band's value selects it; so does a click on one of its fields.
        cfin()->numEdit(cfin::kHiMidQ)->SetValue(20);
        QCOMPARE(cfin()->selectedBand(), 2);
        QCOMPARE(int(slot(0)[cfin::kHiMidQ]), 20);
        // A click alone selects the band, without any change of value.
        QTest::mouseClick(cfin()->numEdit(cfin::kHighG), Qt::LeftButton);
        QCOMPARE(cfin()->selectedBand(), 3);
        QTest::mouseClick(cfin()->numEdit(cfin::kLowF), Qt::LeftButton);
        QCOMPARE(cfin()->selectedBand(), 0);
        // The High F field shows table frequencies from 500 Hz up.
        TNumEdit* hf = cfin()->numEdit(cfin::kHighF);
        QCOMPARE(hf->text(), QStringLiteral("20000"));
        // 10 lies below the first entry of the table, so the field goes to 500 and stores position
        // 0.
        EditorFixture::type(hf, QStringLiteral("10"));
        QCOMPARE(hf->text(), QStringLiteral("500"));
        QCOMPARE(int(slot(0)[cfin::kHighF]), 0);
        // The click before had left band 0 selected, so it is the typing that brings band 3 back.
        QCOMPARE(cfin()->selectedBand(), 3);
    }
};

QTEST_MAIN(CustomEditorTest)
#include "custom_editor_test.moc"
