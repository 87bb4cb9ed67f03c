// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/VocWin.h"

#include "controls/NumEdit.h"
#include "effects/GraphPaint.h"
#include "effects/sfx/Voc.h"

namespace klv {

namespace {

// Builds the vocoder form: a triangle for the attack, a wave for the distortion, and a drag
// handler for each. Both graphs are drawn from the form's current values. Because the band byte
// holds two things, the attack graph reads the edit field and its drag has limits of its own.
const QRect kAttRect(16, 82, 141, 48);
const QRect kDistRect(172, 81, 141, 49);

} // namespace

TVocWin::TVocWin(EditorHost& host) : TEditorForm(host, QStringLiteral("VocEdit"), voc::defaults(), voc::params()) {
    setObjectName(QStringLiteral("VocWin"));
    addTitle(QRect(16, 12, 78, 16));
    // The longer the attack, the wider the triangle.
    AttPaint = addGraph("AttPaint", kAttRect, {voc::kBandByte}, [this](QPainter& g, int W, int H) {
        // Taken from the edit field, which holds the attack alone; the byte also carries the band
        // type, so attack 1 is byte 0 or byte 5.
        graph::fillPolygon(g, voc::attackTriangle(numEdit(voc::kBandByte)->Value(), W, H));
    });
    DistPaint = addGraph("DistPaint", kDistRect, {voc::kDistByte}, [this](QPainter& g, int W, int H) {
        graph::strokePolyline(g, graph::clipWave(amount(voc::kDistByte), W / 8.0, (H - 2) / 2, H / 2, W));
    });
    // The attack edit's own range (5 or 6 with the band type) clamps the drag.
    GraphDrag::Channel attack = shownChannel(voc::kBandByte, GraphDrag::Axis::Horizontal, 10, kAttRect.width());
    // Set before the GraphDrag is made, as the channel is copied into its list and later changes
    // to this local would not reach it.
    attack.lo = 1;
    attack.hi = 6;
    new GraphDrag(AttPaint, {attack});
    new GraphDrag(DistPaint, {shownChannel(voc::kDistByte, GraphDrag::Axis::Vertical, 10, kDistRect.height())});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(122, 12, 60, 14), QStringLiteral("18 BAND")},
        {QRect(122, 33, 60, 14), QStringLiteral("10 BAND")},
        {QRect(186, 12, 90, 14), QStringLiteral("CHORUS MIX"), right},
        {QRect(186, 37, 91, 14), QStringLiteral("SENS"), right},
        {QRect(40, 62, 81, 14), QStringLiteral("ATTACK"), right},
        {QRect(186, 62, 91, 14), QStringLiteral("DISTORTION"), right},
    });
}

} // namespace klv
