// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/CRevWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/extra/CRev.h"
#include "look/Artwork.h"

#include <QPainter>

namespace klv {

namespace {

using artwork::labelAfter;
using artwork::labelBefore;

// Builds the reverb editor's form: the graphs of both panels, their drag handling and the labels
// around the fields. Field positions are looked up in the model's table, so moving a field there
// moves its label too. The filter graphs share one path: addFilter creates the box and attaches
// the drag, and the draw function asks the model for an outline of the byte's present value.
// Nothing of a shape is stored in the form.
const QRect kRevtRect(16, 80, 141, 48);
const QRect kEqRect(171, 80, 142, 48);
const QRect kLfcRect(51, 175, 141, 45);
const QRect kHfcRect(241, 175, 141, 45);
const QRect kXfcRect(430, 175, 141, 45);

// Finds a field by its main byte. A byte that is only a row's lowByte, such as kPreDelayRest, is
// not found and yields an empty rectangle, so labels must ask for kPreDelay.
QRect fieldOf(int byte) {
    for (const editor::ParamDesc& d : crev::params())
        if (d.byte == byte) return QRect(d.x, d.y, d.w, d.h);
    return {};
}

} // namespace

TCRevWin::TCRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("CRevEdit"), crev::defaults(), crev::params(),
                  QSize(crev::kExtWidth, crev::kExtHeight)) {
    setObjectName(QStringLiteral("CRevWin"));
    GetExtPanel()->setObjectName(QStringLiteral("CRevEX"));
    addTitle(QRect(16, 8, 150, 16));

    // Time: dragging right lengthens it, 30 steps across the graph.
    RevtPaint = addRamp("RevtPaint", kRevtRect, crev::kTime, 29, 30, 30);
    EqPaint = addShelvingEq("EqPaint", kEqRect, crev::kEqLow, crev::kEqHigh);

    // The draw function reads the byte anew at each paint, so a repaint is enough to show a
    // changed value. The limit handed over is the last byte value, not the last shown one.
    LfcPaint =
        addFilter("LfcPaint", kLfcRect, crev::kLpf, crev::kLastCutoff, [this](QPainter& g, int W, int H) {
            graph::fillPolygon(g, crev::lpfShape(amount(crev::kLpf), W, H));
        });
    HfcPaint =
        addFilter("HfcPaint", kHfcRect, crev::kHpf, crev::kLastCutoff, [this](QPainter& g, int W, int H) {
            graph::fillPolygon(g, crev::hpfShape(amount(crev::kHpf), W, H));
        });
    // Stroked as two open lines rather than filled, because the low and high bands overlap under
    // their slopes and fills would hide the crossing.
    XfcPaint =
        addFilter("XfcPaint", kXfcRect, crev::kXover, crev::kLastXover, [this](QPainter& g, int W, int H) {
            const crev::Crossover x = crev::crossoverShape(amount(crev::kXover), W, H);
            graph::strokePolyline(g, x.low);
            graph::strokePolyline(g, x.high);
        });

    drawPanel({
        labelBefore(fieldOf(crev::kHighRatio), QStringLiteral("HIGH RATIO"), 90),
        labelBefore(fieldOf(crev::kTime), QStringLiteral("REV TIME"), 76),
        labelBefore(fieldOf(crev::kEqLow), QStringLiteral("EQ LOW"), 60),
        labelBefore(fieldOf(crev::kEqHigh), QStringLiteral("HIGH"), 40),
        labelAfter(fieldOf(crev::kEqHigh), QStringLiteral("dB"), 18),
    });
    drawExtPanel({
        {QRect(14, 4, 200, 14), QStringLiteral("CUSTOM REV"), Qt::AlignLeft | Qt::AlignVCenter},
        labelBefore(fieldOf(crev::kLowRatio), QStringLiteral("LOW RATIO"), 110),
        labelBefore(fieldOf(crev::kPreDelay), QStringLiteral("PRE DELAY"), 110),
        labelAfter(fieldOf(crev::kPreDelay), QStringLiteral("ms")),
        labelBefore(fieldOf(crev::kDensity), QStringLiteral("DENSITY"), 110),
        labelBefore(fieldOf(crev::kErLevel), QStringLiteral("ER LEVEL"), 120),
        labelBefore(fieldOf(crev::kErEnvelope), QStringLiteral("ER ENVELOPE"), 120),
        labelBefore(fieldOf(crev::kPostDelay), QStringLiteral("POST DELAY"), 120),
        labelAfter(fieldOf(crev::kPostDelay), QStringLiteral("ms")),
        labelBefore(fieldOf(crev::kErDecay), QStringLiteral("ER DECAY"), 120),
        labelBefore(fieldOf(crev::kColor), QStringLiteral("COLOR"), 120),
        labelBefore(fieldOf(crev::kDiffusion), QStringLiteral("DIFFUSION"), 120),
        labelBefore(fieldOf(crev::kLpf), QStringLiteral("LPF"), 60),
        labelBefore(fieldOf(crev::kHpf), QStringLiteral("HPF"), 60),
        labelBefore(fieldOf(crev::kXover), QStringLiteral("XOVER"), 60),
    });
}

// The byte in the list ties the graph to its parameter, and the drag works on the same byte. With
// the LPF's 16 steps over 141 - 20 = 121 pixels, one step takes about 7.6 pixels of dragging. The
// slope is left out of the travel because the shapes keep that width free for it.
TNewPaintBox* TCRevWin::addFilter(const char* name, const QRect& place, int byte, int steps, GraphDraw draw) {
    TNewPaintBox* box = addExtGraph(name, place, {byte}, std::move(draw));
    new GraphDrag(
        box, {shownChannel(byte, GraphDrag::Axis::Horizontal, steps, place.width() - crev::kFilterSlope)});
    return box;
}

} // namespace klv
