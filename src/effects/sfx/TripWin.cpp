// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/TripWin.h"

#include "effects/GraphPaint.h"
#include "effects/sfx/Trip.h"
#include "look/Sprites.h"

namespace klv {

namespace {

// Builds the time trip form: a box drawn from depth and sensitivity together, a feedback ramp and
// two polarity buttons. The box takes its amounts from the form at each paint, and dragging on it
// works on the same two bytes. kDpRect sizes both the graph and the drag.
const QRect kDpRect(16, 80, 141, 48);

} // namespace

TTripWin::TTripWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("TripEdit"), trip::defaults(), trip::params()) {
    setObjectName(QStringLiteral("TripWin"));
    addTitle(QRect(16, 10, 150, 16));
    // Depth sets the box's height, sensitivity its width; dragged up and right together.
    DpPaint = addGraph("DpPaint", kDpRect, {trip::kDepthByte, trip::kSensByte}, [this](QPainter& g, int W, int H) {
        graph::fillRect(g, trip::depthBox(amount(trip::kDepthByte), amount(trip::kSensByte), W, H));
    });
    // Depth runs over half the height because the box grows up and down from its middle line. The
    // limits 10 and 49 match the clamps in depthBox.
    new GraphDrag(DpPaint, {shownChannel(trip::kDepthByte, GraphDrag::Axis::Vertical, 10, kDpRect.height() / 2),
                            shownChannel(trip::kSensByte, GraphDrag::Axis::Horizontal, 49, kDpRect.width())});
    FbPaint = addRamp("FbPaint", QRect(171, 80, 141, 48), trip::kFeedbackByte, 30, 31, 30);

    const qreal dpr = devicePixelRatioF();
    // Plus comes first, as in the table's buttons. Faces go in the order up, down, lit, and the
    // down face is left empty.
    setChoiceFaces(trip::kPolarityByte,
                   {{sprites::signPicture(true, false, dpr), {}, sprites::signPicture(true, true, dpr)},
                    {sprites::signPicture(false, false, dpr), {}, sprites::signPicture(false, true, dpr)}});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(190, 34, 89, 14), QStringLiteral("POLARITY"), right},
        {QRect(8, 60, 45, 14), QStringLiteral("DEPTH"), right},
        {QRect(82, 60, 44, 14), QStringLiteral("SENS"), right},
        {QRect(176, 60, 82, 14), QStringLiteral("FEEDBACK"), right},
    });
}

} // namespace klv
