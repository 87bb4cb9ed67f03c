// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/GraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace klv::graph {

// Turns parameter values and pixel sizes into points, rectangles, knob positions and drag results,
// without painting anything. The functions keep no state, so they can be called in any order. A
// few build on others: lfoGraph joins band and rateWave so that the wave fits its band, and
// faderKnobY reuses the slider rule. Steps or ranges of zero are caught before they divide, and
// the result is then a resting position or a minimal shape.
Polygon ramp(int v, int c, int d, int W, int H) {
    v = std::min(v, c);
    // The + 1 gives v = 0 a visible base, and d = c + 1 makes the last step fill the box: c = 30,
    // d = 31, W = 141 gives 31 * 141 / 31 = 141 for v = 30.
    const int x = d != 0 ? (v + 1) * W / d : 0;
    return {{0, double(H)}, {0, 0}, {double(x), double(H)}};
}

Polygon cutoff(int x, int H) {
    return {{0, double(H)},         {0, 0}, {double(x), 0}, {double(x + 8), double(H / 8)},
            {double(x + 11), double(H / 4)}, {double(x + 20), double(H)}};
}

// p is not clamped here, so callers must keep it within 0..n; at p = n the knob's right edge lies
// exactly on W.
int sliderX(int p, int n, int W, int knobWidth) { return n != 0 ? (W - knobWidth) * p / n : 0; }

// The slider's rule turned upright: the knob starts at the top for the full value.
int faderKnobY(int v, int c, int B) { return c > 0 ? sliderX(c - std::clamp(v, 0, c), c, B, 0) : 0; }

int faderValueAt(int y, int c, int B) { return B > 0 ? std::clamp(c - y * c / B, 0, c) : 0; }
int barSliderY(int v, int c, int B, bool rises) {
    if (c <= 0) return rises ? B : 0;
    const int down = B * std::clamp(v, 0, c) / c;
    return rises ? B - down : down;
}

int markerX(int v, int n, int W, int spriteWidth) {
    if (n <= 0) return 0;
    // Equal steps cost some travel: W = 141, a sprite of 11 and n = 49 give 130 / 49 = 2 pixels
    // per step, so v = 49 ends at 98, not 130.
    return std::clamp(v, 0, n) * ((W - spriteWidth) / n);
}

int centredBarX(int f, int range, int W, int barWidth) {
    if (range <= 0) return W / 2 - barWidth / 2;
    f = std::clamp(f, -range, range);
    // With W = 140 and a bar of 10, f = -range gives 70 - 65 - 5 = 0 and f = range gives 70 + 65 -
    // 5 = 130, flush with either edge.
    return W / 2 + (W / 2 - barWidth / 2) * f / range - barWidth / 2;
}

Rect band(int v, int c, int W, int H) { return band(v, c, c, W, H); }

Rect band(int v, int clamp, int divisor, int W, int H) {
    // The 5 keeps a thin band visible at zero depth. With H = 48 and divisor 29, v = 29 gives 19 +
    // 5 = 24, the full half height. Only the upper end of v is limited.
    const int h = divisor != 0 ? ((H - 10) / 2) * std::min(v, clamp) / divisor + 5 : 5;
    return {0, H / 2 - h, W, H / 2 + h};
}

LfoGraph lfoGraph(int depth, int clamp, int divisor, int rate, int W, int H) {
    LfoGraph g;
    g.band = band(depth, clamp, divisor, W, H);
    // H / 2 - top is the band's half height, so the wave's peaks touch the band's edges at any
    // depth.
    g.wave = rateWave(std::min(rate, 49), kRateFactor, H / 2 - g.band.top, H / 2, W);
    return g;
}

FilterShape passFilter(PassFilter kind, int f, int r, int W, int H) {
    f = std::clamp(f, 0, 29);
    r = std::clamp(r, 0, 10);
    // The 40 pixels kept out of w leave 20 on each side for the peak's flanks. At r = 10, p equals
    // h, which lifts the tip to the top of an even-height box.
    const int h = H / 2, p = (H / 2) * r / 10, w = W - 40;
    const auto dy = [](int y) { return double(y); };
    FilterShape s;
    switch (kind) {
    case PassFilter::Low: {
        const int x = w * f / 30 + 20;
        s.block = {0, H - h, x, H};
        s.peak = {{dy(x - 20), dy(H)}, {dy(x), dy(H - h - p)}, {dy(x + 20), dy(H)}};
        break;
    }
    case PassFilter::Band: {
        const int x = w * f / 30 + 20;
        s.peak = {{dy(x + r - 20), dy(H)}, {dy(x), dy(H - h - p)}, {dy(x - r + 20), dy(H)}};
        // The block stays at its default of zeros, which drawFilter takes as empty.
        break;
    }
    case PassFilter::High: {
        // Measured from the right edge, so f is mirrored: f = 29 gives x = 20 and the smallest
        // block.
        const int x = w * (29 - f) / 30 + 20;
        s.block = {W - x, H - h, W, H};
        s.peak = {{dy(W - x + 20), dy(H)}, {dy(W - x), dy(H - h - p)}, {dy(W - x - 20), dy(H)}};
        break;
    }
    }
    return s;
}

