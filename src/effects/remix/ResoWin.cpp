// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/ResoWin.h"

#include "effects/GraphPaint.h"
#include "effects/remix/Reso.h"

namespace klv {

namespace {

// Builds the RESONANCE form from the shared defaults and field table, then adds a one-byte
// resonance graph and an LFO graph that depends on two bytes. The rectangles are named because the
// drag handlers take their spans from the same sizes the graphs are given.
const QRect kResoRect(16, 80, 141, 49);
const QRect kDpRect(171, 80, 141, 49);

} // namespace

TResoWin::TResoWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("ResoEdit"), reso::defaults(), reso::params()) {
    setObjectName(QStringLiteral("ResoWin"));
    addTitle(QRect(16, 10, 150, 16));
    ResoPaint = addGraph("ResoPaint", kResoRect, {reso::kResoByte}, [this](QPainter& g, int W, int H) {
        graph::drawFilter(g, graph::resonanceShape(amount(reso::kResoByte), W, H));
    });
    new GraphDrag(ResoPaint, {shownChannel(reso::kResoByte, GraphDrag::Axis::Vertical, 10, kResoRect.height())});
    // Both bytes are listed because the picture is computed from both, rate and depth.
    DpPaint = addGraph("DpPaint", kDpRect, {reso::kRateByte, reso::kDepthByte}, [this](QPainter& g, int W, int H) {
        graph::drawLfo(g, graph::lfoGraph(amount(reso::kDepthByte), 30, 29, amount(reso::kRateByte), W, H));
    });
    // One handler carries two channels: vertical movement sets depth, with 30 over half the height
    // (49 / 2 = 24), and horizontal movement sets rate, with 49 for stored 0 to 49. Hence the
    // diagonal cursor.
    new GraphDrag(DpPaint,
                  {shownChannel(reso::kDepthByte, GraphDrag::Axis::Vertical, 30, kDpRect.height() / 2),
                   shownChannel(reso::kRateByte, GraphDrag::Axis::Horizontal, 49, kDpRect.width(), true)},
                  Qt::SizeFDiagCursor);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 33, 88, 14), QStringLiteral("RESONANCE"), right},
        {QRect(6, 60, 98, 14), QStringLiteral("SENSITIVITY"), right},
        {QRect(170, 33, 88, 14), QStringLiteral("LFO RATE"), right},
        {QRect(170, 60, 88, 14), QStringLiteral("LFO DEPTH"), right},
    });
}

} // namespace klv
