#include "effects/fx/FlaWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FxGraphs.h"

#include <QPainter>

namespace klv {

namespace {

const QRect kFlaRect(17, 82, 277, 48);
const QRect kManuRect(293, 81, 22, 48);

} // namespace

TFlgWin::TFlgWin(EditorHost& host) : TEditorForm(host, QStringLiteral("FlaEdit"), fla::defaults(), fla::params()) {
    setObjectName(QStringLiteral("FlgWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setArtwork({{QRect(40, 35, 66, 14), QStringLiteral("MANUAL"), right},
                {QRect(170, 35, 87, 14), QStringLiteral("FEEDBACK"), right},
                {QRect(8, 62, 45, 14), QStringLiteral("DEPTH"), right},
                {QRect(140, 62, 48, 14), QStringLiteral("RATE"), right}},
               {kFlaRect});
    addTitle(QRect(16, 10, 200, 16));

    FlaPaint = addGraph(QStringLiteral("FlaPaint"), kFlaRect, [this](QPainter& g, int W, int H) {
        const PatchData& e = edit();
        const graph::AreaWave pic = fla::picture(e[fla::kDepthByte], e[fla::kRateByte], e[fla::kManualByte], W, H);
        graph::fillRect(g, pic.area);
        graph::strokePolyline(g, pic.wave, Qt::black);
    });
    ManuPaint = fxgraph::addBarSlider(*this, QStringLiteral("ManuPaint"), kManuRect,
                                      [this](int travel) { return fla::manualBarY(edit()[fla::kManualByte], travel); });

    using Axis = GraphDrag::Axis;
    // Down deepens the picture, left quickens the wave.
    new GraphDrag(FlaPaint,
                  {bindDrag(fla::kDepthByte, {.axis = Axis::Vertical, .range = 30, .extent = kFlaRect.height() / 2,
                                              .lo = 0, .hi = 30, .invert = true}),
                   bindDrag(fla::kRateByte, {.axis = Axis::Horizontal, .range = 49, .extent = kFlaRect.width(),
                                             .lo = 0, .hi = 49, .invert = true})},
                  Qt::SizeFDiagCursor);
    // The manual drag starts from the manual value; down raises it, as the bar moves down.
    new GraphDrag(ManuPaint, {bindDrag(fla::kManualByte, {.axis = Axis::Vertical, .range = 30,
                                                          .extent = kManuRect.height(), .lo = 0, .hi = 29,
                                                          .invert = true})});
}

void TFlgWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == fla::kManualByte) ManuPaint->update();
    if (byte < 0 || (byte >= fla::kFeedbackByte && byte <= fla::kManualByte)) FlaPaint->update();
}

} // namespace klv
