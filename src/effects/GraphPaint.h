// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painters for the shared graphic kinds: they draw what GraphGeometry computes.

#include "effects/GraphGeometry.h"

#include <QColor>
#include <QPen>
#include <QPixmap>

#include <functional>

class QPainter;
class QWidget;

namespace klv::graph {

inline const QColor kGraphAmber{239, 183, 0};

void fillPolygon(QPainter& p, const Polygon& poly, const QColor& c = kGraphAmber);
void strokePolyline(QPainter& p, const Polyline& line, const QColor& c = kGraphAmber);
void strokePolyline(QPainter& p, const Polyline& line, const QPen& pen);
void fillRect(QPainter& p, const Rect& r, const QColor& c = kGraphAmber);
void drawShelvingEq(QPainter& p, const ShelvingEq& eq);

// The knob sprite at its slider position (p of n steps across W), its top at y.
void drawSlider(QPainter& p, const QPixmap& knob, int position, int steps, int W, int y = 0);

// A vertical slider: the frame sprite over the whole box (instead of the
// panel's background), then the bar sprite at (2, y).
void drawBarSlider(QPainter& p, const QPixmap& frame, const QPixmap& bar, int y);

// A meter: the grey sprite whole, then the coloured one up to v of 50 steps.
void drawMeter(QPainter& p, const QPixmap& grey, const QPixmap& coloured, int v, int W, int H);

// The grey sprite whole, then the left `width` pixels of the lit one (never
// more than the lit sprite has).
void drawReveal(QPainter& p, const QPixmap& grey, const QPixmap& lit, int width);

// An LFO picture: amber band, black wave.
void drawLfo(QPainter& p, const LfoGraph& g);

// A filter shape: amber block and peak.
void drawFilter(QPainter& p, const FilterShape& s);

// Copies the part of `sprite` from 0,0 to `width` x `height`, leaving out the
// pixels of its key colour (the colour at `keyAt`). The copy never leaves the
// sprite: a size larger than the sprite is cut to it.
void drawKeyedSprite(QPainter& p, const QPoint& at, const QPixmap& sprite, QPoint keyAt);

// Paints `box` off screen: the part of `background` under the box (its
// position in `panel` coordinates), then `draw`, then the result onto the box.
// With `kept`, the off-screen picture is that one, made anew only when the
// box's size or pixel ratio changed.
void paintGraph(QWidget* box, QPainter& boxPainter, const QPixmap& background, const QPoint& boxInPanel,
                const std::function<void(QPainter&, int W, int H)>& draw, QPixmap* kept = nullptr);

} // namespace klv::graph
