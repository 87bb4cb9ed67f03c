// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/TrmWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/Trm.h"
#include "look/Artwork.h"
#include "look/Sprites.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the form for a tremolo patch: a hand on a width track, a picture that shows depth, rate
// and clip together, and a bar slider for clip. Each paint callback fetches the current amounts
// and leaves the geometry to the trm functions, so this code decides only placement and drag
// scales. Clip can be dragged only on its own slider, yet it is listed among the picture's bytes
// because it shapes the wave there too.
const QRect kDpRect(16, 80, 277, 48);
const QRect kWidthRect(47, 34, 91, 10);
const QRect kClipRect(293, 79, 22, 48);
// The track is 91 pixels wide, so 80 remain beside the hand: 8 pixels for each of the 10 steps
// between the 11 widths.
constexpr int kHandWidth = 11; // WHandImage, 11 x 10

// The width scale runs from tremolo to auto-pan, under the hand's track.
void decorate(QPainter& p) {
    // TRM starts 4 pixels left of the track and PAN ends 4 pixels right of it. QRect::right() is
    // the last pixel inside, 137, so 137 - 25 + 30 = 142 lies 4 beyond the edge at 138.
    artwork::panelText(p, QRectF(kWidthRect.left() - 4, kWidthRect.bottom() + 3, 30, 9), QStringLiteral("TRM"),
                       Qt::AlignLeft | Qt::AlignVCenter, 7);
    artwork::panelText(p, QRectF(kWidthRect.right() - 25, kWidthRect.bottom() + 3, 30, 9), QStringLiteral("PAN"),
                       Qt::AlignRight | Qt::AlignVCenter, 7);
}

} // namespace

TTrmWin::TTrmWin(EditorHost& host) : TEditorForm(host, QStringLiteral("TrmEdit"), trm::defaults(), trm::params()) {
    setObjectName(QStringLiteral("TrmWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    addTitle(QRect(16, 10, 200, 16));

    DpPaint = addGraph("DpPaint", kDpRect, {trm::kDepthByte, trm::kRateByte, trm::kClipByte},
                       [this](QPainter& g, int W, int H) {
                           const graph::LfoGraph pic = trm::picture(amount(trm::kDepthByte), amount(trm::kRateByte),
                                                                    amount(trm::kClipByte), W, H);
                           graph::drawLfo(g, pic);
                       });
    // The hand is a keyed sprite: its top-left pixel's colour is see-through.
    WidthPaint = addGraph("WidthPaint", kWidthRect, {trm::kWidthByte}, [this](QPainter& g, int W, int) {
        // Only x moves: the hand is as tall as its 10-pixel box, so it is drawn at y = 0.
        const int x = trm::handX(amount(trm::kWidthByte), W, kHandWidth);
        graph::drawKeyedSprite(g, QPoint(x, 0), sprites::pointingHand(g.device()->devicePixelRatioF()), QPoint(0, 0));
    });
    ClipPaint = addBarSlider("ClipPaint", kClipRect, trm::kClipByte,
                             [this](int travel) { return trm::clipBarY(amount(trm::kClipByte), travel); });

    using Axis = GraphDrag::Axis;
    // One drag sets two bytes. The band grows from the middle line both up and down, so depth uses
    // half the height: 9 steps over 24 pixels. Rate spreads its 49 steps over the full 277.
    new GraphDrag(DpPaint,
                  {shownChannel(trm::kDepthByte, Axis::Vertical, 9, kDpRect.height() / 2),
                   shownChannel(trm::kRateByte, Axis::Horizontal, 49, kDpRect.width(), true)},
                  Qt::SizeBDiagCursor);
    new GraphDrag(WidthPaint, {shownChannel(trm::kWidthByte, Axis::Horizontal, 10, kWidthRect.width())});
    // The slider is narrow: the drag keeps following the pointer up to one
    // box width beside it.
    auto* clip = new GraphDrag(ClipPaint, {shownChannel(trm::kClipByte, Axis::Vertical, 10, kClipRect.height())});
    clip->setFallBackMargin(kClipRect.width());

    drawPanel({{QRect(170, 32, 80, 14), QStringLiteral("WIDTH"), Qt::AlignLeft | Qt::AlignVCenter},
               {QRect(8, 60, 46, 14), QStringLiteral("DEPTH"), right},
               {QRect(110, 60, 51, 14), QStringLiteral("RATE"), right},
               {QRect(230, 60, 46, 14), QStringLiteral("CLIP"), right}}, {}, decorate);
}

} // namespace klv
