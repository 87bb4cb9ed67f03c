// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/PitchWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/Pitch.h"
#include "look/Artwork.h"
#include "look/Sprites.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the form for editing a pitch patch: three graphs painted from the current bytes, a
// sideways drag on each, and a panel of labels and scale marks. The rectangles and knob sizes here
// feed the graphs, the drag scales and decorate(), so a moved or resized graph takes its marks and
// drag travel with it. The constructor adds the graphs before the drags, because GraphDrag takes
// the pointer that addGraph() returned. The paint callbacks read the patch through edit() and
// amount() whenever they run and keep no copy of it.
const QRect kPitchRect(14, 38, 304, 15);
const QRect kToneRect(171, 83, 141, 45);
const QRect kFineRect(16, 80, 141, 49);
constexpr QSize kCoaseKnob(8, 15); // CoaseImage
constexpr QSize kFineBar(6, 48);   // BarImage

// Marks at every octave of the pitch slider, where the knob's centre stands
// for that value, and the fine graph's centre line.
void decorate(QPainter& p) {
    // sliderX() places the knob by its left edge, so half the knob's width, here 4 pixels, is
    // added to get the centre that a mark must point at.
    const qreal half = kCoaseKnob.width() / 2.0;
    const char* marks[] = {"-24", "-12", "0", "+12", "+24"};
    p.setPen(QPen(QColor(70, 70, 76), 1));
    const qreal cy = kPitchRect.top() + kPitchRect.height() / 2.0;
    p.drawLine(QPointF(kPitchRect.left() + 2, cy), QPointF(kPitchRect.right() - 1, cy));
    for (int i = 0; i <= 4; ++i) {
        const qreal x =
            kPitchRect.left() + graph::sliderX(i * 12, pitch::kPitchSteps, kPitchRect.width(), kCoaseKnob.width()) + half;
        p.setPen(QPen(QColor(110, 110, 116), 1));
        p.drawLine(QPointF(x, kPitchRect.top() + 1), QPointF(x, kPitchRect.top() + 3));
        p.drawLine(QPointF(x, kPitchRect.bottom() - 2), QPointF(x, kPitchRect.bottom()));
        // The end marks stand inside the slider's width.
        const QRectF r = i == 0 ? QRectF(x - half, 27, 30, 10) : i == 4 ? QRectF(x + half - 30, 27, 30, 10)
                                                                         : QRectF(x - 15, 27, 30, 10);
        // The alignment matches the box chosen above: the first text starts at the knob's left
        // edge, the last one ends at its right edge, and those between are centred on their tick.
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter;
        artwork::panelText(p, r, QString::fromLatin1(marks[i]), align | Qt::AlignVCenter);
    }
    // The integer division cuts 141 / 2 to 70, so cx is 16 + 70 + 0.5 = 86.5. That is the middle
    // of a pixel column, which keeps an antialiased line from smearing over two.
    const qreal cx = kFineRect.left() + kFineRect.width() / 2 + 0.5;
    p.setPen(QPen(QColor(70, 70, 76), 1, Qt::DotLine));
    p.drawLine(QPointF(cx, kFineRect.top() + 2), QPointF(cx, kFineRect.bottom() - 1));
}

} // namespace

TPitchWin::TPitchWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("PitchEdit"), pitch::defaults(), pitch::params()) {
    setObjectName(QStringLiteral("PitchWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // No title: the type's name would repeat the label of its main value.

    PitchPaint = addGraph("PitchPaint", kPitchRect, {pitch::kSizeByte, pitch::kDirectionByte},
                          [this](QPainter& g, int W, int) {
                              // The knob is requested at the pixel ratio of the device being
                              // painted, so it stays sharp on dense displays.
                              const QPixmap knob = sprites::sliderKnob(kCoaseKnob, g.device()->devicePixelRatioF());
                              graph::drawSlider(g, knob, pitch::pitchPosition(edit()), pitch::kPitchSteps, W);
                          });
    TonePaint = addGraph("TonePaint", kToneRect, {pitch::kToneByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::cutoff(pitch::toneEdge(amount(pitch::kToneByte), W), H));
    });
    FinePaint = addGraph("FinePaint", kFineRect, {pitch::kFineByte}, [this](QPainter& g, int W, int) {
        const QPixmap bar = sprites::fineBar(kFineBar, g.device()->devicePixelRatioF());
        g.drawPixmap(pitch::fineBarX(amount(pitch::kFineByte), W, kFineBar.width()), 0, bar);
    });

    using Axis = GraphDrag::Axis;
    // Eleven steps share 141 - 20 = 121 pixels, so 11 pixels of movement change the tone by one.
    new GraphDrag(TonePaint, {shownChannel(pitch::kToneByte, Axis::Horizontal, 11, kToneRect.width() - 20)});
    // The pitch drag works on the signed value the edit shows.
    new GraphDrag(PitchPaint, {shownChannel(pitch::kSizeByte, Axis::Horizontal, 48, kPitchRect.width())});
    // Twenty steps cover the full 141 pixels, about 7 pixels for each.
    new GraphDrag(FinePaint, {shownChannel(pitch::kFineByte, Axis::Horizontal, 20, kFineRect.width())});

    drawPanel({{QRect(190, 12, 66, 14), QStringLiteral("PITCH"), right},
               {QRect(40, 60, 64, 14), QStringLiteral("FINE"), right},
               {QRect(190, 60, 67, 14), QStringLiteral("TONE"), right}}, {}, decorate);
}

} // namespace klv
