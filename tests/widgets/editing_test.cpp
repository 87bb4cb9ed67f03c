// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's patch display over real editor forms built with the
// editor framework: selectors, hover help, mix fader, write-through, panel
// borrowing, and the graph drag.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NewStringGrid.h"
#include "controls/NumEdit.h"
#include "controls/ScrollPaint.h"
#include "effects/EditorForm.h"
#include "effects/GraphDrag.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "midi/MidiMonWin.h"
#include "look/Theme.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace klv;

namespace {

// A small editor made the way the real ones are: a descriptor table and a graph.
class TestEditor : public TEditorForm {
public:
    // The base class is built from defaults() and table() before this object exists, which is why
    // both are static. An empty ext means no extension panel. The graph comes afterwards because
    // it needs the panel as its parent.
    TestEditor(EditorHost& host, const QString& name, QSize ext = QSize())
        : TEditorForm(host, name, defaults(), table(), ext) {
        graph = new TNewPaintBox(GetPanel());
        graph->setGeometry(10, 60, 100, 48);
        // Dragging up raises the 1-based value of byte 4 by 31 over the height.
        GraphDrag::Channel c;
        // 31 steps over 48 pixels, limited to 1 to 32, the same range as TimeEdit in the table.
        c.axis = GraphDrag::Axis::Vertical;
        c.range = 31;
        c.extent = 48;
        c.lo = 1;
        c.hi = 32;
        // The drag reads and writes through the number field, so a dragged value takes the same
        // way to the buffer and slot as a typed one. The lambdas hold this, so the editor must
        // outlive the drag.
        c.get = [this] { return numEdit(4)->Value(); };
        c.set = [this](int v) { numEdit(4)->SetValue(v); };
        drag = new GraphDrag(graph, {c});
    }

    // params starts at byte 3, so index 1 is byte 4 and index 2 is byte 5.
    static editor::Defaults defaults() {
        editor::Defaults d;
        d.mix = 20;
        d.params[1] = 15; // byte 4: shown 16
        d.params[2] = 12; // byte 5: 0 dB
        return d;
    }

    // A field shows its byte plus offset, and min and max limit the shown value: byte 4 = 15 shows
    // 16, byte 5 = 12 shows 0. The tests depend on these bytes and ranges.
    static std::vector<editor::ParamDesc> table() {
        editor::ParamDesc time;
        time.name = "TimeEdit";
        time.byte = 4;
        time.offset = 1;
        time.min = 1;
        time.max = 32;
        time.x = 120, time.y = 10, time.w = 40, time.h = 18;
        editor::ParamDesc eq;
        eq.name = "EQEdit";
        eq.byte = 5;
        eq.offset = -12;
        eq.min = -12;
        eq.max = 12;
        // Sign and a width of three: 0 appears as " +0" and 12 as "+12".
        eq.format = "%+3d";
        eq.x = 120, eq.y = 30, eq.w = 40, eq.h = 18;
        editor::ParamDesc list;
        list.name = "CharList";
        list.byte = 7;
        list.kind = editor::ControlKind::Combo;
        list.max = 2;
        list.x = 170, list.y = 10, list.w = 120, list.h = 20;
        return {time, eq, list};
    }

    // Runs ahead of a load so that the list has its entries when byte 7 selects one. The count
    // check keeps repeated loads from adding them again.
    void beforeLoad() override {
        auto* c = static_cast<QComboBox*>(control(7));
        if (c->count() == 0) c->addItems({QStringLiteral("Bright"), QStringLiteral("Warm"), QStringLiteral("Dark")});
    }
    // Records which byte asked for a repaint, so a test can check both the byte and the number of
    // calls.
    void repaintGraphics(int byte) override {
        repaints.append(byte);
        graph->update();
    }

    TNewPaintBox* graph;
    GraphDrag* drag;
    QList<int> repaints;
};

} // namespace

// Byte numbers in the patch, which also serve as keys for numEdit and control. They have to match
// the table in TestEditor.
constexpr int TIME = 4, EQ = 5, LIST = 7;