FilterShape resonanceShape(int r, int W, int H) {
    const int h = H / 2, p = h * std::clamp(r, 0, 10) / 10, q = (W / 2) / 2;
    return {{0, H - h, W / 2, H}, {{double(q), double(H)}, {double(2 * q), double(H - h - p)}, {double(3 * q), double(H)}}};
}

Polyline rateWave(int r, double k, int amplitude, int yc, int W, int below) {
    if (below < 0) below = amplitude;
    // A quarter of one cycle; each pass of the loop below draws four of them. For r = 0 it is W /
    // 4, for r = 49 with kRateFactor W / 84.
    const double q = W / ((std::min(r, 49) * k + 1) * 4);
    Polyline line{{0, double(yc)}};
    if (!(q > 0)) return line;
    double x = 0;
    // The width is tested only between cycles, so the last one may run past W.
    while (x < W) {
        x += q;
        line.push_back({x, double(yc - amplitude)});
        x += q;
        line.push_back({x, double(yc)});
        x += q;
        line.push_back({x, double(yc + below)});
        x += q;
        line.push_back({x, double(yc)});
    }
    return line;
}

Polyline clipWave(int c, double q, int amplitude, int yc, int W) {
    const double f = c * 0.3 + 1;
    Polyline line{{0, double(yc)}};
    // Each turn must move right, or the wave would never reach the width.
    if (!(q > 0) || !(f > 0) || !std::isfinite(f) || q / f <= 0) return line;
    // One pixel less below, so that with yc = amplitude = H / 2 the lower flat falls on row H - 1,
    // still inside the box.
    const double top = yc - amplitude, bottom = yc + amplitude - 1;
    // The flats take up what the steeper slopes save, so a cycle stays 4 * q long: c = 10 gives f
    // = 4, slopes of q / 4 and flats of 1.5 * q. At c = 0 the flats vanish and a triangle remains.
    const double flat = std::max(0.0, (q - q / f) * 2);
    double x = 0;
    while (x < W) {
        x += q / f;
        line.push_back({x, top});
        x += flat;
        line.push_back({x, top});
        x += q / f;
        line.push_back({x, double(yc)});
        x += q / f;
        line.push_back({x, bottom});
        x += flat;
        line.push_back({x, bottom});
        x += q / f;
        line.push_back({x, double(yc)});
    }
    return line;
}

int meterWidth(int v, int W) { return (v + 1) * W / 50; }

int revealWidth(int v, int steps, int W, int spriteWidth) {
    if (steps <= 0 || spriteWidth <= 0) return 0;
    // Widened before multiplying so a large v cannot overflow int; v = 24 of 50 steps on W = 100
    // gives 50.
    const long long w = (static_cast<long long>(v) + 1) * W / steps;
    return static_cast<int>(std::clamp<long long>(w, 0, spriteWidth));
}

ShelvingEq shelvingEq(int lowByte, int highByte, int W, int H) {
    const double h = (H - 1) / 2.0;
    const double y0 = (H - 1) - h;
    const double u = W / 12.0;
    const double L = 4 * u;
    const auto gain = [](int byte) { return std::clamp(byte - 12, -12, 12); };
    const double gL = gain(lowByte), gH = gain(highByte);
    const double pi = std::acos(-1.0);
    // Half a cosine: the full gain at k = 0, down to the centre line at k = L. A gain of 12 moves
    // the curve by h, up to row 0.
    auto shelfY = [&](double g, double k) { return y0 - (std::cos(pi * k / L) * 0.5 + 0.5) * g * h / 12; };

    ShelvingEq eq;
    eq.centreFrom = {0, y0};
    eq.centreTo = {double(W), y0};
    eq.low = {{0, y0 - gL * h / 12}, {u, y0 - gL * h / 12}};
    for (int k = 0; k < L; ++k) eq.low.push_back({u + k, shelfY(gL, k)});
    eq.low.push_back({5 * u, y0});
    eq.low.push_back({7 * u, y0});
    eq.high = {{double(W), y0 - gH * h / 12}, {W - u, y0 - gH * h / 12}};
    for (int k = 0; k < L; ++k) eq.high.push_back({11 * u - k, shelfY(gH, k)});
    // Ends where the low curve ends, so the two halves join on the centre line.
    eq.high.push_back({7 * u, y0});
    return eq;
}

int pixelStep(int extent, int steps) { return steps > 0 ? std::max(1, extent / steps) : 1; }

int stepValue(int start, int delta, int step, int lo, int hi) {
    // Truncation makes both directions alike: with step 2, a delta of 5 or -5 moves by 2 or -2. lo
    // must not exceed hi, as std::clamp requires.
    const long long moved = delta / std::max(1, step);
    return static_cast<int>(std::clamp<long long>(start + moved, lo, hi));
}

int dragValue(int start, int delta, int range, int extent, int lo, int hi) {
    // With range 29 over 24 pixels, a delta of 12 moves the value by 348 / 24 = 14. A zero extent
    // leaves the start value, still clamped.
    const long long moved = extent != 0 ? static_cast<long long>(delta) * range / extent : 0;
    return static_cast<int>(std::clamp<long long>(start + moved, lo, hi));
}


} // namespace klv::graph
