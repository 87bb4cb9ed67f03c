// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/FlaWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/Fla.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the flanger form around one wide picture and a narrow manual slider. The callbacks read
// the current bytes and leave the geometry to the fla functions, so this code only paints the
// result and attaches the drags. The drags change the same bytes that the number fields show.
// Feedback is edited through its number field alone.
const QRect kFlaRect(17, 82, 277, 48);
const QRect kManuRect(293, 81, 22, 48);

} // namespace

TFlgWin::TFlgWin(EditorHost& host) : TEditorForm(host, QStringLiteral("FlaEdit"), fla::defaults(), fla::params()) {
    setObjectName(QStringLiteral("FlgWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    addTitle(QRect(16, 10, 200, 16));

    // The manual byte is listed here as well as for its slider, because it also shifts the wave in
    // this picture.
    FlaPaint = addGraph("FlaPaint", kFlaRect, {fla::kFeedbackByte, fla::kDepthByte, fla::kRateByte, fla::kManualByte},
                        [this](QPainter& g, int W, int H) {
                            const graph::LfoGraph pic = fla::picture(amount(fla::kDepthByte), amount(fla::kRateByte),
                                                                     amount(fla::kManualByte), W, H);
                            graph::drawLfo(g, pic);
                        });
    // The callback receives the bar's travel when the slider is drawn, so the bar's position
    // follows both the value and the slider's size.
    ManuPaint = addBarSlider("ManuPaint", kManuRect, fla::kManualByte,
                             [this](int travel) { return fla::manualBarY(amount(fla::kManualByte), travel); });

    using Axis = GraphDrag::Axis;
    // Down deepens the picture, left quickens the wave.
    new GraphDrag(FlaPaint,
                  {shownChannel(fla::kDepthByte, Axis::Vertical, 30, kFlaRect.height() / 2, true),
                   shownChannel(fla::kRateByte, Axis::Horizontal, 49, kFlaRect.width(), true)},
                  Qt::SizeFDiagCursor);
    // The manual drag starts from the manual value; down raises it, as the bar moves down.
    new GraphDrag(ManuPaint, {shownChannel(fla::kManualByte, Axis::Vertical, 30, kManuRect.height(), true)});

    // Label places follow the parameter table: MANUAL ends at 40 + 66 = 106, 4 pixels before its
    // field at 110.
    drawPanel({{QRect(40, 35, 66, 14), QStringLiteral("MANUAL"), right},
               {QRect(170, 35, 87, 14), QStringLiteral("FEEDBACK"), right},
               {QRect(8, 62, 45, 14), QStringLiteral("DEPTH"), right},
               {QRect(140, 62, 48, 14), QStringLiteral("RATE"), right}});
}

} // namespace klv
