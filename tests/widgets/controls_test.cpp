// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap panel, bitmap button and paint surfaces driven offscreen.

#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/FlatMenuBar.h"
#include "controls/NewPaintBox.h"
#include "controls/NewStringGrid.h"
#include "controls/ScrollPaint.h"
#include "effects/GraphPaint.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <stdexcept>

using namespace klv;

namespace {

// A picture of one flat colour lets a single sampled pixel tell which picture, if any, was painted
// at that spot.
QPixmap solid(QSize size, const QColor& c) {
    QPixmap pm(size);
    pm.fill(c);
    return pm;
}

// grab() runs the widget's own painting into a pixmap, so it also works for widgets that were
// never shown, such as the panels below. Every call renders anew and therefore shows the state at
// that moment.
QImage shot(QWidget& w) { return w.grab().toImage(); }

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kGrey(50, 50, 50);

} // namespace

// QtTest runs each private slot as a separate test. The slots share no members: each builds its
// own widgets on the stack, so a test can be changed or run alone without affecting the others.
class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panelLayouts() {
        TBitPanel panel;
        // With the default raised bevel the outermost pixels would show the frame, and the corner
        // samples at (9, 9) and (0, 0) could not show the picture.
        panel.BevelOuter = TPanelBevel::bvNone;
        panel.SetColor(kGrey);
        panel.resize(10, 10);
        panel.SetBitmap(solid({5, 5}, kRed));

        panel.SetLayout(TbpLayout::blCenter);
        QImage img = shot(panel);
        QCOMPARE(img.pixelColor(2, 5), kGrey);
        QCOMPARE(img.pixelColor(3, 5), kRed); // left = 10 / 2 - 5 / 2 = 3
        QCOMPARE(img.pixelColor(7, 5), kRed);
        // The five picture columns are 3 to 7, so column 8 is the first one right of the picture
        // and shows the panel colour.
        QCOMPARE(img.pixelColor(8, 5), kGrey);

        // A width of 4 does not divide 10. Tiled from the corner, copies start at 0, 4 and 8, and
        // the third has room for two of its four columns.
        panel.SetBitmap(solid({4, 4}, kRed));
        panel.SetLayout(TbpLayout::blMulti);
        img = shot(panel);
        QCOMPARE(img.pixelColor(9, 9), kRed); // the last copies are cut by the edges

