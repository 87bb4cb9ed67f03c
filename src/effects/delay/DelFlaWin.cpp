// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelFlaWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelayWin.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {
// Builds the delay and flanger form in its constructor: the base class receives the defaults and
// the field table, then the graphs, the title and the labels are added. The rate graph and its
// drag handler share this rectangle, so 49 rate steps span the drawn width.
const QRect kRtRect(9, 80, 141, 48);
}

TDelFlaWin::TDelFlaWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("DelFlaEdit"), delfla::defaults(), delfla::params()) {
    setObjectName(QStringLiteral("DelFlaWin"));
    // Reads the byte anew at each paint. The default 6 gives 6 * 20 / 49 + 1, about 3.4 cycles,
    // and 49 gives 21.
    RtPaint = addGraph("RtPaint", kRtRect, {delfla::kRateByte}, [this](QPainter& g, int W, int H) {
        graph::strokePolyline(
            g, graph::rateWave(edit()[delfla::kRateByte], graph::kRateFactor, H / 2, H / 2, W));
    });
    // Dragging left packs in more cycles.
    new GraphDrag(RtPaint,
                  {shownChannel(delfla::kRateByte, GraphDrag::Axis::Horizontal, 49, kRtRect.width(), true)});
    FbPaint = addRamp("FbPaint", QRect(178, 80, 141, 48), delfla::kFeedbackByte, 30, 31, 30);
    addTitle(QRect(178, 8, 140, 16))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    std::vector<artwork::PanelLabel> labels =
        seriesLabels(*this, delfla::kFlangerFeedbackByte, QStringLiteral("FEEDBACK"), 80, delfla::kRateByte,
                     QStringLiteral("RATE"), 80);
    // Has to join the list before drawPanel receives it.
    labels.push_back({QRect(10, 8, 120, 14), QStringLiteral("FLANGER"), Qt::AlignLeft | Qt::AlignVCenter});
    drawPanel(labels);
}

} // namespace klv
