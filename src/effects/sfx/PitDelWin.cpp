// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/PitDelWin.h"

#include "effects/GraphPaint.h"
#include "effects/sfx/PitDel.h"
#include "look/Sprites.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the pitch delay form: the base class gets the start values and the parameter table, and
// the constructor adds the graphs, a drag handler and the captions. The goal slider reads its
// amount anew at each paint, and the drag works on the same byte. kPitchRect sizes both the graph
// and the drag, so the two stay the same length.
const QRect kPitchRect(14, 39, 304, 15);
const QSize kKnob(8, 15);

} // namespace

TPitDelWin::TPitDelWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("PitDelEdit"), pitdel::defaults(), pitdel::params()) {
    setObjectName(QStringLiteral("PitDelWin"));
    addTitle(QRect(16, 10, 130, 16));
    // Made once for this pixel ratio and copied into the paint function, which still needs it
    // after the constructor has returned.
    const QPixmap knob = sprites::sliderKnob(kKnob, devicePixelRatioF());
    // The goal's knob on a track with a mark at each octave and at unison.
    PitchPaint = addGraph("PitchPaint", kPitchRect, {pitdel::kGoalByte}, [this, knob](QPainter& g, int W, int H) {
        g.setPen(theme::kAmberDim);
        g.drawLine(QPointF(kKnob.width() / 2.0, H / 2.0), QPointF(W - kKnob.width() / 2.0, H / 2.0));
        for (int step : {0, 12, 24}) {
            // sliderX gives the knob's left edge, so half its width is added to mark the centre;
            // steps 0, 12 and 24 are goals -12, 0 and +12.
            const qreal x = graph::sliderX(step, 24, W, kKnob.width()) + kKnob.width() / 2.0;
            g.drawLine(QPointF(x, 2), QPointF(x, H - 3));
        }
        graph::drawSlider(g, knob, amount(pitdel::kGoalByte), 24, W);
    });
    new GraphDrag(PitchPaint, {shownChannel(pitdel::kGoalByte, GraphDrag::Axis::Horizontal, 25, kPitchRect.width())});
    FBPaint = addRamp("FBPaint", QRect(16, 81, 141, 48), pitdel::kFeedbackByte, 10, 11, 10);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(150, 12, 105, 14), QStringLiteral("PITCH GOAL"), right},
        {QRect(14, 24, 30, 12), QStringLiteral("-12")},
        {QRect(144, 24, 44, 12), QStringLiteral("0"), Qt::AlignCenter},
        {QRect(288, 24, 30, 12), QStringLiteral("+12"), right},
        {QRect(30, 60, 74, 14), QStringLiteral("FEEDBACK"), right},
        {QRect(160, 77, 40, 14), QStringLiteral("PITCH"), right},
        {QRect(160, 105, 40, 14), QStringLiteral("TIME"), right},
        {QRect(234, 105, 24, 14), QStringLiteral("ms")},
    });
}

} // namespace klv
