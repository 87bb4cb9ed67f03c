// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The RE-MIX bank's editors in the main window, driven like a user would.

#include "EditorFixture.h"

#include "effects/remix/CombWin.h"
#include "effects/remix/CryWin.h"
#include "effects/remix/FpfWin.h"
#include "effects/remix/IsoWin.h"
#include "effects/remix/LoFiWin.h"
#include "effects/remix/ResoWin.h"

#include <QRadioButton>

using namespace klv;

namespace {

// Compared for exact equality with grabbed pixels in filterShapeFollowsTheType, so it has to match
// the drawn colour in every component.
const QColor kAmber(239, 183, 0);

} // namespace

// Each test gets a freshly started window. f_.pick chooses bank and type for slot 0, the mouse
// then works the form, and the tests compare three places: the field's value, the slot's byte and
// the main window's EditBuffer. numEdit(n) and control(n) belong to byte n of the patch. Many
// fields show one more than their byte, while the isolator's levels show the byte itself.
class RemixEditorTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

    TMainWin& main() { return f_.main(); }
    PatchData& slot(int i) { return f_.slot(i); }
    TIsoWin* iso() { return f_.form<TIsoWin>(EditorUnit::Iso); }
    TNumEdit* chara() { return iso()->numEdit(3); }
    // A radio button reacts only within its style's click area, which the centre of a wide widget
    // can miss. Six pixels from the left edge lands on the indicator.
    void clickRadio(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

private Q_SLOTS:
    // When this check fails, Qt Test does not run the test function, so no test works on a window
    // that did not start.
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void isolatorFirstChoice() {
        f_.pick(4, 1);
        QCOMPARE(main().EditorPanel, iso()->GetPanel());
        QCOMPARE(chara()->Value(), 7);
        QVERIFY(iso()->modeRadio(3, 1)->isChecked());
        QVERIFY(chara()->isEnabled());
        QCOMPARE(iso()->numEdit(4)->Value(), 99);
        QCOMPARE(iso()->numEdit(5)->Value(), 40);
        QCOMPARE(iso()->numEdit(6)->Value(), 59);
        QCOMPARE(int(main().EditBuffer.mix()), 99);
        // The choice reaches the slot as well as the edit buffer, without a further edit.
        QCOMPARE(slot(0), main().EditBuffer);
    }

    // Byte 3 holds both the mode and the character: 0 is fixed, with character 1 shown and locked,
    // and 1 to 10 are variable with characters 2 to 11. The minimum of the field has to change
    // with the mode, or a variable patch could be given the byte that means fixed.
    void isolatorMinFollowsTheRadioButtons() {
        f_.pick(4, 1);
        clickRadio(iso()->modeRadio(3, 0)); // fixed
        QCOMPARE(int(slot(0)[3]), 0);
        QCOMPARE(chara()->Value(), 1);
        QCOMPARE(chara()->Min(), 1);
        QVERIFY(!chara()->isEnabled());
        clickRadio(iso()->modeRadio(3, 1)); // variable: Min 2 raises 1 to 2
        QCOMPARE(int(slot(0)[3]), 1);
        QCOMPARE(chara()->Value(), 2);
        QCOMPARE(chara()->Min(), 2);
        QVERIFY(chara()->isEnabled());
        // A variable patch shown after a fixed one: its character, its byte.
        f_.showSlot(1, patchOf(4, 1, 0, 99, 40, 59));
        QVERIFY(iso()->modeRadio(3, 0)->isChecked());
        // Byte 5 shows as character 5 + 1 = 6. The fixed patch before it left the field at 1 with
        // minimum 1, and neither may leak into this one or into its stored byte.
        f_.showSlot(2, patchOf(4, 1, 5, 99, 40, 59));
        QVERIFY(iso()->modeRadio(3, 1)->isChecked());
        QCOMPARE(chara()->Value(), 6);
        QCOMPARE(int(slot(2)[3]), 5);
        QCOMPARE(int(main().EditBuffer[3]), 5);
    }

    // The band is chosen by where the press falls between two edges that move with the character:
    // (character + 7) * 8 and (character + 17) * 8. Steps are whole numbers cut towards zero, and
    // each drag starts from the values the one before it left.
    void isolatorDragsTheBandUnderThePress() {
        f_.pick(4, 1); // character 7: band edges at 14 * 8 = 112 and 24 * 8 = 192
        TNewPaintBox* box = iso()->IsoPaint;
        EditorFixture::drag(box, QPoint(50, 20), QPoint(50, 40)); // low: 20 down, -20 * 99 / 49 = -40
        QCOMPARE(iso()->numEdit(4)->Value(), 59);
        QCOMPARE(iso()->numEdit(5)->Value(), 40);
        EditorFixture::drag(box, QPoint(250, 20), QPoint(250, 10)); // high: +20
        // 10 up gives 10 * 99 / 49 = 20, so the level goes from 59 to 79.
        QCOMPARE(iso()->numEdit(6)->Value(), 79);
        // 33 is the shortest way that gives two steps, as 32 * 9 / 148 is cut to 1. The character
        // goes from 7 to 9 and its byte to 8, while the level stays because y did not change.
        EditorFixture::drag(box, QPoint(150, 20), QPoint(183, 20)); // mid, sideways: 33 * 9 / 148 = +2
        QCOMPARE(chara()->Value(), 9);
        QCOMPARE(iso()->numEdit(5)->Value(), 40);
        QCOMPARE(int(slot(0)[3]), 8);
        // Sideways the drag reaches character 10, never 11.
        EditorFixture::drag(box, QPoint(150, 20), QPoint(290, 20)); // far right: d stops at 9
        QCOMPARE(chara()->Value(), 10);
        QCOMPARE(int(slot(0)[3]), 9);
        // At character 11 (typed) even a level-only drag of the mid band takes it to 10.
        chara()->SetValue(11); // edges 18 * 8 = 144 and 28 * 8 = 224
        EditorFixture::drag(box, QPoint(180, 30), QPoint(180, 10));
        // 20 up gives 20 * 99 / 49 = 40, added to the mid level of 40.
        QCOMPARE(iso()->numEdit(5)->Value(), 80);
        QCOMPARE(chara()->Value(), 10);
        QCOMPARE(int(slot(0)[3]), 9);
        // In fixed mode the mid band moves its level only.
        clickRadio(iso()->modeRadio(3, 0)); // fixed: edges 64 and 192
        EditorFixture::drag(box, QPoint(100, 30), QPoint(180, 30));
        QCOMPARE(chara()->Value(), 1);
        QCOMPARE(int(slot(0)[3]), 0);
        // The level falls back when x leaves the box, the character when y does.
        clickRadio(iso()->modeRadio(3, 1));
        // Press, move and release are sent one by one here, because the values have to be read
        // while the button is still down. Both moves count from the values at the press: character
        // 2 and level 80.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 30)); // character 2: edges 72, 152
        QTest::mouseMove(box, QPoint(133, 20));
        // 33 pixels are two steps again, 2 + 2 = 4, although x has left the box.
        QCOMPARE(chara()->Value(), 4);
        QCOMPARE(iso()->numEdit(5)->Value(), 99); // 80 + 20, clamped
        QTest::mouseMove(box, QPoint(133, 80)); // below: the character falls back, the level goes on
        QCOMPARE(chara()->Value(), 2);
        // 50 down gives -50 * 99 / 49 = -101, which takes 80 below zero, so the level is clamped
        // to 0.
        QCOMPARE(iso()->numEdit(5)->Value(), 0);
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(133, 80));
    }

    void combBarDrag() {
        f_.pick(4, 2);
        auto* comb = f_.form<TCombWin>(EditorUnit::Comb);
        QCOMPARE(comb->numEdit(5)->Value(), 11);
        EditorFixture::drag(comb->FreqPaint, QPoint(20, 20), QPoint(28, 20)); // 4 pixels a step
        // 8 pixels are two steps, from 11 to 13, stored as 12.
        QCOMPARE(comb->numEdit(5)->Value(), 13);
        QCOMPARE(int(slot(0)[5]), 12);
        EditorFixture::drag(comb->FBPaint, QPoint(100, 20), QPoint(80, 20)); // 4 pixels a step: -5
        QCOMPARE(comb->numEdit(6)->Value(), 25);
    }

    void lfoGraphsFallBackOnlyBeyondACorner() {
        for (int type : {3, 4, 5}) {
            f_.pick(4, type);
            TEditorForm* form = main().Editors.formFor(effectType(4, type));
            // The three types have different form classes, so the graph is found by its object
            // name, which they share.
            auto* box = form->GetPanel()->findChild<TNewPaintBox*>(QStringLiteral("DpPaint"));
            // Depth is byte 4 for type 3 and byte 6 for types 4 and 5. The rate is byte 5 for all
            // three.
            const int depthByte = type == 3 ? 4 : 6;
            TNumEdit* depth = form->numEdit(depthByte);
            TNumEdit* rate = form->numEdit(5);
            // The defaults are read from the form, so the checks below do not depend on each
            // type's own values.
            const int depth0 = depth->Value(), rate0 = rate->Value();
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(70, 24));
            QTest::mouseMove(box, QPoint(60, 34)); // down lowers the depth, left raises the rate
            QVERIFY(depth->Value() < depth0);
            QCOMPARE(rate->Value(), rate0 + 3); // 10 * 49 / 141
            const int depth1 = depth->Value();
            QTest::mouseMove(box, QPoint(300, 34)); // off to the right only: still dragging
            // Left raises the rate, so 230 pixels to the right of the press take it down past its
            // lowest value, where it is clamped to 1.
            QCOMPARE(rate->Value(), 1);
            QCOMPARE(depth->Value(), depth1);
            // Only with both x and y outside do the values return to those at the press. In the
            // isolator one coordinate outside is enough to reset the value that goes with the
            // other.
            QTest::mouseMove(box, QPoint(300, 100)); // beyond the corner: back to the start
            QCOMPARE(rate->Value(), rate0);
            QCOMPARE(depth->Value(), depth0);
            QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(300, 100));
        }
    }

    void loFiDefaultDistortionIsCorrectedOnItsFirstShow() {
        f_.pick(4, 0);
        auto* lofi = f_.form<TLoFiWin>(EditorUnit::LoFi);
        QCOMPARE(lofi->numEdit(5)->Value(), 10);
        // The shown 10 is byte 9, and both copies are checked, so a correction that reached only
        // the form or only the buffer would fail.
        QCOMPARE(int(main().EditBuffer[5]), 9);
        QCOMPARE(int(slot(0)[5]), 9);
        EditorFixture::drag(lofi->DistPaint, QPoint(70, 40), QPoint(70, 15)); // up: 25 * 10 / 49 = +5, clamped
        QCOMPARE(lofi->numEdit(5)->Value(), 10);
        // The same way down takes five steps off the clamped 10. The part of the first drag beyond
        // the limit is not remembered.
        EditorFixture::drag(lofi->DistPaint, QPoint(70, 15), QPoint(70, 40));
        QCOMPARE(lofi->numEdit(5)->Value(), 5);
        // 60 * 20 / 121 is 9.9 and is cut to 9, not rounded to 10, so the tone ends at 11.
        EditorFixture::drag(lofi->TonePaint, QPoint(100, 20), QPoint(40, 20)); // -60 * 20 / 121 = -9
        QCOMPARE(lofi->numEdit(6)->Value(), 11);
    }

    void filterShapeFollowsTheType() {
        struct Case {
            int type;
            bool leftBlock, rightBlock;
        };
        // The curve is checked by its picture: type 5 fills the lower left corner, type 7 the
        // lower right, and type 6 neither.
        for (const Case c : {Case{5, true, false}, Case{6, false, false}, Case{7, false, true}}) {
            f_.pick(4, c.type);
            auto* fpf = f_.form<TFpfWin>(EditorUnit::Fpf);
            const QImage img = fpf->FreqPaint->grab().toImage();
            const int y = img.height() - 3;
            QCOMPARE(img.pixelColor(3, y) == kAmber, c.leftBlock);
            // Width - 4 is the mirror of x = 3, so both probes are equally far from their side of
            // the picture.
            QCOMPARE(img.pixelColor(img.width() - 4, y) == kAmber, c.rightBlock);
        }
        // Resonance up, frequency right in one drag.
        auto* fpf = f_.form<TFpfWin>(EditorUnit::Fpf);
        EditorFixture::drag(fpf->FreqPaint, QPoint(50, 30), QPoint(99, 10)); // 20 * 10 / 49 = 4; 49 * 29 / 141 = 10
        QCOMPARE(fpf->numEdit(3)->Value(), 11); // 8 + 4, clamped
        // The last type picked in the loop is still shown. Its frequency goes from 17 to 17 + 10 =
        // 27.
        QCOMPARE(fpf->numEdit(4)->Value(), 27);
    }

    void stepCryBalanceAndResonanceDrags() {
        f_.pick(4, 3);
        auto* cry = f_.form<TCryWin>(EditorUnit::Cry);
        QCOMPARE(cry->numEdit(3)->Value(), 8);
        // 60 * 10 / 304 is 1.97 and is cut to one step, so 8 becomes 7.
        EditorFixture::drag(cry->BalPaint, QPoint(200, 9), QPoint(140, 9)); // -60 * 10 / 304 = -1
        QCOMPARE(cry->numEdit(3)->Value(), 7);
        f_.pick(4, 4);
        auto* reso = f_.form<TResoWin>(EditorUnit::Reso);
        QCOMPARE(reso->numEdit(3)->Value(), 7);
        EditorFixture::drag(reso->ResoPaint, QPoint(50, 40), QPoint(50, 30)); // 10 * 10 / 49 = 2
        // 10 up gives two steps, from 7 to 9.
        QCOMPARE(reso->numEdit(3)->Value(), 9);
    }
};

QTEST_MAIN(RemixEditorTest)
#include "remix_editor_test.moc"
