// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-tap and MULTI EFX editors (20TAP DLY, 10TAP DLY, MULTI EFX,
// EARLY REF.) in the main window, driven like a user would.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorSet.h"
#include "effects/extra/Er.h"
#include "effects/extra/ErWin.h"
#include "effects/extra/Multi.h"
#include "effects/extra/MultiWin.h"
#include "effects/extra/Tap10.h"
#include "effects/extra/Tap10Win.h"
#include "effects/extra/Tap20.h"
#include "effects/extra/Tap20Win.h"
#include "library/PatchWin.h"
#include "look/Theme.h"

#include <QtTest>

using namespace klv;

// A test builds patches directly in project slots with putPatch(), shows one, works the form's
// fields, lists and graphs with simulated keys and mouse, and then checks the raw bytes in
// main().EditBuffer next to the text displayed. Byte numbers in the tests are positions in the
// patch, and the values there are stored values, which often differ from what a field shows. For
// example, a stored tap time of 11 in 20TAP DLY is shown as 120.
class TapEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    Project& project() { return main().ActivePatchWindow->project(); }
    // The stored patch of a slot, counted from 0, as a reference that tests may write through. It
    // is separate from main().EditBuffer, and several tests compare the two.
    PatchData& slot(int i) { return project().Entries[static_cast<std::size_t>(i)].Data; }
    // The cast is not checked at run time, so T must be the form class that belongs to the unit.
    // The four accessors below fix the right pairs.
    template <class T> T* form(EditorUnit u) { return static_cast<T*>(main().Editors.form(u)); }
    TTap20Win* tap20() { return form<TTap20Win>(EditorUnit::Tap20); }
    TTap10Win* tap10() { return form<TTap10Win>(EditorUnit::Tap10); }
    TMultiWin* multiWin() { return form<TMultiWin>(EditorUnit::Multi); }
    TErWin* er() { return form<TErWin>(EditorUnit::Er); }

    // Looks in the main panel first and then in the extension panel, since a form spreads its
    // fields over both. A wrong name ends the program through qFatal(), so callers can use the
    // result without a null check.
    static TNumEdit* named(TEditorForm* f, const char* name) {
        const QString n = QString::fromLatin1(name);
        auto* e = f->GetPanel()->findChild<TNumEdit*>(n);
        if (!e) e = f->GetExtPanel()->findChild<TNumEdit*>(n);
        if (!e) qFatal("no edit %s", name);
        return e;
    }
    // Selects the old text so that the keys replace it, and presses Return to confirm. Checks that
    // follow see the value after the field has limited and rounded it.
    static void typeInto(TNumEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The user picks an item of a selector list with the keyboard.
    static void pick(TListCombo* combo, int item) {
        // One key press moves one item, so the items in between are chosen on the way. If the item
        // is already current, no key is sent. The item must exist in the list, or the loops would
        // not end.
        combo->setFocus();
        while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    }
    // Slot `i` as a patch of EXTRA type `type` from its editor's defaults, with `bytes` over it.
    void putPatch(int i, int type, const editor::Defaults& d, std::vector<std::pair<int, int>> bytes = {}) {
        PatchData& p = slot(i);
        p.setBank(6);
        p.setType(static_cast<std::uint8_t>(type));
        // The order matters: the defaults go in first and the pairs after them, so a test's own
        // bytes win. Each pair is a byte position and a stored value.
        editor::SavedPatch(d).init(p);
        for (auto [b, v] : bytes) p[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v);
    }
    // Clears the changed mark after the patch is shown, so that a later check of it sees what the
    // test did and not what came before. Tests that look at the effect of showing a patch call
    // ShowPatch() directly.
    void show(int i) {
        main().ShowPatch(i);
        project().Changed = false;
    }
    // Searches one pixel column from top to bottom for the exact theme colour, so a blended shade
    // does not count. The column must lie inside the image.
    static bool amberAt(const QImage& img, int x) {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == theme::kAmber) return true;
        return false;
    }
    static bool aquaAt(const QImage& img, int x) {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == theme::kAqua) return true;
        return false;
    }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        // The editor forms must exist before a test asks main().Editors for one, so they are made
        // here, ahead of showing the window.
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup() {
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    // The main window has one place for the editor panel and one for the extension panel, and the
    // current type's form lends its own panels to them. Going from type 2 to type 3 must swap both
    // the pointers and what is visible.
    void tapPanelsAreLentWithTheType() {
        putPatch(0, 2, tap20::defaults());
        putPatch(1, 3, tap10::defaults());
        show(0);
        QCOMPARE(main().EditorPanel, tap20()->GetPanel());
        QCOMPARE(main().ExtPanel, tap20()->GetExtPanel());
        QCOMPARE(tap20()->GetExtPanel()->objectName(), QStringLiteral("Tap20EX"));
        QCOMPARE(tap20()->GetExtPanel()->size(), QSize(622, 239));
        QCOMPARE(tap20()->TapSel()->count(), 10);
        QCOMPARE(tap20()->TapSel()->itemText(9), QStringLiteral("19,20"));
        // Times are padded on the left to three places, so 60 has a blank in front.
        QCOMPARE(tap20()->Time1()->text(), QStringLiteral(" 60"));
        QCOMPARE(tap20()->Time2()->text(), QStringLiteral("120"));
        QCOMPARE(tap20()->Mix()->text(), QStringLiteral("99"));
        QVERIFY(tap20()->Time1()->isVisible());
        show(1);
        QCOMPARE(main().ExtPanel, tap10()->GetExtPanel());
        QCOMPARE(tap10()->Time()->text(), QStringLiteral("140"));
        QVERIFY(!tap20()->GetExtPanel()->isVisible());
    }

    // The chosen pair belongs to the form, not to the patch. It stays at item 3 when another patch
    // of the type is shown, and also after a patch of another type in between.
    void tapSelectionSurvivesAPatchChange() {
        putPatch(0, 2, tap20::defaults());
        // Pair k, counted from 0, has its times in bytes 7 + 2k and 8 + 2k and its level in byte
        // 27 + k, so k = 3 gives 13, 14 and 30. A stored time t is shown as (t + 1) * 10: 40
        // becomes 410.
        putPatch(1, 2, tap20::defaults(), {{13, 40}, {14, 41}, {30, 17}}); // pair 4: 410, 420 ms, level 17
        slot(2).setBank(0); // HALL
        slot(2).setType(0);
        show(0);
        const PatchData before = slot(0);
        pick(tap20()->TapSel(), 3);
        QCOMPARE(tap20()->selectedItem(), 3);
        // Choosing a pair shows its fields and stores nothing.
        QCOMPARE(tap20()->Time1()->text(), QStringLiteral("420"));
        QCOMPARE(tap20()->Time2()->text(), QStringLiteral("480"));
        QVERIFY(tap20()->Time1()->isVisible());
        QCOMPARE(main().EditBuffer, before);
        QVERIFY(!project().Changed);

        show(1); // another patch of the type
        QCOMPARE(tap20()->selectedItem(), 3);
        QCOMPARE(tap20()->TapSel()->currentIndex(), 3);
        QCOMPARE(tap20()->Time1()->text(), QStringLiteral("410"));
        QCOMPARE(tap20()->Time2()->text(), QStringLiteral("420"));
        QCOMPARE(tap20()->Mix()->text(), QStringLiteral("17"));
        // With pair 4 still chosen, loading the new patch must fill the fields from it and not
        // write the old fields' values into it.
        QCOMPARE(main().EditBuffer, slot(1));

        show(2); // another type and back
        show(1);
        QCOMPARE(tap20()->selectedItem(), 3);
        QCOMPARE(tap20()->Time1()->text(), QStringLiteral("410"));
        QVERIFY(!project().Changed);
    }

    void tapFieldsStoreTheChosenPairsBytes() {
        putPatch(0, 2, tap20::defaults());
        show(0);
        pick(tap20()->TapSel(), 2);
        // Times go in steps of 10 ms and a value between steps is rounded down: 125 is stored as
        // 11, and (11 + 1) * 10 = 120 is shown.
        typeInto(tap20()->Time2(), QStringLiteral("125")); // tap 6: 120 ms
        QCOMPARE(int(main().EditBuffer[12]), 11);
        QCOMPARE(tap20()->Time2()->text(), QStringLiteral("120"));
        // Too large a value is held at the top of the range: the byte stops at 127, shown as (127
        // + 1) * 10 = 1280.
        typeInto(tap20()->Time1(), QStringLiteral("9999"));
        QCOMPARE(int(main().EditBuffer[11]), 127);
        QCOMPARE(tap20()->Time1()->text(), QStringLiteral("1280"));
        typeInto(tap20()->Mix(), QStringLiteral("5"));
        QCOMPARE(int(main().EditBuffer[29]), 5);
        // A confirmed field reaches the stored slot as well as the edit buffer, without a separate
        // step to save it.
        QCOMPARE(slot(0), main().EditBuffer);
        QVERIFY(project().Changed);
        // Feedback time over two bytes.
        typeInto(named(tap20(), "TimeEdit"), QStringLiteral("1486"));
        // The time is split into hundreds and the rest: 1486 is 14 * 100 + 86.
        QCOMPARE(int(main().EditBuffer[4]), 14);
        QCOMPARE(int(main().EditBuffer[5]), 86);
    }

    // A tap's time takes two bytes, hundreds first, at 7 + 2k and 8 + 2k with k counted from 0.
    // The tenth tap is therefore at 25 and 26, and the fifth at 15 and 16. A value past 1486 is
    // brought into range when its tap is shown, not when the patch is loaded.
    void tenTapTimesInMilliseconds() {
        putPatch(0, 3, tap10::defaults(), {{25, 15}, {26, 0}}); // tap 10 at 1500 ms: past the range
        main().ShowPatch(0);
        QCOMPARE(int(slot(0)[25]), 15); // not shown: kept
        QCOMPARE(int(slot(0)[26]), 0);
        pick(tap10()->TapSel(), 9);
        QCOMPARE(tap10()->Time()->text(), QStringLiteral("1486"));
        QCOMPARE(int(slot(0)[25]), 14); // shown: brought in, and saved
        QCOMPARE(int(slot(0)[26]), 86);
        pick(tap10()->TapSel(), 4);
        typeInto(tap10()->Time(), QStringLiteral("1234"));
        QCOMPARE(int(main().EditBuffer[15]), 12);
        QCOMPARE(int(main().EditBuffer[16]), 34);
    }

    void tapGraphHighlightsTheChosenPair() {
        // Pairs 1 and 2 alike in level; choosing the other still moves the highlight.
        putPatch(0, 2, tap20::defaults(), {{27, 60}, {28, 60}});
        show(0);
        TNewPaintBox* g = tap20()->TapPaint;
        const int W = g->width();
        // The column where a stored time is drawn: the scale of 128 steps covers the width less 8
        // pixels. Stored 5 lands at 6 * (W - 8) / 128, and stored 127 at W - 8.
        auto column = [W](int stored) { return (stored + 1) * (W - 8) / 128; };
        pick(tap20()->TapSel(), 0);
        QImage img = g->grab().toImage();
        // By default pair 1 begins at stored time 5 and pair 2 at 17. The chosen pair is amber and
        // the other aqua, so each check also makes sure that the two colours have changed places.
        QVERIFY(amberAt(img, column(5)));
        QVERIFY(aquaAt(img, column(17)) && !amberAt(img, column(17)));
        pick(tap20()->TapSel(), 1);
        img = g->grab().toImage();
        QVERIFY(amberAt(img, column(17)));
        QVERIFY(aquaAt(img, column(5)) && !amberAt(img, column(5)));
        // A time past the scale stands at the right edge.
        main().EditBuffer[7] = 127;
        // The byte was written straight into the edit buffer, so the form has to read it again
        // before it is drawn. Pair 2 is the chosen one here, which is why pair 1's line is
        // expected in aqua.
        tap20()->Load();
        img = g->grab().toImage();
        QVERIFY(aquaAt(img, W - 8));
    }

    void feedbackAndToneDrag() {
        putPatch(0, 2, tap20::defaults(), {{3, 5}, {6, 10}});
        show(0);
        TNewPaintBox* fb = tap20()->FBPaint;
        QTest::mousePress(fb, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(fb, QPoint(20 + fb->width() / 2, 20));
        // The full width stands for 31 steps, counted from the value at the press. With a width of
        // 100, half of it adds 50 * 31 / 100 = 15, and 10 becomes 25.
        QCOMPARE(int(main().EditBuffer[6]), 10 + (fb->width() / 2) * 31 / fb->width());
        // The button is still down here. Leaving the box below cancels the movement so far, and
        // the byte returns to its value at the press.
        QTest::mouseMove(fb, QPoint(20 + fb->width() / 2, fb->height() + 5)); // out below: back to the start
        QCOMPARE(int(main().EditBuffer[6]), 10);
        QTest::mouseRelease(fb, Qt::LeftButton, {}, QPoint(20, fb->height() + 5));
        TNewPaintBox* hd = tap20()->HDPaint;
        QTest::mousePress(hd, Qt::LeftButton, {}, QPoint(60, 20));
        // Two widths to the right ask for far more than the range holds, so the byte stops at 10.
        // The field shows the stored value plus one, 11.
        QTest::mouseMove(hd, QPoint(60 + 2 * hd->width(), 20));
        QCOMPARE(int(main().EditBuffer[3]), 10);
        QCOMPARE(named(tap20(), "HDEdit")->text(), QStringLiteral("11"));
        QTest::mouseRelease(hd, Qt::LeftButton, {}, QPoint(60, 20));
    }

    void multiDiagramFollowsTheConnectionByte() {
        putPatch(0, 4, multi::defaults());
        putPatch(1, 4, multi::defaults(), {{3, 40}}); // past the last connection
        show(0);
        TMultiWin* m = multiWin();
        QCOMPARE(main().ExtPanel, m->GetExtPanel());
        // grab() paints the widget anew into a picture, so the lambda gives the diagram as it is
        // at the time of the call.
        auto cone = [m] { return m->ConePaint->grab().toImage(); };
        auto names = [m] { return std::pair(m->MixName->grab().toImage(), m->ModName->grab().toImage()); };
        std::vector<QImage> diagrams;
        std::vector<std::pair<QImage, QImage>> labels;
        for (int c = 1; c <= multi::kConnections; ++c) {
            typeInto(named(m, "ConeEdit"), QString::number(c));
            // The field counts connections from 1 and the byte from 0.
            QCOMPARE(int(main().EditBuffer[3]), c - 1);
            diagrams.push_back(cone());
            labels.push_back(names());
        }
        // Each connection has a picture of its own; the names follow the modulation.
        for (std::size_t a = 0; a < diagrams.size(); ++a)
            for (std::size_t b = a + 1; b < diagrams.size(); ++b) QVERIFY(diagrams[a] != diagrams[b]);
        // The labels alternate: connections 1 and 2 differ, 3 matches 1, 4 matches 2, and 11, at
        // index 10, matches 1 again.
        QVERIFY(labels[0] != labels[1]);
        QCOMPARE(labels[0], labels[2]);
        QCOMPARE(labels[1], labels[3]);
        QCOMPARE(labels[10], labels[0]);
        // Loading connection 3 again shows its picture; a byte past the last shows the last.
        putPatch(2, 4, multi::defaults(), {{3, 2}});
        show(2);
        // Compared with the picture kept from typing the number, so loading a patch and editing a
        // field must lead to the same drawing.
        QCOMPARE(cone(), diagrams[2]);
        main().ShowPatch(1);
        // The stored 40 is past the end, and showing the patch brings it to 10 in the slot itself,
        // not just on screen.
        QCOMPARE(int(slot(1)[3]), 10);
        QCOMPARE(named(m, "ConeEdit")->text(), QStringLiteral("11"));
        QCOMPARE(cone(), diagrams[10]);
    }

    void multiFieldsAndDrags() {
        putPatch(0, 4, multi::defaults());
        show(0);
        TMultiWin* m = multiWin();
        typeInto(named(m, "RpdEdit"), QStringLiteral("15"));
        // This field moves in steps of two: 15 / 2 is stored as 7, and 7 * 2 = 14 is shown.
        QCOMPARE(int(main().EditBuffer[17]), 7);
        QCOMPARE(named(m, "RpdEdit")->text(), QStringLiteral("14"));
        typeInto(named(m, "DtEdit"), QStringLiteral("600"));
        QCOMPARE(int(main().EditBuffer[12]), 6);
        QCOMPARE(int(main().EditBuffer[13]), 0);
        // The depth/rate graph: up and out of the top edge within its width keeps adjusting.
        TNewPaintBox* dp = m->DpPaint;
        // The values at the start of the drag are kept, because the drag must return to exactly
        // these when the mouse leaves over a side edge.
        const int depth = main().EditBuffer[8], rate = main().EditBuffer[9];
        const QPoint press(dp->width() / 2, dp->height() / 2);
        QTest::mousePress(dp, Qt::LeftButton, {}, press);
        // 20 pixels to the left and above the top edge, but still between the left and right
        // edges, so both values go on changing.
        QTest::mouseMove(dp, QPoint(press.x() - 20, -10));
        QVERIFY(main().EditBuffer[8] > depth);
        QVERIFY(main().EditBuffer[9] > rate); // left speeds it up
        QTest::mouseMove(dp, QPoint(-30, -10)); // out on both sides: the start again
        QCOMPARE(int(main().EditBuffer[8]), depth);
        QCOMPARE(int(main().EditBuffer[9]), rate);
        QTest::mouseRelease(dp, Qt::LeftButton, {}, QPoint(-30, -10));
        // The mix slider.
        TNewPaintBox* mix = m->ModMix;
        QTest::mousePress(mix, Qt::LeftButton, {}, QPoint(10, 5));
        // Three widths past the start overshoots the range on purpose, and the byte stops at 99.
        QTest::mouseMove(mix, QPoint(10 + 3 * mix->width(), 5));
        QCOMPARE(int(main().EditBuffer[4]), 99);
        QCOMPARE(named(m, "MMixEdit")->text(), QStringLiteral("99"));
        QTest::mouseRelease(mix, Qt::LeftButton, {}, QPoint(10, 5));
    }

    // Stored bytes and shown texts differ for each of the three fields. A time t is shown as (t +
    // 1) * 0.2, so 100 gives 20.2. Pan and mix are shown as v * 2 - 100, so a mix of 50 gives 0.
    void reflectionSelectionSurvivesAndParsesItsTexts() {
        putPatch(0, 5, er::defaults());
        putPatch(1, 5, er::defaults(), {{er::timeByte(6), 100}, {er::mixByte(6), 50}});
        show(0);
        TErWin* e = er();
        QCOMPARE(main().ExtPanel, e->GetExtPanel());
        QCOMPARE(e->GetExtPanel()->objectName(), QStringLiteral("ErEX"));
        QCOMPARE(e->Time()->text(), QStringLiteral("10.0"));
        QCOMPARE(e->Pan()->text(), QStringLiteral("-100"));
        QCOMPARE(e->Mix()->text(), QStringLiteral("-90"));
        pick(e->TapSel(), 6);
        QCOMPARE(e->Time()->text(), QStringLiteral(" 7.2"));
        QVERIFY(!project().Changed);
        show(1);
        QCOMPARE(e->selectedItem(), 6);
        QCOMPARE(e->Time()->text(), QStringLiteral("20.2"));
        QCOMPARE(e->Mix()->text(), QStringLiteral("0"));
        typeInto(e->Time(), QStringLiteral("10"));
        // Typing 10 must find the byte whose text is 10.0: (49 + 1) * 0.2.
        QCOMPARE(int(main().EditBuffer[er::timeByte(6)]), 49);
        QCOMPARE(e->Time()->text(), QStringLiteral("10.0"));
        // The largest time is (127 + 1) * 0.2 = 25.6, so 30 is held at 127.
        typeInto(e->Time(), QStringLiteral("30"));
        QCOMPARE(int(main().EditBuffer[er::timeByte(6)]), 127);
        // Shown pans are even numbers, so -33 falls between two steps. It is stored as 33 and
        // comes back as 33 * 2 - 100 = -34.
        typeInto(e->Pan(), QStringLiteral("-33"));
        QCOMPARE(int(main().EditBuffer[er::panByte(6)]), 33);
        QCOMPARE(e->Pan()->text(), QStringLiteral("-34"));
        typeInto(e->Pan(), QStringLiteral("101"));
        QCOMPARE(int(main().EditBuffer[er::panByte(6)]), 100);
        // A mix of 0 shown is a marker on the centre line, the selected one's.
        const QImage img = e->TapPaint->grab().toImage();
        // The time was left at its maximum above, which puts the marker at the right end of the
        // scale, 8 pixels before the edge.
        const int x = e->TapPaint->width() - 8, c = e->TapPaint->height() / 2;
        const QColor dot = img.pixelColor(x, c - 1);
        // Judged by ranges of red, green and blue instead of the exact theme colour: much red and
        // green with little blue is the amber of the selected marker. The next check rules out the
        // aqua of the others.
        QVERIFY2(dot.red() > 180 && dot.green() > 120 && dot.blue() < 90, qPrintable(dot.name()));
        QVERIFY(!aquaAt(img, x));
    }
};

QTEST_MAIN(TapEditorTest)
#include "tap_editor_test.moc"
