// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small pictures the editors copy onto their graphs and buttons: meter
// and bar sprites, slider knobs and picture buttons, drawn by code and cached
// per size and pixel ratio like every other picture.

#include <QPixmap>
#include <QSize>

namespace klv::sprites {

// A meter of rising LED bars: unlit (grey) or lit (green to amber), `size`
// wide and high; a graph shows the grey one whole and reveals the lit one
// from the left.
QPixmap meter(bool lit, QSize size, qreal dpr);

// A comb of evenly spaced teeth, unlit or lit amber: a frequency bar.
QPixmap combBar(bool lit, QSize size, qreal dpr);

// A slider knob: a small fader cap with an amber index line (transparent around it).
QPixmap sliderKnob(QSize size, qreal dpr);

// A 16 x 16 picture of a plus or a minus sign, dark or lit.
QPixmap signPicture(bool plus, bool lit, qreal dpr);

// The upright bar of a centred-bar graph (6 x 48), amber.
QPixmap fineBar(QSize size, qreal dpr);
// A vertical slider's slot with its marks, opaque (22 x 53), and the cap
// riding in it (18 x 5).
QPixmap sliderFrame(QSize size, qreal dpr);
QPixmap sliderBar(QSize size, qreal dpr);
// 11 x 10 hand pointing down, every pixel opaque or the key colour
// theme::kSpriteKey (also at 0,0): a keyed sprite has no half-transparent edge.
QPixmap pointingHand(qreal dpr);
// A round tap dot `size` pixels across, transparent around it: aqua, or amber
// for the selected item (a multi-tap graph's markers).
QPixmap tapDot(bool selected, int size, qreal dpr);

} // namespace klv::sprites
