// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownReverbWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/mixdown/MixdownArt.h"
#include "look/Artwork.h"

#include <QPainter>

namespace klv {

namespace {

using mixverb::Kind;

// Builds one editor form that serves four types, told apart by the Kind passed to the constructor.
// look() picks the names, mixverb supplies the defaults, field table and shapes, and the
// constructor adds three graph boxes whose painters read the current patch bytes when they run. A
// GraphDrag on each box works on the same byte that the box draws. Captions, scales and the stereo
// picture go on the panel behind the boxes.
const QRect kRtRect(171, 82, 141, 48);
const QRect kIntRect(17, 82, 141, 48);
const QRect kMixRect(170, 34, 142, 19);

struct Look {
    const char* panel;
    const char* form;
};

// Indexed by the value of Kind, so the entries must follow the enum's order.
const Look& look(Kind kind) {
    static const Look kLooks[] = {
        {"PowEdit", "PowWin"},
        {"WideEdit", "WideWin"},
        {"BoostEdit", "BoostWin"},
        {"VocalEdit", "VocalWin"},
    };
    return kLooks[static_cast<std::size_t>(kind)];
}

} // namespace

// The base class gets the parameter kind rather than kind_, which is still unset while the base is
// being built. MixImage comes after the base because devicePixelRatioF() needs a constructed
// widget.
TMixReverbWin::TMixReverbWin(EditorHost& host, Kind kind)
    : TEditorForm(host, QString::fromLatin1(look(kind).panel), mixverb::defaults(kind), mixverb::params(kind)),
      MixImage(artwork::mixKnob(devicePixelRatioF())), kind_(kind) {
    setObjectName(QString::fromLatin1(look(kind).form));
    addTitle(QRect(16, 10, 150, 16));

    // A decay that grows longer with the reverb time; a drag counts whole
    // steps of a thirty-first (BOOST EQ: a thirtieth) of the width.
    RtPaint = addGraph("RtPaint", kRtRect, {mixverb::kTimeByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::ramp(edit()[mixverb::kTimeByte], mixverb::kMaxTime, mixverb::kMaxTime + 1, W, H));
    });
    GraphDrag::Channel time = shownChannel(mixverb::kTimeByte, GraphDrag::Axis::Horizontal, 0, kRtRect.width());
    // Replaces the step from shownChannel, and must come before the channel is handed to the
    // GraphDrag below.
    time.step = mixverb::timeStep(kind, kRtRect.width());
    timeDrag_ = new GraphDrag(RtPaint, {time});

    MixPaint = addGraph("MixPaint", kMixRect, {mixverb::kMixByte}, [this](QPainter& g, int W, int) {
        // A stored byte above 99 is drawn as 99, which keeps the knob within its scale.
        const int mix = std::min<int>(edit()[mixverb::kMixByte], mixverb::kMaxMix);
        graph::drawSlider(g, MixImage, mix, mixverb::kMaxMix, W, 2);
    });
    mixDrag_ = new GraphDrag(MixPaint, {shownChannel(mixverb::kMixByte, GraphDrag::Axis::Horizontal,
                                                     mixverb::kMaxMix, kMixRect.width())});

    IntPaint = addGraph("IntPaint", kIntRect, {mixverb::kIntensityByte}, [this](QPainter& g, int W, int H) {
        const int v = edit()[mixverb::kIntensityByte];
        // Only the black mask is painted here; the picture itself belongs to the panel. The box's
        // own x turns the mask's panel columns into box columns: with a left edge of 17, intensity
        // 0 leaves columns 62..75 open.
        if (kind_ == Kind::WideImage) {
            // The picture shows only as wide as the intensity spreads the image.
            for (const graph::Rect& r : mixverb::wideMask(v, IntPaint->x(), W, H)) graph::fillRect(g, r, Qt::black);
            return;
        }
        g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
        graph::strokePolyline(g, mixverb::intensityLine(kind_, v, W, H));
    });
    // WIDE IMAGE widens its picture sideways; the others raise their curve.
    intensityDrag_ = new GraphDrag(
        IntPaint, {kind == Kind::WideImage ? shownChannel(mixverb::kIntensityByte, GraphDrag::Axis::Horizontal,
                                                          mixverb::kMaxIntensity, kIntRect.width())
                                           : shownChannel(mixverb::kIntensityByte, GraphDrag::Axis::Vertical,
                                                          mixverb::kMaxIntensity, kIntRect.height())});
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel(
        {
            {QRect(10, 36, 94, 14), QStringLiteral("REV CHARA"), right},
            {QRect(200, 15, 81, 14), QStringLiteral("REV MIX"), right},
            {QRect(30, 62, 90, 14), QStringLiteral("INTENSITY"), right},
            {QRect(190, 62, 86, 14), QStringLiteral("REV TIME"), right},
        },
        {}, [kind](QPainter& p) {
            // kind is captured by value because the constructor's parameter is gone once it
            // returns. The picture is centred on (79 + 92 + 1) / 2 = 86, the middle of each span
            // in wideMask(), so the mask opens evenly to both sides.
            mixdown::drawSliderTrack(p, kMixRect);
            mixdown::drawScale(p, kRtRect, 4, 6);
            // WIDE IMAGE's graph is a picture its mask reveals.
            if (kind == Kind::WideImage) mixdown::drawStereoPicture(p, kIntRect, (79 + 92 + 1) / 2.0);
            else mixdown::drawScale(p, kIntRect, 4, 6);
        });
}

} // namespace klv
