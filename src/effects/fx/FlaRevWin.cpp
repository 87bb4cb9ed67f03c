// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/FlaRevWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/FlaRev.h"
#include "look/Artwork.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// Builds a form with reverb controls on the left and the flanger's rate wave on the right. The
// base class gets the defaults and field table, then the constructor adds graphs that use the same
// patch bytes. Feedback has a number field and a label but no graph of its own.
const QRect kMixRect(14, 32, 141, 19);
const QRect kRtRect(11, 80, 141, 48);
const QRect kFrtRect(177, 80, 141, 48);

} // namespace

TFlaRevWin::TFlaRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("FlaRevEdit"), flarev::defaults(), flarev::params()) {
    setObjectName(QStringLiteral("FlaRevWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The type's name (series or parallel) between the reverb's half and the flanger's.
    addTitle(QRect(116, 59, 72, 16))->setAlignment(Qt::AlignCenter);

    // The knob is made for the screen's pixel ratio as the form is built. 10 is the highest stored
    // mix, shown as 11.
    Mix = addSlider("Mix", kMixRect, flarev::kReverbMixByte, 10, artwork::mixKnob(devicePixelRatioF()));
    RtPaint = addRamp("RtPaint", kRtRect, flarev::kReverbTimeByte, 29, 30, 30);
    FrtPaint = addGraph("FrtPaint", kFrtRect, {flarev::kRateByte}, [this](QPainter& g, int W, int H) {
        // Centre and swing are both H / 2, so for H = 48 the wave is centred on row 24 and fills
        // the height.
        graph::strokePolyline(g, graph::rateWave(amount(flarev::kRateByte), graph::kRateFactor, H / 2, H / 2, W));
    });
    // Dragging left quickens the flanger.
    new GraphDrag(FrtPaint, {shownChannel(flarev::kRateByte, GraphDrag::Axis::Horizontal, 49, kFrtRect.width(), true)});

    // A label ends 4 pixels before its field and sits 3 pixels lower, which centres its 14 pixels
    // in the field's 20. FEEDBACK ends at 264, its field starts at 268.
    drawPanel({{QRect(40, 14, 81, 14), QStringLiteral("REV MIX"), right},
               {QRect(12, 60, 75, 14), QStringLiteral("REV TIME"), right},
               {QRect(180, 32, 84, 14), QStringLiteral("FEEDBACK"), right},
               {QRect(200, 60, 89, 14), QStringLiteral("FLG RATE"), right}});
}

} // namespace klv
