// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/ChoWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/Cho.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the chorus form: a draggable tone curve on the right, and a depth and rate wave on the
// left. Graphs and number fields meet through the patch bytes they share. Pre-delay has a number
// field and a label but no graph.
const QRect kToneRect(171, 84, 141, 45);
const QRect kDpRect(16, 80, 141, 48);

} // namespace

TChoWin::TChoWin(EditorHost& host) : TEditorForm(host, QStringLiteral("ChoEdit"), cho::defaults(), cho::params()) {
    setObjectName(QStringLiteral("ChoWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    addTitle(QRect(16, 10, 200, 16));

    TonePaint = addGraph("TonePaint", kToneRect, {cho::kToneByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::cutoff(cho::toneEdge(amount(cho::kToneByte), W), H));
    });
    // Eleven steps over 141 - 20 = 121 pixels make 11 pixels a step, the distance toneEdge moves
    // for one tone value, so the edge keeps pace with the pointer. Change this travel together
    // with toneEdge.
    new GraphDrag(TonePaint, {shownChannel(cho::kToneByte, GraphDrag::Axis::Horizontal, 11, kToneRect.width() - 20)});
    DpPaint = addLfo("DpPaint", kDpRect, cho::kDepthByte, cho::kRateByte);

    // Labels are placed by hand to end 4 pixels before the fields of the parameter table: PRE DLY
    // ends at 79, its field starts at 83.
    drawPanel({{QRect(8, 34, 71, 14), QStringLiteral("PRE DLY"), right},
               {QRect(8, 60, 45, 14), QStringLiteral("DEPTH"), right},
               {QRect(84, 60, 39, 14), QStringLiteral("RATE"), right},
               {QRect(190, 60, 69, 14), QStringLiteral("TONE"), right}});
}

} // namespace klv
