// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/FpfWin.h"

#include "effects/GraphPaint.h"
#include "effects/remix/Fpf.h"

namespace klv {

namespace {

// Builds the one form that the LPF, BPF and HPF types share. The left box draws the filter curve
// from resonance and frequency, the right one the LFO from rate and depth, and each box has a
// single drag that works on two bytes, one per direction. What tells the types apart is the patch
// type, which kindOf() turns into a curve shape during painting.
const QRect kFreqRect(16, 80, 141, 49);
const QRect kDpRect(171, 80, 141, 49);

// Type 5 is low pass and 6 is band pass; any other number falls through to high pass.
graph::PassFilter kindOf(int type) {
    return type == 5 ? graph::PassFilter::Low : type == 6 ? graph::PassFilter::Band : graph::PassFilter::High;
}

} // namespace

TFpfWin::TFpfWin(EditorHost& host) : TEditorForm(host, QStringLiteral("FpfEdit"), fpf::defaults(), fpf::params()) {
    setObjectName(QStringLiteral("FpfWin"));
    addTitle(QRect(16, 10, 150, 16));
    // The shape of the type being edited; resonance up and down, frequency sideways.
    FreqPaint = addGraph("FreqPaint", kFreqRect, {fpf::kResoByte, fpf::kFreqByte}, [this](QPainter& g, int W, int H) {
        // The type is read at each paint instead of being captured, so the curve follows the patch
        // being edited. passFilter() takes frequency before resonance, the reverse of their byte
        // order.
        graph::drawFilter(g, graph::passFilter(kindOf(edit().type()), amount(fpf::kFreqByte), amount(fpf::kResoByte), W, H));
    });
    new GraphDrag(FreqPaint,
                  {shownChannel(fpf::kResoByte, GraphDrag::Axis::Vertical, 10, kFreqRect.height()),
                   shownChannel(fpf::kFreqByte, GraphDrag::Axis::Horizontal, 29, kFreqRect.width())},
                  Qt::SizeFDiagCursor);
    DpPaint = addGraph("DpPaint", kDpRect, {fpf::kRateByte, fpf::kDepthByte}, [this](QPainter& g, int W, int H) {
        graph::drawLfo(g, graph::lfoGraph(amount(fpf::kDepthByte), 30, 30, amount(fpf::kRateByte), W, H));
    });
    // Depth gets half the box height, 24 of 49 pixels, and the final true reverses the rate's
    // direction, as in the STEP CRY form.
    new GraphDrag(DpPaint,
                  {shownChannel(fpf::kDepthByte, GraphDrag::Axis::Vertical, 30, kDpRect.height() / 2),
                   shownChannel(fpf::kRateByte, GraphDrag::Axis::Horizontal, 49, kDpRect.width(), true)},
                  Qt::SizeFDiagCursor);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 33, 88, 14), QStringLiteral("RESONANCE"), right},
        {QRect(16, 60, 88, 14), QStringLiteral("FREQUENCY"), right},
        {QRect(170, 33, 88, 14), QStringLiteral("LFO RATE"), right},
        {QRect(170, 60, 88, 14), QStringLiteral("LFO DEPTH"), right},
    });
}

} // namespace klv
