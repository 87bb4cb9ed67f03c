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

// A round tap dot `size` pixels across, transparent around it: aqua, or amber
// for the selected item (a multi-tap graph's markers).
QPixmap tapDot(bool selected, int size, qreal dpr);

} // namespace klv::sprites
