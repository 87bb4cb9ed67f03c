#include "effects/fx/ChoRevWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/FxGraphs.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

const QRect kMixRect(10, 32, 141, 19);
const QRect kRtRect(10, 80, 141, 48);
const QRect kDpRect(178, 80, 141, 48);
const QRect kCMixRect(179, 32, 141, 19);

} // namespace

TChoRevWin::TChoRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("ChoRevEdit"), chorev::defaults(), chorev::params()) {
    setObjectName(QStringLiteral("ChoRevWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setArtwork({{QRect(40, 14, 81, 14), QStringLiteral("REV MIX"), right},
                {QRect(12, 60, 75, 14), QStringLiteral("REV TIME"), right},
                {QRect(214, 14, 77, 14), QStringLiteral("CHO MIX"), right},
                {QRect(190, 60, 68, 14), QStringLiteral("DEPTH"), right}},
               {kMixRect, kRtRect, kDpRect, kCMixRect});
    // The type's name between the reverb's and the other effect's halves.
    addTitle(QRect(116, 59, 72, 16))->setAlignment(Qt::AlignCenter);

    Mix = fxgraph::addKnobSlider(*this, QStringLiteral("Mix"), kMixRect, chorev::kReverbMixByte, 10);
    RtPaint = fxgraph::addTimeRamp(*this, QStringLiteral("RtPaint"), kRtRect, chorev::kReverbTimeByte);
    DpPaint = addGraph(QStringLiteral("DpPaint"), kDpRect, [this](QPainter& g, int W, int H) {
        graph::fillRect(g, graph::band(edit()[chorev::kDepthByte], 29, W, H));
    });
    new GraphDrag(DpPaint, {bindDrag(chorev::kDepthByte, {.axis = GraphDrag::Axis::Vertical, .range = 29,
                                                          .extent = kDpRect.height() / 2, .lo = 0, .hi = 29})});
    CMix = fxgraph::addKnobSlider(*this, QStringLiteral("CMix"), kCMixRect, chorev::kChorusMixByte, 99);
}

void TChoRevWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == chorev::kReverbMixByte) Mix->update();
    if (byte < 0 || byte == chorev::kReverbTimeByte) RtPaint->update();
    if (byte < 0 || byte == chorev::kDepthByte) DpPaint->update();
    if (byte < 0 || byte == chorev::kChorusMixByte) CMix->update();
}

} // namespace klv
