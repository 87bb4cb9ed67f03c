// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/ChoRevWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/ChoRev.h"
#include "look/Artwork.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// Builds a form with the reverb's controls on the left and the chorus's on the right. The base
// constructor receives the defaults and field table first; the body then adds graphs tied to the
// same bytes, and labels for the fields. The graph callback reads its value when it paints, so it
// follows the current patch.
const QRect kMixRect(10, 32, 141, 19);
const QRect kRtRect(10, 80, 141, 48);
const QRect kDpRect(178, 80, 141, 48);
const QRect kCMixRect(179, 32, 141, 19);

} // namespace

TChoRevWin::TChoRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("ChoRevEdit"), chorev::defaults(), chorev::params()) {
    setObjectName(QStringLiteral("ChoRevWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The type's name between the reverb's half and the chorus's.
    addTitle(QRect(116, 59, 72, 16))->setAlignment(Qt::AlignCenter);

    // The limits 10, 29 and 99 used for these graphs are the highest stored bytes, not the shown
    // maxima 11, 30 and 99.
    Mix = addSlider("Mix", kMixRect, chorev::kReverbMixByte, 10, artwork::mixKnob(devicePixelRatioF()));
    RtPaint = addRamp("RtPaint", kRtRect, chorev::kReverbTimeByte, 29, 30, 30);
    DpPaint = addGraph("DpPaint", kDpRect, {chorev::kDepthByte}, [this](QPainter& g, int W, int H) {
        graph::fillRect(g, graph::band(amount(chorev::kDepthByte), 29, W, H));
    });
    // The 29 depth steps are spread over half the graph's height, 24 of 48 pixels, so a short drag
    // covers the whole range.
    new GraphDrag(DpPaint, {shownChannel(chorev::kDepthByte, GraphDrag::Axis::Vertical, 29, kDpRect.height() / 2)});
    CMix = addSlider("CMix", kCMixRect, chorev::kChorusMixByte, 99, artwork::mixKnob(devicePixelRatioF()));

    // A label ends 4 pixels left of its field: REV TIME ends at 12 + 75 = 87 and its field starts
    // at 91. Move both together.
    drawPanel({{QRect(40, 14, 81, 14), QStringLiteral("REV MIX"), right},
               {QRect(12, 60, 75, 14), QStringLiteral("REV TIME"), right},
               {QRect(214, 14, 77, 14), QStringLiteral("CHO MIX"), right},
               {QRect(190, 60, 68, 14), QStringLiteral("DEPTH"), right}});
}

} // namespace klv