// Tests the main window with four small TestEditors registered in place of the full set. A click
// or edit goes from a control to EditBuffer, from there to the current slot, and then shows up in
// the Changed flag, the titles and PendingSend; ShowPatch goes the other way, from slot to buffer
// to controls. Units without a registered editor are used on purpose, to see the window with no
// panel. The window and its editors are rebuilt by init for each test, so no state carries over.
class EditingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared ahead of main_ and so destroyed after it.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;
    // These four are plain pointers to editors that the window's Editors own. They dangle once
    // cleanup has destroyed the window, until init sets them again.
    TestEditor* hall_ = nullptr;
    TestEditor* delRev_ = nullptr;
    TestEditor* geq_ = nullptr;
    TestEditor* peq_ = nullptr;

    TMainWin& main() { return *main_; }
    // Returns the patch window, not its Project; hence the project()->project() calls below.
    TPatchWin* project() { return main().ActivePatchWindow; }
    PatchData& slot(int i) { return project()->project().Entries[static_cast<std::size_t>(i)].Data; }

    // Clicks two pixels below the top of the given row, counted from 0, with the row height taken
    // from the box.
    void clickRow(TNewPaintBox* box, int row, int rows) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        main_ = std::make_unique<TMainWin>(s);
        // Keeps the raw pointer before ownership moves into Editors, as the unique_ptr is empty
        // afterwards.
        auto add = [&](EditorUnit unit, const char* name, QSize ext = QSize()) {
            auto e = std::make_unique<TestEditor>(main(), QString::fromLatin1(name), ext);
            TestEditor* raw = e.get();
            main().Editors.add(unit, std::move(e));
            return raw;
        };
        hall_ = add(EditorUnit::Hall, "HallEdit");
        delRev_ = add(EditorUnit::DelRev, "DelRevEdit");
        // Only the two EXTRA editors get an extension panel, which the tests of ExtPanel rely on.
        geq_ = add(EditorUnit::Geq, "GeqEdit", QSize(185, 41));
        peq_ = add(EditorUnit::Peq, "PeqEdit", QSize(185, 41));
        // Shown after the editors are registered, so that the panel for slot one can be found.
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup() {
        // Clears the flag in each open patch window, since a test may have opened a second one.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    // Start-up must load slot one into its editor and place the panel without counting as an edit,
    // so neither the flag nor a star in the title appears.
    void startShowsSlotOneWithItsEditorWithoutMarkingTheProject() {
        QVERIFY(project());
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        QCOMPARE(hall_->GetPanel()->parentWidget(), main().ScrollPaint->surface());
        QCOMPARE(hall_->GetPanel()->pos(), QPoint(297, 1));
        QVERIFY(hall_->GetPanel()->isVisible());
        QCOMPARE(hall_->numEdit(TIME)->Value(), 16); // the new slot's byte 3 = 15
        QCOMPARE(hall_->numEdit(EQ)->text(), QStringLiteral(" +0"));
        QVERIFY(!project()->project().Changed);
        QCOMPARE(main().windowTitle(), QStringLiteral("KLV-3500ED - NoName1"));
    }

    // Sets the buffer directly and redraws, then finds the colour of a row by searching the pixels
    // of the grabbed picture.
    void selectorRowsAndColours() {
        main().EditBuffer.setBank(2);
        main().EditBuffer.setType(5);
        // Hover numbers count from 1, with 0 for no row.
        main().HoverType = 2; // row 1 hovered
        main().ShowEditor();
        const QImage types = main().TypeSel->grab().toImage();
        // Text is smoothed: a row's colour is the hue of its bright pixels.
        enum Hue { Yellow, Aqua, Green };
        // Smoothing on black darkens a colour but keeps the ratio of its channels, so yellow has
        // equal red and green without blue. Dim yellow or aqua pixels fall through to Green; a
        // plain row is therefore also checked for having no yellow and no aqua.
        auto hueOf = [](QRgb c) {
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (b == 0 && r == g && r > 0x80) return Yellow;
            if (r == 0 && g == b && g > 0x80) return Aqua;
            return Green;
        };
        // True if one non-black pixel in the row has the hue. Row heights are 12 pixels in the
        // type list and 14 in the bank list.
        auto rowHas = [&](const QImage& img, int row, int rowHeight, Hue hue) {
            for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != qRgb(0, 0, 0) && hueOf(img.pixel(x, y)) == hue) return true;
            return false;
        };
        QVERIFY(rowHas(types, 5, 12, Yellow)); // CHO+REV, selected
        QVERIFY(rowHas(types, 1, 12, Aqua));
        QVERIFY(rowHas(types, 0, 12, Green));
        QVERIFY(!rowHas(types, 0, 12, Yellow));
        QVERIFY(!rowHas(types, 0, 12, Aqua));
        QCOMPARE(main().TypeName(2, 5), QStringLiteral("CHO+REV"));

        // A bank above 6: every type row reads N/A and nothing is highlighted.
        main().EditBuffer.setBank(9);
        main().ShowEditor();
        const QImage na = main().BankSel->grab().toImage();
        // Bank 9 matches none of the seven rows, so none may be drawn as selected.
        for (int row = 0; row < 7; ++row) QVERIFY(!rowHas(na, row, 14, Yellow));
        QCOMPARE(main().TypeName(9, 0), QStringLiteral("N/A"));
    }

    // The row comes from y divided by the row height, plus 1 for the hover number: 90 / 14 is row
    // 6 and gives 7, 30 / 12 is row 2 and gives 3.
    void hoverHelpInBothLanguages() {
        QTest::mouseMove(main().BankSel, QPoint(10, 90)); // row 6
        QCOMPARE(main().HoverBank, 7);
        QCOMPARE(main().statusBar()->currentMessage(),
                 QStringLiteral("This bank is collection of effects to be able to edit more detail."));
        QTest::mouseMove(main().TypeSel, QPoint(10, 30)); // row 2 of REVERB
        QCOMPARE(main().HoverType, 3);
        QCOMPARE(main().statusBar()->currentMessage(),
                 QStringLiteral("These effects simulate the so-called \"plate reverb\" sound."));
        main().JapaneseUI = true;
        // Calls the handler itself, which picks the text for the new language at the same point as
        // before.
        main().TypeSelMouseMove(QPoint(10, 30));
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("プレートリバーブのシミュレーションです"));
        main().BankSelMouseMove(QPoint(10, 1));
        QCOMPARE(main().statusBar()->currentMessage(), QStringLiteral("リバーブ系エフェクトを集めたバンクです"));
        // A captured pointer far below still names the last row.
        main().BankSelMouseMove(QPoint(10, 400));
        QCOMPARE(main().HoverBank, 7);
        main().BankSelLeave();
        // Leaving the list brings the hover number back to 0, no row.
        QCOMPARE(main().HoverBank, 0);
    }

    // A click on the row already chosen must not load the defaults again, as that would overwrite
    // the user's values.
    void clickOnTheSelectedRowDoesNothing() {
        int inits = 0;
        const PatchData before = main().EditBuffer;
        // Replaces the editor's own handler with a counter, so in this test the field no longer
        // passes its changes on.
        hall_->numEdit(TIME)->OnChanged = [&](TNumEdit*) { ++inits; };
        clickRow(main().TypeSel, 0, 8);
        clickRow(main().BankSel, 0, 7);
        QCOMPARE(main().EditBuffer, before);
        QCOMPARE(inits, 0);
        QVERIFY(!project()->project().Changed);
    }

    // The type number stays when the bank changes. If no editor exists for the new pair, the
    // window shows no panel, but the choice is still stored in the slot and marked for sending.
    void typeRowSurvivesABankChangeAndChoosingWritesThrough() {
        clickRow(main().TypeSel, 5, 8); // PERCUSSION: the same editor
        QCOMPARE(main().EditBuffer.type(), 5);
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        clickRow(main().BankSel, 2, 7); // EFFECTS: CHO+REV, no editor built
        QCOMPARE(main().EditBuffer.bank(), 2);
        QCOMPARE(main().EditBuffer.type(), 5);
        QCOMPARE(main().EditorPanel, nullptr);
        QVERIFY(!hall_->GetPanel()->isVisible());
        QCOMPARE(slot(0), main().EditBuffer); // the whole buffer went to the slot
        QCOMPARE(project()->PatchGrid->item(0, 2)->text(), QStringLiteral("CHO+REV"));
        QVERIFY(project()->project().Changed);
        QCOMPARE(main().windowTitle(), QStringLiteral("KLV-3500ED - NoName1*"));
        QVERIFY(main().PendingSend);
    }

    // An editor gives its defaults the first time it is chosen and afterwards the patch it
    // remembered. Here 30 is typed as byte 29 and must survive both the move to type 7 and a visit
    // to another bank.
    void firstPickGivesTheEditorsDefaultsAndSwitchingBackKeepsValues() {
        clickRow(main().BankSel, 1, 7); // DELAY, type 0: not built
        clickRow(main().TypeSel, 6, 8); // DLY+REV: first pick gives the defaults
        QCOMPARE(main().EditorPanel, delRev_->GetPanel());
        QCOMPARE(main().EditBuffer.mix(), 20);
        QCOMPARE(main().EditBuffer[TIME], 15);
        QCOMPARE(delRev_->numEdit(TIME)->Value(), 16);
        // Set outside a load, so it counts as an edit and goes straight to the slot.
        delRev_->numEdit(TIME)->SetValue(30); // the user edits
        QCOMPARE(slot(0)[TIME], 29);
        QWidget* panel = main().EditorPanel;
        clickRow(main().TypeSel, 7, 8); // DLY/REV: same editor, same panel, values kept
        QCOMPARE(main().EditorPanel, panel);
        QCOMPARE(main().EditBuffer[TIME], 29);
        clickRow(main().BankSel, 0, 7); // REVERB type 7: HALL editor's own remembered patch
        // Type 7 was kept during the visit to REVERB, so this lands on DLY/REV and its shared
        // editor again.
        clickRow(main().BankSel, 1, 7);
        QCOMPARE(main().EditBuffer[TIME], 29);
        QCOMPARE(slot(0)[TIME], 29);
    }

    // The extension panel follows the editor: it is swapped between the two EXTRA types and taken
    // away by an editor that has none. The type stays 1 on the way back to REVERB.
    void extendedPanelOnlyForExtra() {
        clickRow(main().BankSel, 6, 7); // EXTRA, type 0: 31BAND GEQ
        QCOMPARE(main().EditorPanel, geq_->GetPanel());
        QCOMPARE(main().ExtPanel, geq_->GetExtPanel());
        QCOMPARE(geq_->GetExtPanel()->pos(), QPoint(5, 148));
        QVERIFY(geq_->GetExtPanel()->isVisible());
        clickRow(main().TypeSel, 1, 8); // 5BAND PEQ
        QCOMPARE(main().ExtPanel, peq_->GetExtPanel());
        QVERIFY(!geq_->GetExtPanel()->isVisible());
        clickRow(main().BankSel, 0, 7); // REVERB, type 1: ROOM
        QCOMPARE(main().EditorPanel, hall_->GetPanel());
        QCOMPARE(main().ExtPanel, nullptr);
        QVERIFY(!peq_->GetExtPanel()->isVisible());
    }

    // A bank without editors must hand back both panels. Going back to slot 0 then has to show the
    // same editor again, although it was the last one in use.
    void invalidBankGivesBackBothPanelsAndTheNextTypeShowsAgain() {
        clickRow(main().BankSel, 6, 7);
        QVERIFY(main().ExtPanel);
        slot(1).setBank(9);
        main().ShowPatch(1);
        QCOMPARE(main().EditorPanel, nullptr);
        QCOMPARE(main().ExtPanel, nullptr);
        QVERIFY(!geq_->GetPanel()->isVisible());
        QVERIFY(!geq_->GetExtPanel()->isVisible());
        // Slot 0 holds bank EXTRA because the click at the start was written through to it.
        main().ShowPatch(0);
        QCOMPARE(main().EditorPanel, geq_->GetPanel());
        QVERIFY(geq_->GetPanel()->isVisible());
        QVERIFY(geq_->GetExtPanel()->isVisible());
    }

    // Showing a patch leaves it alone unless a byte is beyond the control's range. Then the
    // clamped value is written back and counts as a change: byte 40 would show 41, is held to 32
    // and stored as 31.
    void browsingChangesNothingButOutOfRangeBytesAreCorrected() {
        project()->project().Changed = false;
        main().MarkSaved();
        slot(1)[TIME] = 40; // shown 41, above Max 32
        slot(2)[TIME] = 7;
        main().ShowPatch(2);
        QCOMPARE(main().EditBuffer, slot(2));
        QVERIFY(!project()->project().Changed);
        main().ShowPatch(1);
        QCOMPARE(hall_->numEdit(TIME)->Value(), 32);
        QCOMPARE(slot(1)[TIME], 31); // written back
        QVERIFY(project()->project().Changed);

        // Corrected even when the control already showed the clamped value.
        main().ShowPatch(2);
        // Byte 31 already shows the maximum 32. When slot 4 with 99 is clamped to 32 as well, the
        // control's value does not change, so the correction cannot depend on a change notice from
        // it.
        slot(3)[TIME] = 31;
        main().ShowPatch(3);
        // Cleared between the two loads, so that the flag checked below comes from slot 4.
        project()->project().Changed = false;
        slot(4)[TIME] = 99;
        main().ShowPatch(4);
        QCOMPARE(slot(4)[TIME], 31);
        QVERIFY(project()->project().Changed);
    }

    void shownEditorRemembersTheNewlySelectedPatch() {
        slot(1)[TIME] = 3;
        slot(2).setBank(1);
        slot(2).setType(6); // DLY+REV
        slot(2)[TIME] = 9;
        main().ShowPatch(1); // HALL editor shows slot 1
        main().ShowPatch(2); // its Save runs once slot 2 is in the buffer
        // 9 from slot 2 rather than 3 from slot 1: the editor being left saves the buffer after
        // the new patch is in it.
        QCOMPARE(hall_->savedPatch()[TIME], 9);
        QCOMPARE(delRev_->GetPanel(), main().EditorPanel);
    }

    // Text typed without Return is still pending when another patch is shown. It has to be
    // committed before the buffer changes, or 25 would land in slot 1.
    void typedValueGoesToThePatchItWasTypedFor() {
        slot(1)[TIME] = 3;
        main().ShowPatch(0);
        TNumEdit* e = hall_->numEdit(TIME);
        e->setFocus();
        // Focus may arrive later through the window system, so the test waits for it.
        QTRY_VERIFY(e->hasFocus());
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("25"));
        main().ShowPatch(1);
        QCOMPARE(slot(0)[TIME], 24);
        QCOMPARE(slot(1)[TIME], 3);
        // Byte 3 of slot 1 shown with its offset of 1, not the typed 25.
        QCOMPARE(e->Value(), 4);
    }

    // One edit must reach the buffer, the slot, the text and the graph, with a single repaint for
    // the byte that changed.
    void userEditsWriteThroughAndRepaint() {
        // Drops the repaints recorded during the first load.
        hall_->repaints.clear();
        TNumEdit* eq = hall_->numEdit(EQ);
        QTest::keyClick(eq, Qt::Key_PageUp);
        QCOMPARE(main().EditBuffer[EQ], 13);
        QCOMPARE(slot(0)[EQ], 13);
        QCOMPARE(eq->text(), QStringLiteral(" +1"));
        QCOMPARE(hall_->repaints, QList<int>{EQ});
        QVERIFY(project()->project().Changed);
        auto* combo = static_cast<QComboBox*>(hall_->control(LIST));
        // Emits the signal Qt sends when a user picks an entry; setCurrentIndex does not send it.
        combo->activated(2);
        QCOMPARE(slot(0)[LIST], 2);
    }

    // A press sets the mix from the pointer's height, highest at the top. During a drag, leaving
    // sideways restores the value from before the press, and coming back goes on with the drag.
    void mixFaderValuesAndSidewaysDrag() {
        struct Case {
            int y;
            int mix;
        };
        // Both ends have a dead zone: y = 6 and above it give 99, 94 and below it give 0. One
        // pixel inside, 93 still gives 2, so the last step skips 1.
        for (const Case c : {Case{0, 99}, Case{6, 99}, Case{50, 50}, Case{93, 2}, Case{94, 0}, Case{99, 0}}) {
            QTest::mousePress(main().Mix, Qt::LeftButton, {}, QPoint(30, c.y));
            QCOMPARE(int(main().EditBuffer.mix()), c.mix);
            QTest::mouseRelease(main().Mix, Qt::LeftButton, {}, QPoint(30, c.y));
        }
        QCOMPARE(int(slot(0).mix()), 0);

        QTest::mousePress(main().Mix, Qt::LeftButton, {}, QPoint(30, 50)); // starts from 0, sets 50
        QTest::mouseMove(main().Mix, QPoint(30, 93));
        QCOMPARE(int(main().EditBuffer.mix()), 2);
        QTest::mouseMove(main().Mix, QPoint(200, 93)); // sideways off: the start value
        // 0 is the mix from before the press, not the 50 that the press itself set.
        QCOMPARE(int(main().EditBuffer.mix()), 0);
        QCOMPARE(int(slot(0).mix()), 0);
        QTest::mouseMove(main().Mix, QPoint(30, 50));
        QCOMPARE(int(main().EditBuffer.mix()), 50);
        QTest::mouseRelease(main().Mix, Qt::LeftButton, {}, QPoint(30, 50));
        QCOMPARE(main().MixDrag, 0);
        QTest::mouseMove(main().Mix, QPoint(30, 93)); // no drag any more
        QCOMPARE(int(main().EditBuffer.mix()), 50);
    }

    // A byte may be 255 although the fader stops at 99. The grab forces a paint with that value,
    // and the size is compared in device pixels to allow for scaled screens.
    void mixPaintsForAnyByte() {
        main().EditBuffer.setMix(255);
        const QImage img = main().Mix->grab().toImage();
        QCOMPARE(img.size(), main().Mix->size() * main().Mix->devicePixelRatioF());
    }

    // ParameterChanged copies the buffer to the current slot and marks it for sending. With
    // CurrentSlot at -1 there is nowhere to store, so the slot keeps 77.
    void parameterChangedWritesThroughOnlyWithASlot() {
        main().EditBuffer[20] = 77;
        main().PendingSend = false;
        main().ParameterChanged();
        QVERIFY(main().PendingSend);
        QCOMPARE(slot(0)[20], 77);
        QVERIFY(project()->windowTitle().endsWith(QLatin1Char('*')));
        main().CurrentSlot = -1;
        main().EditBuffer[20] = 78;
        main().ParameterChanged();
        QCOMPARE(slot(0)[20], 77);
    }

    // A drag starts with the left button and sets an override cursor until the release. This graph
    // is vertical, so leaving it sideways cancels for the moment and returns to the value at the
    // press.
    void graphDragFallsBackOutsideAndIgnoresOtherButtons() {
        TNumEdit* time = hall_->numEdit(TIME); // shows 16
        QTest::mousePress(hall_->graph, Qt::RightButton, {}, QPoint(50, 24));
        QVERIFY(!hall_->drag->running());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QTest::mouseRelease(hall_->graph, Qt::RightButton, {}, QPoint(50, 24));

        QTest::mousePress(hall_->graph, Qt::LeftButton, {}, QPoint(50, 24));
        QVERIFY(hall_->drag->running());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
        QTest::mouseMove(hall_->graph, QPoint(50, 0)); // 24 up: 24 * 31 / 48 = 15
        // 24 * 31 / 48 is 15.5, cut to 15, so 16 goes to 31 and byte 4 to 30.
        QCOMPARE(time->Value(), 31);
        QCOMPARE(slot(0)[TIME], 30);
        QTest::mouseMove(hall_->graph, QPoint(150, 0)); // x outside: back to the start
        QCOMPARE(time->Value(), 16);
        QTest::mouseMove(hall_->graph, QPoint(50, 48)); // back inside, 24 down
        // Counted from the press again, 16 - 15 = 1, and not from the value before the excursion.
        QCOMPARE(time->Value(), 1);
        QTest::mouseRelease(hall_->graph, Qt::LeftButton, {}, QPoint(50, 48));
        QVERIFY(!hall_->drag->running());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The cycle runs main window, patch windows in order of opening, Memo, and back to the main
    // window; false goes the other way round. A hidden Memo is passed over.
    void windowCycleThroughPatchWindows() {
        TPatchWin* first = project();
        TPatchWin* second = main().FileNewExecute();
        QCOMPARE(main().switchWindow(true, &main()), first);
        QCOMPARE(main().switchWindow(true, first), second);
        QVERIFY(main().MemoWin->isVisible()); // shown with the main window
        QCOMPARE(main().switchWindow(true, second), main().MemoWin);
        QCOMPARE(main().switchWindow(true, main().MemoWin), &main());
        QCOMPARE(main().switchWindow(false, &main()), main().MemoWin);
        QCOMPARE(main().switchWindow(false, main().MemoWin), second);
        QCOMPARE(main().switchWindow(false, first), &main());
        main().MemoWin->hide();
        QCOMPARE(main().switchWindow(true, second), &main());
        QCOMPARE(main().switchWindow(false, &main()), second);
    }

    // Each command that shows a window must also restore it when it is minimised, and must keep it
    // maximised if it was so before.
    void aMinimisedWindowComesBackWithTheCommandThatShowsIt() {
        TPatchWin* list = project();
        QMenu* windowMenu = main().menu(QStringLiteral("WindowMenu"));
        // Opens the monitor first, because the table below copies the MidiMonitor pointer when it
        // is built.
        main().MonitorMenuClick();
        struct Case {
            const char* what;
            QWidget* window;
            std::function<void()> command;
        };
        const Case cases[] = {
            {"Memo", main().memoWin(), [&] { main().MemoMenuClick(); }},
            {"Control Panel", &main(), [&] { main().EditorMenuClick(); }},
            {"MIDI monitor", main().MidiMonitor, [&] { main().MonitorMenuClick(); }},
            {"patch list, Window menu", list, [&] { windowMenu->actions().at(6)->trigger(); }},
            {"patch list, next window", list, [&] { QCOMPARE(main().switchWindow(true, &main()), list); }},
        };
        for (const Case& c : cases) {
            for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
                c.window->show();
                // Qt keeps the maximised bit next to the minimised one, which is how a window
                // remembers its former size.
                c.window->setWindowState(before | Qt::WindowMinimized);
                QVERIFY2(c.window->isMinimized(), c.what);
                c.command();
                QVERIFY2(!c.window->isMinimized(), c.what);
                QVERIFY2(c.window->isVisible(), c.what);
                // As large as it was.
                QVERIFY2(c.window->isMaximized() == (before == Qt::WindowMaximized), c.what);
                // Back to the normal state, so that the next round does not inherit a maximised
                // window.
                c.window->setWindowState(Qt::WindowNoState);
            }
        }
        main().MidiMonitor->close();
    }
};

// Creates the QApplication and runs the private slots, with init and cleanup around each.
QTEST_MAIN(EditingTest)
#include "editing_test.moc"
