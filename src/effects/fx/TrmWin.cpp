#include "effects/fx/TrmWin.h"

#include "app/Artwork.h"
#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/FxGraphs.h"
#include "effects/fx/Trm.h"

#include <QPainter>

namespace klv {

namespace {

const QRect kDpRect(16, 80, 277, 48);
const QRect kWidthRect(47, 34, 91, 10);
const QRect kClipRect(293, 79, 22, 48);

// The width scale runs from tremolo to auto-pan, under the hand's track.
void decorate(QPainter& p) {
    artwork::panelText(p, QRectF(kWidthRect.left() - 4, kWidthRect.bottom() + 3, 30, 9), QStringLiteral("TRM"),
                       Qt::AlignLeft | Qt::AlignVCenter, 7);
    artwork::panelText(p, QRectF(kWidthRect.right() - 25, kWidthRect.bottom() + 3, 30, 9), QStringLiteral("PAN"),
                       Qt::AlignRight | Qt::AlignVCenter, 7);
}

} // namespace

TTrmWin::TTrmWin(EditorHost& host) : TEditorForm(host, QStringLiteral("TrmEdit"), trm::defaults(), trm::params()) {
    setObjectName(QStringLiteral("TrmWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setArtwork({{QRect(170, 32, 80, 14), QStringLiteral("WIDTH"), Qt::AlignLeft | Qt::AlignVCenter},
                {QRect(8, 60, 46, 14), QStringLiteral("DEPTH"), right},
                {QRect(110, 60, 51, 14), QStringLiteral("RATE"), right},
                {QRect(230, 60, 46, 14), QStringLiteral("CLIP"), right}},
               {kDpRect, kWidthRect}, decorate);
    addTitle(QRect(16, 10, 200, 16));

    DpPaint = addGraph(QStringLiteral("DpPaint"), kDpRect, [this](QPainter& g, int W, int H) {
        const PatchData& e = edit();
        const graph::AreaWave pic = trm::picture(e[trm::kDepthByte], e[trm::kRateByte], e[trm::kClipByte], W, H);
        graph::fillRect(g, pic.area);
        graph::strokePolyline(g, pic.wave, Qt::black);
    });
    WidthPaint = addGraph(QStringLiteral("WidthPaint"), kWidthRect, [this](QPainter& g, int W, int) {
        const int x = trm::handX(edit()[trm::kWidthByte], W, fxgraph::kHand.width());
        graph::drawKeyedSprite(g, QPoint(x, 0), artwork::pointingHand(g.device()->devicePixelRatioF()), QPoint(0, 0));
    });
    ClipPaint = fxgraph::addBarSlider(*this, QStringLiteral("ClipPaint"), kClipRect,
                                      [this](int travel) { return trm::clipBarY(edit()[trm::kClipByte], travel); });

    using Axis = GraphDrag::Axis;
    new GraphDrag(DpPaint,
                  {bindDrag(trm::kDepthByte, {.axis = Axis::Vertical, .range = 9, .extent = kDpRect.height() / 2,
                                              .lo = 0, .hi = 9}),
                   bindDrag(trm::kRateByte, {.axis = Axis::Horizontal, .range = 49, .extent = kDpRect.width(),
                                             .lo = 0, .hi = 49, .invert = true})},
                  Qt::SizeBDiagCursor);
    new GraphDrag(WidthPaint, {bindDrag(trm::kWidthByte, {.axis = Axis::Horizontal, .range = 10,
                                                          .extent = kWidthRect.width(), .lo = 0, .hi = 10})});
    // The slider is narrow: the drag keeps following the pointer up to one
    // box width beside it.
    auto* clip = new GraphDrag(ClipPaint, {bindDrag(trm::kClipByte, {.axis = Axis::Vertical, .range = 10,
                                                                     .extent = kClipRect.height(), .lo = 0,
                                                                     .hi = 10})});
    clip->setFallBackMargin(kClipRect.width());
}

void TTrmWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == trm::kWidthByte) WidthPaint->update();
    if (byte < 0 || byte == trm::kClipByte) ClipPaint->update();
    if (byte < 0 || byte == trm::kDepthByte || byte == trm::kRateByte || byte == trm::kClipByte) DpPaint->update();
}

} // namespace klv