        panel.SetLayout(TbpLayout::blSingle);
        img = shot(panel);
        QCOMPARE(img.pixelColor(0, 0), kRed);
        // A single 4 x 4 copy in the corner ends at pixel 3, so (4, 4) is the first point on the
        // diagonal outside it.
        QCOMPARE(img.pixelColor(4, 4), kGrey);
    }

    // No bitmap is set here, so what shows is the frame and the fill. The samples walk down the
    // diagonal from the corner, crossing one ring of the frame at a time.
    void panelFramesAndCustomPainting() {
        TBitPanel panel;
        panel.resize(12, 12);
        panel.SetColor(kGrey);
        QImage img = shot(panel); // an ordinary panel: raised bevel
        QCOMPARE(img.pixelColor(0, 0), QColor(255, 255, 255));
        QCOMPARE(img.pixelColor(11, 11), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(5, 5), kGrey);

        panel.BevelOuter = TPanelBevel::bvLowered;
        panel.BorderWidth = 1;
        // From the outside in, the rings are now the lowered bevel on pixel 0, the border on pixel
        // 1 and the raised bevel on pixel 2. Changing BorderWidth moves the inner bevel and the
        // samples below with it.
        panel.BevelInner = TPanelBevel::bvRaised;
        img = shot(panel);
        QCOMPARE(img.pixelColor(0, 0), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(1, 1), kGrey);               // the border in Color
        QCOMPARE(img.pixelColor(2, 2), QColor(255, 255, 255)); // the inner, raised bevel

        int painted = 0;
        panel.BevelOuter = panel.BevelInner = TPanelBevel::bvNone;
        panel.BorderWidth = 0;
        // The handler fills the whole rectangle, so blue in the middle proves that its drawing
        // reaches the final image and is not painted over by the grey fill.
        panel.OnPaint = [&](TBitPanel* p, QPainter& painter) {
            ++painted;
            painter.fillRect(p->rect(), kBlue);
        };
        img = shot(panel);
        QVERIFY(painted > 0);
        QCOMPARE(img.pixelColor(6, 6), kBlue);

        int clicks = 0;
        panel.OnClick = [&](TBitPanel*) { ++clicks; };
        // The events are delivered directly to the panel, which works although it has not been
        // shown. Press and release together must give one OnClick.
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);
    }

    void buttonFacesAndCaptionColours() {
        QWidget host;
        host.resize(100, 60);
        auto* b = new TBPButton(&host);
        b->setGeometry(10, 10, 69, 22);
        b->SetUpGlyph(solid({69, 22}, kGrey));
        b->SetDwGlyph(solid({69, 22}, kBlue));
        b->SetLiGlyph(solid({69, 22}, kRed));
        b->PointColor = Qt::yellow;
        b->FontColor = Qt::white;
        b->LitColor = Qt::black;
        host.show();
        // The pointer steps further down need a window that is really up, so the test waits for it
        // before sending any.
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QCOMPARE(b->currentFace(), TBPButton::Face::Up);
        QCOMPARE(b->currentCaptionColor(), QColor(Qt::white));
        QCOMPARE(shot(*b).pixelColor(2, 2), kGrey);

        // The highlight swaps both the picture and the caption colour: from grey to red, and from
        // FontColor to LitColor.
        b->SetHilite(true);
        QCOMPARE(shot(*b).pixelColor(2, 2), kRed);
        QCOMPARE(b->currentCaptionColor(), QColor(Qt::black));
        // Pointing at a lit button changes the caption but not the picture. PointColor wins over
        // LitColor, which in turn wins over FontColor.
        QTest::mouseMove(b, QPoint(30, 10));
        QVERIFY(b->isHover());
        QCOMPARE(b->currentFace(), TBPButton::Face::Lit); // lit and pointed at
        QCOMPARE(b->currentCaptionColor(), QColor(Qt::yellow));

        // Disabled without a disabled picture: the up picture, a grey caption, presses ignored.
        int clicks = 0;
        b->OnClick = [&](TBPButton*) { ++clicks; };
        // The highlight is taken off first, so that the checks below see the disabled state alone.
        b->SetHilite(false);
        b->setEnabled(false);
        // currentFace() names the state, not the picture drawn. It reports Disabled even though
        // the grey up picture stands in for the one that was not set.
        QCOMPARE(b->currentFace(), TBPButton::Face::Disabled);
        QCOMPARE(shot(*b).pixelColor(2, 2), kGrey);
        // The pointer was last moved onto the button, yet the caption is grey: being disabled
        // outranks PointColor.
        QCOMPARE(b->currentCaptionColor(), QColor(128, 128, 128));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(clicks, 0);
        QVERIFY(!b->isPressed());
    }

    // One long pointer story with running counters. Each expected count includes everything before
    // it, so adding or removing a step shifts the numbers that follow.
    void buttonTracksThePressedPointer() {
        QWidget host;
        host.resize(200, 60);
        auto* b = new TBPButton(&host);
        b->setGeometry(10, 10, 69, 22);
        b->SetUpGlyph(solid({69, 22}, kGrey));
        b->SetDwGlyph(solid({69, 22}, kBlue));
        int clicks = 0, enters = 0, leaves = 0;
        b->OnClick = [&](TBPButton*) { ++clicks; };
        b->OnEnter = [&](TBPButton*) { ++enters; };
        b->OnLeave = [&](TBPButton*) { ++leaves; };
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QTest::mouseMove(b, QPoint(20, 10));
        QCOMPARE(enters, 1);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(b->currentFace(), TBPButton::Face::Down);
        QCOMPARE(shot(*b).pixelColor(2, 2), kBlue);
        // Positions are the button's own. With a width of 69, x = 120 lies off the button; in the
        // host it is 130, still inside its 200 pixels.
        QTest::mouseMove(b, QPoint(120, 10)); // off the button, still held
        QVERIFY(!b->isPressed());
        // The picture follows the pressed state and not the hover state, so the button looks up
        // while the caption below still has its pointed colour.
        QCOMPARE(b->currentFace(), TBPButton::Face::Up);
        // Still the pointed button until the release: no leave while held.
        QVERIFY(b->isHover());
        QCOMPARE(b->currentCaptionColor(), b->PointColor);
        QCOMPARE(leaves, 0);
        QTest::mouseMove(b, QPoint(30, 12)); // back on
        // Coming back with the button held presses it again without a second OnEnter, because the
        // hover was not lost in between.
        QVERIFY(b->isPressed());
        QCOMPARE(enters, 1);
        QTest::mouseMove(b, QPoint(120, 10));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(120, 10));
        QCOMPARE(clicks, 0); // released off the button
        QVERIFY(!b->isPressed());
        // The release outside leaves the button: exactly one OnLeave.
        QCOMPARE(leaves, 1);
        QCOMPARE(enters, 1);
        QVERIFY(!b->isHover());
        QCOMPARE(b->currentCaptionColor(), QColor(Qt::black));

        QTest::mouseMove(&host, QPoint(150, 45));
        // The release outside already reported the leave, so this first real move over the host
        // must not report it again.
        QCOMPARE(leaves, 1);
        QTest::mouseMove(b, QPoint(20, 10));
        QCOMPARE(enters, 2);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(clicks, 1);
        // The release on the button enters it again: one OnEnter, no OnLeave.
        QCOMPARE(enters, 3);
        QCOMPARE(leaves, 1);
        QVERIFY(b->isHover());
        QTest::mouseMove(&host, QPoint(190, 50));
        QTest::mouseMove(&host, QPoint(195, 55));
        QCOMPARE(leaves, 2); // once, however far it goes
        QVERIFY(!b->isHover());
    }

    void setHiliteRepaintsOnlyOnChange() {
        TBPButton b;
        b.resize(69, 22);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // Paint events still queued from showing the button are handled first; otherwise they
        // could arrive later and raise the count without any change of the highlight.
        QCoreApplication::processEvents();
        const int before = b.paintCount();
        // The highlight is already off, so this call must do nothing. The events are processed
        // again before comparing, since a requested repaint would only arrive with them.
        b.SetHilite(false);
        QCoreApplication::processEvents();
        QCOMPARE(b.paintCount(), before);
        b.SetHilite(true);
        // The repaint comes through the event loop, so the macro keeps processing events until the
        // count rises or its time runs out.
        QTRY_VERIFY(b.paintCount() > before);
    }

    // The moves go to the host, in host coordinates. The box covers 20 to 59 both ways, so (30,
    // 30) and (35, 35) are inside it and the other points are outside.
    void paintBoxRaisesOneEnterAndOneLeavePerCrossing() {
        QWidget host;
        host.resize(100, 100);
        auto* box = new TNewPaintBox(&host);
        box->setGeometry(20, 20, 40, 40);
        int enters = 0, leaves = 0;
        box->OnEnter = [&](TNewPaintBox*) { ++enters; };
        box->OnLeave = [&](TNewPaintBox*) { ++leaves; };
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Starting outside makes the next move a true crossing into the box.
        QTest::mouseMove(&host, QPoint(5, 5));
        QTest::mouseMove(&host, QPoint(30, 30));
        QTest::mouseMove(&host, QPoint(35, 35));
        QCOMPARE(enters, 1);
        QTest::mouseMove(&host, QPoint(80, 80));
        QTest::mouseMove(&host, QPoint(90, 90));
        QTest::mouseMove(&host, QPoint(95, 5));
        QCOMPARE(leaves, 1);
        QCOMPARE(enters, 1);
    }

    // The handler draws first and throws afterwards. The exception must not escape from the paint
    // event into Qt's event loop, and what was drawn before it must stay in the image.
    void scrollPaintSwallowsErrorsOfItsHandler() {
        TScrollPaint area;
        area.resize(100, 80);
        int calls = 0;
        area.OnPaint = [&](TScrollPaint*, QPainter& p) {
            ++calls;
            p.fillRect(QRect(0, 0, 10, 10), kGreen);
            throw std::runtime_error("broken backdrop");
        };
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage img = area.grab().toImage();
        QVERIFY(calls > 0);
        QCOMPARE(img.pixelColor(5, 5), kGreen);
    }

    void scrollPaintGrowsToItsVisibleChildren() {
        TScrollPaint area;
        area.resize(100, 80);
        auto* child = new QWidget(area.surface());
        // The far edges are 5 + 185 = 190 and 148 + 41 = 189, both beyond the 100 x 80 area, so
        // the child alone decides the expected size.
        child->setGeometry(5, 148, 185, 41);
        // In Qt a child counts as visible only when its ancestors are shown, so the area is shown
        // before the surface is fitted.
        area.show();
        area.fitToChildren();
        QCOMPARE(area.surface()->size(), QSize(190, 189));
        // With its one child hidden there is nothing to enclose, and the surface falls back to the
        // size of the viewport.
        child->hide();
        area.fitToChildren();
        QCOMPARE(area.surface()->size(), area.viewport()->size());
    }

    void graphPaintersDrawWhatTheGeometrySays() {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the pixels are read.
            QPainter p(&img);
            graph::fillPolygon(p, graph::ramp(31, 31, 32, 60, 40)); // the whole lower-left triangle
            // Both meter pictures are as large as the image and cover the ramp just drawn. The
            // ramp's own pixels are therefore checked in the second round, after the image is
            // cleared.
            graph::drawMeter(p, solid({60, 40}, kGrey), solid({60, 40}, kBlue), 24, 60, 40); // 30 pixels coloured
        }
        QCOMPARE(img.pixelColor(10, 20), kBlue);
        // Thirty coloured pixels are columns 0 to 29, so 29 is the last blue one. Column 30 is
        // left unsampled.
        QCOMPARE(img.pixelColor(29, 20), kBlue);
        QCOMPARE(img.pixelColor(31, 20), kGrey);

        img.fill(Qt::black);
        {
            QPainter p(&img);
            graph::fillPolygon(p, graph::ramp(31, 31, 32, 60, 40));
            QPixmap sprite = solid({10, 10}, kRed);
            { QPainter s(&sprite); s.fillRect(5, 0, 5, 10, QColor(255, 0, 255)); } // key colour on the right half
            // The point (7, 5) lies in the magenta half of the sprite. Placed at x = 50, the red
            // half covers columns 50 to 54 and the keyed half 55 to 59.
            graph::drawKeyedSprite(p, QPoint(50, 30), sprite, QPoint(7, 5));
            graph::drawSlider(p, solid({10, 10}, kGreen), 5, 10, 60); // x = 50 * 5 / 10 = 25
        }
        QCOMPARE(img.pixelColor(5, 35), graph::kGraphAmber);
        QCOMPARE(img.pixelColor(55, 5), QColor(Qt::black));
        QCOMPARE(img.pixelColor(52, 35), kRed);
        QCOMPARE(img.pixelColor(57, 35), QColor(Qt::black)); // keyed out: the black under it shows
        // The slider's left edge is at 25, so columns 26 and 24 lie just inside and just outside
        // it.
        QCOMPARE(img.pixelColor(26, 5), kGreen);
        QCOMPARE(img.pixelColor(24, 5), QColor(Qt::black));
    }

    void gridGivesItsOwnerTheInPlaceEditor() {
        TNewStringGrid grid(3, 2);
        grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("Hall A")));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(grid.InplaceEditor() == nullptr);
        // The editor opens on the current cell, so the cell is chosen before editor mode is
        // switched on.
        grid.setCurrentCell(1, 1);
        grid.SetEditorMode(true);
        QVERIFY(grid.EditorMode());
        QLineEdit* editor = grid.InplaceEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("Hall A"));
        editor->setText(QStringLiteral("Hall B"));
        // Leaving editor mode writes the typed text back to the item, with no Enter key needed.
        grid.SetEditorMode(false);
        QVERIFY(!grid.EditorMode());
        QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("Hall B"));
    }

    // The flat menu bar: its colours behind every title, the highlight behind
    // the one under the pointer only, and the titles' text in their colours.
    void flatMenuBarLightsTheTitleUnderThePointer() {
        TFlatMenuBar bar;
        // The bar takes its colours from its palette. Four clearly different ones are set, so that
        // each role can be recognised in the rendered pixels.
        QPalette pal = bar.palette();
        pal.setColor(QPalette::Window, kGrey);
        pal.setColor(QPalette::ButtonText, kGreen);
        pal.setColor(QPalette::Highlight, kBlue);
        pal.setColor(QPalette::HighlightedText, kRed);
        bar.setPalette(pal);
        QAction* file = bar.addMenu(QStringLiteral("&File"))->menuAction();
        QAction* edit = bar.addMenu(QStringLiteral("&Edit"))->menuAction();
        // Much wider than two short titles need, which leaves an empty strip on the right for the
        // background sample.
        bar.resize(300, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Where the strokes of a letter fall depends on the font, so no fixed pixel can be named.
        // The set of colours found inside a title's rectangle is compared instead.
        const auto colours = [&bar](QAction* a) {
            const QImage image = shot(bar);
            const QRect r = bar.actionGeometry(a);
            QSet<QRgb> seen;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) seen.insert(image.pixel(x, y));
            return seen;
        };
        QCOMPARE(shot(bar).pixelColor(bar.width() - 2, 1), kGrey); // beyond the titles
        QVERIFY(colours(file).contains(kGreen.rgb()) && colours(file).contains(kGrey.rgb()));
        QVERIFY(!colours(file).contains(kBlue.rgb()));

        const QPoint over = bar.actionGeometry(edit).center();
        // The move is built by hand and sent straight to the bar, so the result does not depend on
        // where the real cursor is.
        QMouseEvent move(QEvent::MouseMove, over, bar.mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QCOMPARE(bar.activeAction(), edit);
        QVERIFY(colours(edit).contains(kBlue.rgb()));
        // No grey may remain, which means that the highlight fills the whole rectangle of the
        // title and not just part of it.
        QVERIFY(colours(edit).contains(kRed.rgb()) && !colours(edit).contains(kGrey.rgb()));
        QVERIFY(!colours(file).contains(kBlue.rgb()));
    }
};

// The macro supplies main() with an application object. The .moc file is included below it because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
