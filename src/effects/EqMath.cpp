// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EqMath.h"

#include "effects/FrequencyTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace klv::eq {

namespace {

// Turns a band's settings into filter coefficients, evaluates the filter's level at a frequency,
// and maps that level to graph pixels. coefficients picks the formula by band kind, responseDb
// evaluates it, and responseCurve does so once per table frequency, sharing graphScale with
// graphRow so that curves and the 0 dB line agree.
constexpr double kPi = std::numbers::pi;

// The level is v at 0 Hz and 1 at half the sampling rate. A cut divides the corner by v, which
// nearly mirrors the matching boost while the angle is small.
Biquad lowShelf(double f0, double gain) {
    const double v = std::pow(10.0, gain / 20.0);
    const double g = gain > 0 ? std::tan(kPi * f0 / kSampleRate) : std::tan(kPi * f0 / (kSampleRate * v));
    Biquad c;
    c.b0 = (v * g + 1.0) / (g + 1.0);
    c.b1 = (v * g - 1.0) / (g + 1.0);
    c.a1 = -(1.0 - g) / (g + 1.0);
    return c;
}

// The linear gain is 1 / u, reached at half the sampling rate, while 0 Hz stays at 1.
Biquad highShelf(double f0, double gain) {
    const double u = std::pow(10.0, -gain / 20.0);
    const double g = gain > 0 ? std::tan(kPi * f0 / kSampleRate) : std::tan(kPi * f0 / (kSampleRate * u));
    Biquad c;
    c.b0 = (1.0 / u + g) / (g + 1.0);
    c.b1 = (g - 1.0 / u) / (g + 1.0);
    c.a1 = -(1.0 - g) / (g + 1.0);
    return c;
}

// At f0 the level is v for a boost and 1 / v for a cut, whose numerator and denominator are the
// boost's swapped. q is a divisor and must not be 0.
Biquad peak(double f0, double gain, double q) {
    const double k = std::tan(kPi * f0 / kSampleRate);
    const double v = std::pow(10.0, std::fabs(gain) / 20.0);
    Biquad c;
    if (gain > 0) {
        const double d = 1.0 + k / q + k * k;
        c.b0 = (1.0 + v * k / q + k * k) / d;
        c.b1 = 2.0 * (k * k - 1.0) / d;
        c.b2 = (1.0 - v * k / q + k * k) / d;
        c.a2 = (1.0 - k / q + k * k) / d;
    } else {
        const double d = 1.0 + v * k / q + k * k;
        c.b0 = (1.0 + k / q + k * k) / d;
        c.b1 = 2.0 * (k * k - 1.0) / d;
        c.b2 = (1.0 - k / q + k * k) / d;
        c.a2 = (1.0 - v * k / q + k * k) / d;
    }
    c.a1 = c.b1;
    return c;
}

// Points far outside the graph are held at this many graph heights, so that
// a steep but finite response never hands the painter huge coordinates.
constexpr double kFarOut = 64.0;

} // namespace

Biquad coefficients(const Band& band) {
    // Returns before f0 and q are used, so a flat band stays flat whatever they hold.
    if (band.gain == 0.0) return {};
    switch (band.kind) {
    case BandKind::LowShelf: return lowShelf(band.f0, band.gain);
    case BandKind::HighShelf: return highShelf(band.f0, band.gain);
    case BandKind::Peak: return peak(band.f0, band.gain, band.q);
    }
    return {};
}

double responseDb(const Biquad& c, double hz) {
    const double w = 2.0 * kPi * hz / kSampleRate;
    const double c1 = std::cos(w), s1 = std::sin(w), c2 = std::cos(2.0 * w), s2 = std::sin(2.0 * w);
    // Numerator and denominator at z = e^jw, z^-1 = cos w - j sin w.
    const double nr = c.b0 + c.b1 * c1 + c.b2 * c2, ni = -(c.b1 * s1 + c.b2 * s2);
    const double dr = 1.0 + c.a1 * c1 + c.a2 * c2, di = -(c.a1 * s1 + c.a2 * s2);
    return 20.0 * std::log10(std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di)));
}

double response(const Band& band, int index) { return responseDb(coefficients(band), frequency(index)) / 12.0; }

// Height 101 gives half 50 and centre 50, so +12 dB falls on row 0 and -12 dB on row 100.
GraphScale graphScale(int height) {
    const double h = height - 1, half = h / 2;
    return {h - half, half};
}

int graphRow(double r, int height) {
    const GraphScale s = graphScale(height);
    return static_cast<int>(std::trunc(s.yc - r * s.half));
}

graph::Polyline responseCurve(const Band& band, int width, int height) {
    const Biquad filter = coefficients(band);
    const auto [yc, half] = graphScale(height);
    const double W = width;
    const double limit = kFarOut * std::max(height, 1);
    graph::Polyline curve;
    curve.reserve(kFrequencyCount);
    for (int i = 0; i < kFrequencyCount; ++i) {
        const double r = responseDb(filter, frequency(i)) / 12.0;
        const double y = yc - r * half;
        // Must come before the clamp, which would turn an infinity into an ordinary point.
        if (!std::isfinite(y)) return {};
        const double x = i == kLastFrequency ? W : i * W / kLastFrequency;
        curve.push_back({std::trunc(x), std::trunc(std::clamp(y, -limit, limit))});
    }
    return curve;
}

} // namespace klv::eq
