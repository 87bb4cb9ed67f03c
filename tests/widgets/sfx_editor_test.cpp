// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SFX bank's editors in the main window, driven like a user would.

#include "EditorFixture.h"

#include "controls/BPButton.h"
#include "controls/ListCombo.h"
#include "effects/sfx/GateWin.h"
#include "effects/sfx/PitDelWin.h"
#include "effects/sfx/RingWin.h"
#include "effects/sfx/RotWin.h"
#include "effects/sfx/TripWin.h"
#include "effects/sfx/VocWin.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace klv;

// Drives the window in two ways. f_.pick chooses a type for slot 0, as a user would, and
// f_.showSlot shows a slot with the bytes given to patchOf: bank, type, then bytes 3 to 6. The
// second way tests that showing a patch leaves it alone, which f_.changed() reports. The tests
// read both the slot and EditBuffer, because the two may differ on purpose, as in the rotary.
class SfxEditorTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

    TMainWin& main() { return f_.main(); }
    PatchData& slot(int i) { return f_.slot(i); }
    TVocWin* voc() { return f_.form<TVocWin>(EditorUnit::Voc); }
    TNumEdit* attack() { return voc()->numEdit(3); }
    void clickRadio(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }
    // Returns choice button i of the byte whether it is lit or not; the caller asks Hilite(). The
    // cast is unchecked, so the byte must be one whose choices are TBPButtons.
    static TBPButton* lit(TEditorForm* form, int byte, int i) {
        return static_cast<TBPButton*>(form->choiceButtons(byte)[static_cast<std::size_t>(i)]);
    }

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    // Byte 3 holds the number of bands and the attack together: 0 to 4 are 18 bands with attack 1
    // to 5, and 5 to 10 are 10 bands with attack 1 to 6. Byte 10, for example, gives 10 - 5 + 1 =
    // 6.
    void vocoderShowsBandAndAttackOfTheByte() {
        struct Case {
            int byte;
            bool tenBands;
            int attack;
        };
        // Bytes 4 and 5 are the two sides of the border between the types. The last case goes back
        // from 10 bands to 18, where the maximum has to drop to 5 again.
        for (const Case c : {Case{4, false, 5}, Case{5, true, 1}, Case{10, true, 6}, Case{0, false, 1}}) {
            f_.showSlot(1, patchOf(3, 0, c.byte, 3, 1, 9));
            QCOMPARE(main().EditorPanel, voc()->GetPanel());
            QCOMPARE(voc()->modeRadio(3, 1)->isChecked(), c.tenBands);
            QCOMPARE(voc()->modeRadio(3, 0)->isChecked(), !c.tenBands);
            QCOMPARE(attack()->Value(), c.attack);
            QCOMPARE(attack()->Max(), c.tenBands ? 6 : 5);
            QCOMPARE(int(slot(1)[3]), c.byte);
            QCOMPARE(int(main().EditBuffer[3]), c.byte);
        }
        // Switching the radio buttons and the maximum while loading must not count as an edit.
        QVERIFY(!f_.changed());
        // Above 10: the 10-band type with attack 6, written back.
        f_.showSlot(2, patchOf(3, 0, 40, 3, 1, 9));
        QCOMPARE(attack()->Value(), 6);
        // A byte out of range is corrected in the slot too, and this counts as a change, unlike
        // the patches above.
        QCOMPARE(int(slot(2)[3]), 10);
        QVERIFY(f_.changed());
    }

    void vocoderBandSwitchKeepsTheAttack() {
        f_.showSlot(1, patchOf(3, 0, 10, 3, 1, 9)); // 10 bands, attack 6
        // 18 bands allow no attack above 5, so 6 is lowered and the byte becomes 5 - 1 = 4.
        clickRadio(voc()->modeRadio(3, 0));
        QCOMPARE(attack()->Value(), 5);
        QCOMPARE(attack()->Max(), 5);
        QCOMPARE(int(slot(1)[3]), 4);
        // The attack stays at 5 and only the offset returns: 5 + 5 - 1 = 9. The earlier 6 does not
        // come back by itself.
        clickRadio(voc()->modeRadio(3, 1));
        QCOMPARE(attack()->Value(), 5);
        QCOMPARE(attack()->Max(), 6);
        QCOMPARE(int(slot(1)[3]), 9);
        attack()->SetValue(6);
        QCOMPARE(int(slot(1)[3]), 10);
        // Loading a 10-band patch while 18 bands show: the loaded attack, byte kept.
        f_.showSlot(2, patchOf(3, 0, 2, 3, 1, 9));
        // Slot 2 leaves the form at 18 bands with maximum 5. Byte 8 then has to give 10 bands and
        // attack 8 - 5 + 1 = 4, and no value from halfway through the switch may be written to the
        // slot.
        f_.showSlot(3, patchOf(3, 0, 8, 3, 1, 9));
        QVERIFY(voc()->modeRadio(3, 1)->isChecked());
        QCOMPARE(attack()->Value(), 4);
        QCOMPARE(int(slot(3)[3]), 8);
    }

    void vocoderAttackDragOfOneStep() {
        f_.pick(3, 0);
        QCOMPARE(attack()->Value(), 1);
        QCOMPARE(int(main().EditBuffer.mix()), 99);
        // 15 pixels is the shortest way that makes a step; 14 * 10 / 141 is cut to 0.
        EditorFixture::drag(voc()->AttPaint, QPoint(20, 24), QPoint(35, 24)); // 15 * 10 / 141 = 1
        QCOMPARE(attack()->Value(), 2);
        QCOMPARE(int(slot(0)[3]), 1);
        // With 18 bands the drag stops at 5, with 10 bands at 6.
        EditorFixture::drag(voc()->AttPaint, QPoint(0, 24), QPoint(140, 24));
        // 140 pixels are nine steps, far past the end, so the result is the field's maximum and
        // shows which limit is in force.
        QCOMPARE(attack()->Value(), 5);
        clickRadio(voc()->modeRadio(3, 1));
        EditorFixture::drag(voc()->AttPaint, QPoint(0, 24), QPoint(140, 24));
        QCOMPARE(attack()->Value(), 6);
        QCOMPARE(int(slot(0)[3]), 10);
    }

    void ringModFrequencyDragAndMeter() {
        f_.pick(3, 1);
        auto* ring = f_.form<TRingWin>(EditorUnit::Ring);
        TNumEdit* freq = ring->numEdit(4);
        QCOMPARE(freq->Value(), 38);
        // The button is held down across the checks, because the value at (40, 20) and its return
        // below the graph can only be seen during the drag.
        QTest::mousePress(ring->FreqPaint, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(ring->FreqPaint, QPoint(40, 20)); // 2 pixels a step: +5
        QCOMPARE(freq->Value(), 43);
        QCOMPARE(int(slot(0)[4]), 42);
        QTest::mouseMove(ring->FreqPaint, QPoint(40, 60)); // below the graph: back
        QCOMPARE(freq->Value(), 38);
        QTest::mouseRelease(ring->FreqPaint, Qt::LeftButton, {}, QPoint(40, 60));
        // At 50 the lit sprite (133 wide) ends before the graph does.
        freq->SetValue(50);
        const QImage img = ring->FreqPaint->grab().toImage();
        // One row near the bottom is probed on both sides of x = 133, where the lit part ends. The
        // gap between the two green limits, 100 and 80, keeps a half-lit pixel from passing as
        // either.
        const int y = img.height() - 6;
        QVERIFY(img.pixelColor(129, y).green() > 100); // a lit bar
        QVERIFY(img.pixelColor(137, y).green() < 80);  // an unlit one
        // The delay mode list.
        auto* mode = static_cast<TListCombo*>(ring->control(3));
        QCOMPARE(mode->textColor(), QColor(255, 255, 255)); // white on black
        // The entries are numbered from 1 while the byte is the index itself, so the last one,
        // index 10, reads "11".
        QCOMPARE(mode->count(), 11);
        QCOMPARE(mode->itemText(10), QStringLiteral("11"));
        mode->setCurrentIndex(4);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        Q_EMIT mode->activated(4);
        QCOMPARE(int(slot(0)[3]), 4);
    }

    // The buttons run against the byte: button 0, PlusBtn, stores 1, and button 1 stores 0.
    void timeTripPolarityShowsOneLitPicture() {
        f_.pick(3, 2);
        auto* trip = f_.form<TTripWin>(EditorUnit::Trip);
        TBPButton* plus = lit(trip, 6, 0);
        TBPButton* minus = lit(trip, 6, 1);
        QCOMPARE(plus->objectName(), QStringLiteral("PlusBtn"));
        QVERIFY(minus->Hilite() && !plus->Hilite());
        QTest::mouseClick(plus, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(plus->Hilite() && !minus->Hilite());
        QCOMPARE(int(slot(0)[6]), 1);
        QTest::mouseClick(minus, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(minus->Hilite() && !plus->Hilite());
        QCOMPARE(int(slot(0)[6]), 0);
        // Any other byte but 0 shows positive, and stays.
        f_.showSlot(1, patchOf(3, 2, 1, 19, 30, 5));
        QVERIFY(plus->Hilite() && !minus->Hilite());
        // Byte 5 lights the plus button but is not turned into 1, so showing the patch does not
        // alter it.
        QCOMPARE(int(slot(1)[6]), 5);
        // Depth up and sensitivity right in one drag.
        EditorFixture::drag(trip->DpPaint, QPoint(10, 30), QPoint(39, 18)); // 12 up of 24: +5; 29 * 49 / 141 = +10
        // The fields start at 2 and 20, one above their bytes 1 and 19, and end at 2 + 5 = 7 and
        // 20 + 10 = 30.
        QCOMPARE(trip->numEdit(3)->Value(), 7);
        QCOMPARE(trip->numEdit(4)->Value(), 30);
    }

    // The field shows (byte + 1) * 10 milliseconds, padded to three characters: byte 5 reads "
    // 60", and a typed 250 is stored as 250 / 10 - 1 = 24.
    void pitchDelayTimeIsTypedInMilliseconds() {
        f_.pick(3, 3);
        auto* pit = f_.form<TPitDelWin>(EditorUnit::PitDel);
        TNumEdit* dt = pit->numEdit(4);
        QCOMPARE(dt->text(), QStringLiteral(" 60"));
        EditorFixture::type(dt, QStringLiteral("250"));
        QCOMPARE(int(slot(0)[4]), 24);
        QCOMPARE(dt->text(), QStringLiteral("250"));
        // Text that is not a number gives the lowest time, byte 0 or 10 milliseconds, and not the
        // value from before.
        EditorFixture::type(dt, QStringLiteral("soon"));
        QCOMPARE(int(slot(0)[4]), 0);
        QCOMPARE(dt->text(), QStringLiteral(" 10"));
        // The goal slider: 25 steps across the width.
        TNumEdit* goal = pit->numEdit(6);
        QCOMPARE(goal->Value(), 2);
        // 60 * 25 / 304 is 4.9 and is cut to four steps, from 2 to -2. The byte is the goal plus
        // 12, here 10, so it is not negative.
        EditorFixture::drag(pit->PitchPaint, QPoint(100, 7), QPoint(40, 7)); // -60 * 25 / 304 = -4
        QCOMPARE(goal->Value(), -2);
        QCOMPARE(int(slot(0)[6]), 10);
    }

    // Only the lowest bit of byte 6 chooses the button. Showing 3 puts 1 in EditBuffer, while the
    // slot keeps its 3 and the patches stay unchanged.
    void rotaryKeepsTheLowestBitWithoutAChange() {
        auto* rot = f_.form<TRotWin>(EditorUnit::Rot);
        f_.showSlot(1, patchOf(3, 4, 0, 30, 10, 3));
        QCOMPARE(int(main().EditBuffer[6]), 1);
        QVERIFY(lit(rot, 6, 1)->Hilite());
        QVERIFY(!lit(rot, 6, 0)->Hilite());
        QVERIFY(!f_.changed()); // stored without a notification
        QCOMPARE(int(slot(1)[6]), 3);
        f_.showSlot(2, patchOf(3, 4, 0, 30, 10, 2));
        QVERIFY(lit(rot, 6, 0)->Hilite());
        QCOMPARE(int(main().EditBuffer[6]), 0);
        // A click is a real edit: now the plain bit reaches the slot, where the 2 becomes 1, and
        // the change is reported.
        QTest::mouseClick(lit(rot, 6, 1), Qt::LeftButton, {}, QPoint(11, 11));
        QCOMPARE(int(slot(2)[6]), 1);
        QVERIFY(lit(rot, 6, 1)->Hilite() && !lit(rot, 6, 0)->Hilite());
        QVERIFY(f_.changed());
        // Speed meters drag one step per 2 pixels (118 / 50).
        EditorFixture::drag(rot->Sp2Paint, QPoint(10, 10), QPoint(30, 10));
        // 20 pixels are ten steps, from 11, which is byte 10, to 21.
        QCOMPARE(rot->numEdit(5)->Value(), 21);
    }

    // Types 6 and 7 share one form, so a change between them must keep the four values and swap
    // only the type and the title.
    void gateReverbAndReverseKeepAllFour() {
        f_.pick(3, 6);
        auto* gate = f_.form<TGateWin>(EditorUnit::Gate);
        QCOMPARE(gate->numEdit(3)->Value(), 9);
        QCOMPARE(gate->numEdit(5)->text(), QStringLiteral(" +6"));
        // Four different values, so that two fields mixed up by the switch would be noticed.
        gate->numEdit(3)->SetValue(5);
        gate->numEdit(4)->SetValue(20);
        gate->numEdit(5)->SetValue(-3);
        gate->numEdit(6)->SetValue(7);
        // A press and release without moving changes nothing.
        QTest::mouseClick(gate->RevtPaint, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(gate->numEdit(4)->Value(), 20);
        // This order crosses the switch in both directions, and the second 7 shows that nothing
        // drifts on a round trip.
        for (int type : {7, 6, 7}) {
            EditorFixture::clickRow(main().TypeSel, type, 8);
            QCOMPARE(main().EditorPanel, gate->GetPanel());
            QCOMPARE(gate->GetPanel()->findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(),
                     QString::fromLatin1(type == 7 ? "REVERSE" : "GATE REVERB"));
            QCOMPARE(gate->numEdit(3)->Value(), 5);
            QCOMPARE(gate->numEdit(4)->Value(), 20);
            QCOMPARE(gate->numEdit(5)->Value(), -3);
            QCOMPARE(gate->numEdit(6)->Value(), 7);
            QCOMPARE(int(slot(0).type()), type);
            QCOMPARE(int(slot(0)[3]), 4);
            // The signed fields are stored plus 12, so 7 becomes 19.
            QCOMPARE(int(slot(0)[6]), 19);
        }
    }

    // The patches hold bytes within their ranges, many at the lowest or highest value, where a
    // wrong limit in a form would clamp them and so alter the patch.
    void steppingThroughInRangePatchesChangesNothing() {
        const PatchData patches[] = {
            patchOf(3, 0, 10, 10, 10, 29), patchOf(3, 0, 4, 0, 0, 0),    patchOf(3, 1, 10, 49, 0, 24),
            patchOf(3, 2, 10, 49, 30, 1),  patchOf(3, 2, 0, 0, 0, 0),    patchOf(3, 3, 0, 74, 30, 24),
            patchOf(3, 4, 10, 49, 0, 1),   patchOf(3, 6, 10, 29, 24, 0), patchOf(3, 7, 0, 0, 12, 12),
            patchOf(4, 0, 10, 9, 9, 19),   patchOf(4, 1, 0, 99, 0, 99),  patchOf(4, 1, 10, 0, 99, 0),
            patchOf(4, 2, 10, 39, 29, 30), patchOf(4, 3, 10, 29, 49, 9), patchOf(4, 4, 10, 29, 49, 30),
            patchOf(4, 5, 0, 0, 0, 0),     patchOf(4, 6, 10, 29, 49, 30), patchOf(4, 7, 5, 15, 25, 15),
            patchOf(3, 5, 10, 29, 0, 24),
        };
        int i = 0;
        // The slots are filled directly, without showing them, and i ends up as the number of
        // patches for the loops below.
        for (const PatchData& p : patches) slot(i++) = p;
        // The second pass meets forms that already hold values from the first, so leftovers of an
        // earlier patch would come to light.
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < i; ++k) {
                main().ShowPatch(k);
                QVERIFY(main().EditorPanel != nullptr);
                // Both copies are compared with the original list and not with each other, as the
                // same wrong change in both would otherwise pass.
                QCOMPARE(main().EditBuffer, patches[k]);
                QCOMPARE(slot(k), patches[k]);
            }
        }
        QVERIFY(!f_.changed());
        QVERIFY(!main().windowTitle().endsWith(QLatin1Char('*')));
    }
};

QTEST_MAIN(SfxEditorTest)
#include "sfx_editor_test.moc"
