// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/LoFiWin.h"

#include "effects/GraphPaint.h"
#include "effects/remix/LoFi.h"

#include <algorithm>

namespace klv {

namespace {

// Builds the Lo-Fi form: the base class gets the defaults and field table, then two graphs are
// added, each tied to one byte and given a drag handler. The drawing lambdas call amount() when
// they run, so a picture follows the value of that moment.
const QRect kDistRect(16, 80, 141, 49);
const QRect kToneRect(171, 84, 141, 45);

} // namespace

TLoFiWin::TLoFiWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("LoFiEdit"), lofi::defaults(), lofi::params()) {
    setObjectName(QStringLiteral("LoFiWin"));
    addTitle(QRect(16, 10, 150, 16));
    // Two periods whose flanks steepen with distortion; dragged up and down.
    DistPaint = addGraph("DistPaint", kDistRect, {lofi::kDistByte}, [this](QPainter& g, int W, int H) {
        // Amounts above 9 draw as 9, the stored value behind the field's top of 10.
        graph::strokePolyline(g, graph::clipWave(std::min(amount(lofi::kDistByte), 9), W / 8.0, (H - 2) / 2, H / 2, W));
    });
    new GraphDrag(DistPaint, {shownChannel(lofi::kDistByte, GraphDrag::Axis::Vertical, 10, kDistRect.height())});
    // A low-pass shape whose edge follows the tone; dragged sideways.
    TonePaint = addGraph("TonePaint", kToneRect, {lofi::kToneByte}, [this](QPainter& g, int W, int H) {
        // Stored 0 to 19 becomes 1 to 20 parts of the width less 20: at width 141 the edge lies at
        // 121 * 1 / 20 = 6 for 0 and at 121 for 19.
        graph::fillPolygon(g, graph::cutoff((W - 20) * (std::min(amount(lofi::kToneByte), 19) + 1) / 20, H));
    });
    new GraphDrag(TonePaint,
                  {shownChannel(lofi::kToneByte, GraphDrag::Axis::Horizontal, 20, kToneRect.width() - 20)});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 33, 88, 14), QStringLiteral("CHARACTER"), right},
        {QRect(170, 33, 88, 14), QStringLiteral("COLOR"), right},
        {QRect(16, 60, 88, 14), QStringLiteral("DISTORTION"), right},
        {QRect(170, 60, 88, 14), QStringLiteral("TONE"), right},
    });
}

} // namespace klv
