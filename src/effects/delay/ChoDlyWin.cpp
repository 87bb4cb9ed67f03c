// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/ChoDlyWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/delay/ChoDly.h"
#include "effects/delay/DelayWin.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {
// Builds the chorus and delay form in its constructor: the base class receives the defaults and
// the field table, then the slider, the graphs and the labels are added. The depth graph and its
// drag handler share this rectangle, so the drag's extent follows the drawn height.
const QRect kDpRect(10, 80, 140, 48);
}

TChoDlyWin::TChoDlyWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("ChoDelEdit"), chodly::defaults(), chodly::params()) {
    setObjectName(QStringLiteral("ChoDlyWin"));
    Mix = addSlider("Mix", QRect(10, 32, 141, 19), chodly::kMixByte, 10,
                    artwork::mixKnob(devicePixelRatioF()));
    DpPaint = addGraph("DpPaint", kDpRect, {chodly::kDepthByte}, [this](QPainter& g, int W, int H) {
        // Reads the byte anew at each paint. Depth is stored as 0..29, so 29 fills the 48 rows and
        // the default 14 gives a half height of 19 * 14 / 29 + 5 = 14.
        graph::fillRect(g, graph::band(edit()[chodly::kDepthByte], 29, W, H));
    });
    // Upwards thickens the band: 29 steps over half the height.
    new GraphDrag(DpPaint,
                  {shownChannel(chodly::kDepthByte, GraphDrag::Axis::Vertical, 29, kDpRect.height() / 2)});
    FbPaint = addRamp("FbPaint", QRect(178, 80, 141, 48), chodly::kFeedbackByte, 30, 31, 30);
    addTitle(QRect(178, 8, 140, 16))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    std::vector<artwork::PanelLabel> labels =
        seriesLabels(*this, chodly::kMixByte, QStringLiteral("CHORUS MIX"), 100, chodly::kDepthByte,
                     QStringLiteral("DEPTH"), 80);
    drawPanel(labels);
}

} // namespace klv
