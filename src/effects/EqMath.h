// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The response of one equalizer band, from the second-order digital filter
// the device uses, and the curve the response graphs draw for it. Double
// precision throughout.

#include "effects/GraphGeometry.h"

namespace klv::eq {

enum class BandKind { LowShelf, Peak, HighShelf };

struct Band {
    BandKind kind = BandKind::Peak;
    double f0 = 1000.0; // Hz
    double gain = 0.0;  // dB
    double q = 1.0;     // peaks only
};

// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2); the shelves are
// first order (b2 = a2 = 0). A band with gain 0 is flat: b0 = 1, the rest 0.
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

Biquad coefficients(const Band& band);

// 20 log10 |H(e^jw)| at `hz`, w = 2 pi hz / 44100.
double responseDb(const Biquad& filter, double hz);

// The response the graphs draw at table index `index`: dB / 12, so that
// +-12 dB is +-1.
double response(const Band& band, int index);

// The vertical scale of a response graph `height` pixels high, in floating
// point: H = height - 1, half = H / 2, the 0 dB centre yc = H - half. So 0 dB
// lies on row trunc(yc), +12 dB on the top row and -12 dB on the bottom one.
struct GraphScale {
    double yc = 0, half = 0;
};
GraphScale graphScale(int height);
// The row of a response r (dB / 12), truncated towards zero.
int graphRow(double r, int height);

// The band's curve in a graph of `width` x `height`: 122 points, one per
// table frequency, from x 0 to x `width`, on the scale above; coordinates
// truncated towards zero. Empty when the filter has no finite response (a
// frequency at the pole of tan).
graph::Polyline responseCurve(const Band& band, int width, int height);

} // namespace klv::eq
