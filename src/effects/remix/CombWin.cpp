// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/CombWin.h"

#include "effects/GraphPaint.h"
#include "effects/remix/Comb.h"
#include "look/Sprites.h"

#include <algorithm>

namespace klv {

namespace {

// Builds the COMB form with two graph boxes, a frequency bar and a feedback ramp, each with a
// sideways drag on the byte it draws. Both drags go through stepped(), which sets their pixels per
// step from the box width and a step count. Response and range have edit fields but no graph.
const QRect kFreqRect(16, 80, 141, 49);
const QRect kFbRect(171, 80, 141, 49);

// A sideways drag that moves one step per `steps`-th of the width.
GraphDrag::Channel stepped(GraphDrag::Channel c, int width, int steps) {
    // Overrides the step left by shownChannel, so the callers below pass 0 and 0 there and give
    // the real width and step count here.
    c.step = graph::pixelStep(width, steps);
    return c;
}

} // namespace

TCombWin::TCombWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("CombEdit"), comb::defaults(), comb::params()) {
    setObjectName(QStringLiteral("CombWin"));
    addTitle(QRect(16, 10, 150, 16));
    const qreal dpr = devicePixelRatioF();
    // Both pictures are made once here and captured by value, so the painter does not rebuild
    // them.
    const QPixmap grey = sprites::combBar(false, kFreqRect.size(), dpr);
    const QPixmap lit = sprites::combBar(true, kFreqRect.size(), dpr);
    // The unlit bar whole, the lit one from the left up to the frequency.
    FreqPaint = addGraph("FreqPaint", kFreqRect, {comb::kFreqByte}, [this, grey, lit](QPainter& g, int W, int) {
        // deviceIndependentSize() converts the bar's width to logical pixels, the unit W is
        // counted in: at a ratio of 2, 282 device pixels count as 141.
        graph::drawReveal(g, grey, lit,
                          graph::revealWidth(amount(comb::kFreqByte), 30, W, qRound(lit.deviceIndependentSize().width())));
    });
    new GraphDrag(FreqPaint, {stepped(shownChannel(comb::kFreqByte, GraphDrag::Axis::Horizontal, 0, 0),
                                      kFreqRect.width(), 30)});
    FBPaint = addGraph("FBPaint", kFbRect, {comb::kFeedbackByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::ramp(amount(comb::kFeedbackByte), 30, 31, W, H));
    });
    // 31 steps, one for each feedback value 0..30; frequency has 30, for bytes 0..29.
    new GraphDrag(FBPaint, {stepped(shownChannel(comb::kFeedbackByte, GraphDrag::Axis::Horizontal, 0, 0),
                                    kFbRect.width(), 31)});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 33, 88, 14), QStringLiteral("RESPONSE"), right},
        {QRect(170, 33, 88, 14), QStringLiteral("RANGE"), right},
        {QRect(16, 60, 88, 14), QStringLiteral("FREQUENCY"), right},
        {QRect(170, 60, 88, 14), QStringLiteral("FEEDBACK"), right},
    });
}

} // namespace klv
