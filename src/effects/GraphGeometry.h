// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry of the graphic kinds the editors share. Each function returns the
// points or rectangle to draw for a paint box of W x H pixels; painters only
// draw them. Integer arithmetic truncates towards zero, as the drawings do.

#include <vector>

namespace klv::graph {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    friend bool operator==(const Rect&, const Rect&) = default;
};

using Polygon = std::vector<Point>;  // closed, filled
using Polyline = std::vector<Point>; // open, stroked

// Right triangle along the left border whose base grows with v (v clamped to at most c).
Polygon ramp(int v, int c, int d, int W, int H);

// Flat top that falls off to the right of edge x.
Polygon cutoff(int x, int H);

// Left edge of a slider knob at position p of n steps.
int sliderX(int p, int n, int W, int knobWidth);

// Top of a vertical fader's knob for v of c steps (v clamped to 0..c), B =
// travel (fader height minus knob height): at the top for v = c.
int faderKnobY(int v, int c, int B);

// The value of a fader of c steps for a pointer at row y of the fader: c at
// the top, 0 from row B (the travel) down, clamped to 0..c.
int faderValueAt(int y, int c, int B);
// Top of a vertical slider's bar for v of c steps, B = travel (frame height
// minus bar height): the bar moves down as v grows, or rises with it.
int barSliderY(int v, int c, int B, bool rises);

// Left edge of a marker sprite stepping across W in n equal steps for v
// (clamped to 0..n); the step is a whole number of pixels (divided first),
// so the sprite never leaves the box however large v is.
int markerX(int v, int n, int W, int spriteWidth);

// Left edge of a bar sprite centred for f = 0 and at the edges for f = +-range
// (f clamped to that).
int centredBarX(int f, int range, int W, int barWidth);

// Horizontal band around the middle whose thickness grows with v (clamped to c).
Rect band(int v, int c, int W, int H);

constexpr double kRateFactor = 20.0 / 49.0;

// Triangle wave from one cycle (r = 0) to 21 cycles (r = 49, k = 20/49),
// `amplitude` above the centre and `below` under it (-1: the same).
Polyline rateWave(int r, double k, int amplitude, int yc, int W, int below = -1);

// Trapezoid wave that becomes squarer as c grows.
Polyline clipWave(int c, double q, int amplitude, int yc, int W);

// Width of a meter's coloured part for v of 50 steps.
int meterWidth(int v, int W);

// Width of the part of a lit sprite revealed from the left for v of `steps`
// steps across W: (v + 1) * W / steps, never outside 0..spriteWidth.
int revealWidth(int v, int steps, int W, int spriteWidth);

// A band whose half-height is ((H - 10) / 2) * min(v, clamp) / divisor + 5.
Rect band(int v, int clamp, int divisor, int W, int H);

// An LFO picture: an amber band whose height shows the depth, crossed by a
// black triangle wave of min(rate, 49) * 20 / 49 + 1 periods.
struct LfoGraph {
    Rect band;
    Polyline wave;
};
LfoGraph lfoGraph(int depth, int clamp, int divisor, int rate, int W, int H);

// A filter's shape: a filled block (empty when left == right) and a peak.
struct FilterShape {
    Rect block;
    Polygon peak;
};
enum class PassFilter { Low, Band, High };
// Frequency f and resonance r are bytes (clamped to 0..29 and 0..10): the
// pass band sits at f, the peak rises with r, and a band-pass peak narrows by
// a pixel on each side per resonance step.
FilterShape passFilter(PassFilter kind, int f, int r, int W, int H);
// A low-pass block over the left half with a peak in its middle that rises
// with resonance r (clamped to 0..10).
FilterShape resonanceShape(int r, int W, int H);

struct ShelvingEq {
    Point centreFrom, centreTo; // the white 0 dB line
    Polyline low;               // from the left edge to the middle
    Polyline high;              // from the right edge to the middle
};

// Gains are bytes: gain = byte - 12, clamped to -12..+12.
ShelvingEq shelvingEq(int lowByte, int highByte, int W, int H);

// ---- dragging on a graphic

// start + (coordinate moved) * range / extent, integer arithmetic (product
// first), then clamped to lo..hi. `delta` is x - press x for horizontal drags
// (press x - x when dragging left increases) or press y - y for vertical ones.
int dragValue(int start, int delta, int range, int extent, int lo, int hi);

// Pixels per step of a drag that moves one step per so many pixels: extent /
// steps, at least 1 (a narrow box never divides by zero).
int pixelStep(int extent, int steps);

// start + delta / step (truncated), clamped to lo..hi.
int stepValue(int start, int delta, int step, int lo, int hi);

// Whether a drag's tested coordinate has left the paint box: then the values
// fall back to their start values. With a margin the drag keeps following the
// pointer up to `margin` pixels beyond either edge.
inline bool outside(int coordinate, int extent, int margin = 0) {
    return coordinate < -margin || coordinate >= extent + margin;
}

} // namespace klv::graph
