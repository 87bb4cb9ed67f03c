// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/CryWin.h"

#include "effects/GraphPaint.h"
#include "effects/remix/Cry.h"
#include "look/Sprites.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the STEP CRY form with two graph boxes. The upper one is a slider for the wave balance,
// and the lower one draws depth and step rate as a single LFO picture, where one drag works on
// both bytes. The painters read the bytes through amount() when they run. Resonance has only its
// edit field and caption.
const QRect kBalRect(14, 34, 304, 19);
const QRect kDpRect(16, 80, 141, 49);
const QSize kKnob(7, 19);

} // namespace

TCryWin::TCryWin(EditorHost& host) : TEditorForm(host, QStringLiteral("CryEdit"), cry::defaults(), cry::params()) {
    setObjectName(QStringLiteral("CryWin"));
    addTitle(QRect(16, 10, 120, 16));
    const QPixmap knob = sprites::sliderKnob(kKnob, devicePixelRatioF());
    // The balance knob on its track.
    BalPaint = addGraph("BalPaint", kBalRect, {cry::kBalanceByte}, [this, knob](QPainter& g, int W, int H) {
        g.setPen(theme::kAmberDim);
        // The track stops half a knob short of the box edges, at 3.5 and 300.5 for a width of 304,
        // which is where the centre of a knob flush with either edge lies.
        g.drawLine(QPointF(kKnob.width() / 2.0, H / 2.0), QPointF(W - kKnob.width() / 2.0, H / 2.0));
        // Drawn after the line so that the knob covers it.
        graph::drawSlider(g, knob, amount(cry::kBalanceByte), 10, W);
    });
    new GraphDrag(BalPaint, {shownChannel(cry::kBalanceByte, GraphDrag::Axis::Horizontal, 10, kBalRect.width())});
    // Depth up and down, step rate sideways (left is faster).
    DpPaint = addGraph("DpPaint", kDpRect, {cry::kDepthByte, cry::kRateByte}, [this](QPainter& g, int W, int H) {
        graph::drawLfo(g, graph::lfoGraph(amount(cry::kDepthByte), 29, 29, amount(cry::kRateByte), W, H));
    });
    // Depth is scaled to half the box height, 49 / 2 = 24 pixels for 29 steps, while step rate has
    // the full width of 141 for its 49.
    new GraphDrag(DpPaint,
                  {shownChannel(cry::kDepthByte, GraphDrag::Axis::Vertical, 29, kDpRect.height() / 2),
                   shownChannel(cry::kRateByte, GraphDrag::Axis::Horizontal, 49, kDpRect.width(), true)},
                  Qt::SizeFDiagCursor);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(140, 12, 118, 14), QStringLiteral("WAVE BALANCE"), right},
        {QRect(16, 60, 88, 14), QStringLiteral("DEPTH"), right},
        {QRect(170, 60, 88, 14), QStringLiteral("STEP RATE"), right},
        {QRect(170, 98, 88, 14), QStringLiteral("RESONANCE"), right},
    });
}

} // namespace klv
