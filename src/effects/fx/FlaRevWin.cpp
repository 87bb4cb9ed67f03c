#include "effects/fx/FlaRevWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/FxGraphs.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

const QRect kMixRect(14, 32, 141, 19);
const QRect kRtRect(11, 80, 141, 48);
const QRect kFrtRect(177, 80, 141, 48);

} // namespace

TFlaRevWin::TFlaRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("FlaRevEdit"), flarev::defaults(), flarev::params()) {
    setObjectName(QStringLiteral("FlaRevWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setArtwork({{QRect(40, 14, 81, 14), QStringLiteral("REV MIX"), right},
                {QRect(12, 60, 75, 14), QStringLiteral("REV TIME"), right},
                {QRect(180, 32, 84, 14), QStringLiteral("FEEDBACK"), right},
                {QRect(200, 60, 89, 14), QStringLiteral("FLG RATE"), right}},
               {kMixRect, kRtRect, kFrtRect});
    // The type's name between the reverb's and the other effect's halves.
    addTitle(QRect(116, 59, 72, 16))->setAlignment(Qt::AlignCenter);

    Mix = fxgraph::addKnobSlider(*this, QStringLiteral("Mix"), kMixRect, flarev::kReverbMixByte, 10);
    RtPaint = fxgraph::addTimeRamp(*this, QStringLiteral("RtPaint"), kRtRect, flarev::kReverbTimeByte);
    FrtPaint = addGraph(QStringLiteral("FrtPaint"), kFrtRect, [this](QPainter& g, int W, int H) {
        graph::strokePolyline(g, graph::rateWave(edit()[flarev::kRateByte], graph::kRateFactor, H / 2, H / 2, W));
    });
    // Dragging left quickens the flanger.
    new GraphDrag(FrtPaint, {bindDrag(flarev::kRateByte, {.axis = GraphDrag::Axis::Horizontal, .range = 49,
                                                          .extent = kFrtRect.width(), .lo = 0, .hi = 49,
                                                          .invert = true})});
}

void TFlaRevWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == flarev::kReverbMixByte) Mix->update();
    if (byte < 0 || byte == flarev::kReverbTimeByte) RtPaint->update();
    if (byte < 0 || byte == flarev::kRateByte) FrtPaint->update();
}

} // namespace klv
