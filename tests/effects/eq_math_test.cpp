// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EqMath.h"
#include "effects/EqText.h"
#include "effects/FrequencyTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

using namespace klv::eq;

namespace {

// Checks frequency lookup, the texts of the edits, the band filters and their drawn curves against
// values worked out apart from the code under test. On the reference side a gain and a corner
// become a Coef, which db() evaluates; on the tested side a Band goes through coefficients and
// responses to curve points. Responses are sampled by table index, so the filter tests lean on the
// table tests: index 69 has to be 1000 Hz. response() counts in units of 12 dB, responseDb() in
// decibels.
constexpr double kPi = std::numbers::pi;
constexpr double kFs = 44100.0;

// The filters written out again from their definitions and evaluated with
// complex numbers: H(z) = (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2).
struct Coef {
    // The values are already divided by a0. shelf() and peaking() fill them by position, so the
    // order of the members matters.
    double b0, b1, b2, a1, a2;
};

// First-order shelf, hence b2 = a2 = 0. At 0 Hz (z = 1) the low shelf comes to level and the high
// one to 1. At half the sampling rate (z = -1) the low shelf comes to 1 and the high one to 1 /
// level, which is the gain because level was taken from -g.
Coef shelf(bool low, double f0, double g) {
    const double level = std::pow(10.0, (low ? g : -g) / 20.0);
    // A cut divides the corner by level inside the tangent; scaling the tangent itself would give
    // another curve. A low cut of 12 dB at 100 Hz has level 0.251 and so works from about 398 Hz.
    const double t = std::tan(kPi * f0 / (g > 0 ? kFs : kFs * level));
    if (low) return {(level * t + 1) / (t + 1), (level * t - 1) / (t + 1), 0, (t - 1) / (t + 1), 0};
    return {(1 / level + t) / (t + 1), (t - 1 / level) / (t + 1), 0, (t - 1) / (t + 1), 0};
}

Coef peaking(double f0, double g, double q) {
    // v comes from the absolute gain, so it is at least 1 and its place decides the direction: +12
    // dB puts 3.98 in the numerator, -12 dB puts it in the denominator. A cut is therefore the
    // exact reciprocal of the same boost.
    const double k = std::tan(kPi * f0 / kFs), v = std::pow(10.0, std::abs(g) / 20.0);
    const double num = g > 0 ? v : 1.0, den = g > 0 ? 1.0 : v;
    const double d = 1 + den * k / q + k * k;
    return {(1 + num * k / q + k * k) / d, 2 * (k * k - 1) / d, (1 - num * k / q + k * k) / d, 2 * (k * k - 1) / d,
            (1 - den * k / q + k * k) / d};
}

double db(const Coef& c, double hz) {
    // One turn of the unit circle is the sampling rate: 11025 Hz gives z = i and 22050 Hz gives z
    // = -1.
    const std::complex<double> z = std::polar(1.0, 2 * kPi * hz / kFs);
    const std::complex<double> h = (c.b0 + c.b1 / z + c.b2 / (z * z)) / (1.0 + c.a1 / z + c.a2 / (z * z));
    return 20 * std::log10(std::abs(h));
}

} // namespace

TEST(FrequencyTable, EndsAndLandmarks) {
    const auto& t = frequencyTable();
    EXPECT_EQ(t.size(), 122u);
    EXPECT_EQ(t[0], 20);
    EXPECT_EQ(t[28], 100);
    EXPECT_EQ(t[57], 500);
    EXPECT_EQ(t[69], 1000);
    EXPECT_EQ(t[81], 2000);
    EXPECT_EQ(t[97], 5000);
    EXPECT_EQ(t[121], 20000);
    // Strict order: two equal entries would leave a typed frequency with no single index.
    for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]) << i;
    EXPECT_EQ(frequency(-5), 20);
    EXPECT_EQ(frequency(200), 20000);
}

TEST(FrequencyTable, TypedFrequencySelectsAnIndex) {
    struct Case {
        double hz;
        int index;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The lookup is no plain inverse of the table at its low end: entry 0 is 20 Hz, yet typing 20
    // selects index 1. Infinities go to the two ends, and NaN, which fails ordinary comparisons,
    // has to land on 0.
    const Case cases[] = {
        {20, 1}, {22, 2}, {23, 3}, {19450, 121}, {19449, 120}, {1e9, 121}, {inf, 121},
        {0, 0},  {-5, 0}, {-inf, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {1000, 69},
    };
    for (const Case& c : cases) EXPECT_EQ(frequencyIndex(c.hz), c.index) << c.hz;
}

TEST(EqText, FrequencyTextsAndParser) {
    EXPECT_EQ(frequencyText(28), "100");
    EXPECT_EQ(frequencyText(121), "20000");
    EXPECT_EQ(frequencyValue("20"), 1);
    EXPECT_EQ(frequencyValue(" 23Hz"), 3);
    EXPECT_EQ(frequencyValue("19450"), 121);
    // The number overflows a double and still has to select the last entry, as infinity does in
    // the lookup.
    EXPECT_EQ(frequencyValue("1e999"), 121);
    EXPECT_EQ(frequencyValue("nonsense"), 0);
}

TEST(EqText, HalfDecibels) {
    // The value counts half decibels from -12, so 24 is zero and 31 is (31 - 24) / 2 = +3.5.
    // Positive texts carry a sign and a leading blank, which keeps them as wide as -12.0.
    EXPECT_EQ(halfDbText(24), " +0.0");
    EXPECT_EQ(halfDbText(31), " +3.5");
    EXPECT_EQ(halfDbText(0), "-12.0");
    struct Case {
        const char* text;
        int value;
    };
    // Halves are truncated toward zero: 3.7 gives 7.4, then 7, then 31, and -0.4 gives 24 where
    // rounding down would give 23. Text without a number counts as 0 dB. Huge numbers end at 0 or
    // 48.
    const Case cases[] = {
        {"3.7", 31},  {"-13", 0},   {"+3.5", 31}, {"-0.5", 23}, {"-0.4", 24}, {"12", 48},
        {"abc", 24},  {"2dB", 28},  {"1e300", 48}, {"-1e999", 0}, {"99999999999999999999999", 48}, {"", 24},
    };
    for (const Case& c : cases) EXPECT_EQ(halfDbValue(c.text), c.value) << c.text;
}

TEST(EqText, QInTenths) {
    // The text is (value + 1) / 10, so 0 to 98 covers 0.1 to 9.9.
    EXPECT_EQ(qText(13), "1.4");
    EXPECT_EQ(qText(0), "0.1");
    EXPECT_EQ(qText(98), "9.9");
    struct Case {
        const char* text;
        int value;
    };
    // 2.05 gives 20.5 tenths, truncated to 20, hence value 19. Zero, negative and unreadable text
    // all stop at the lowest Q.
    const Case cases[] = {
        {"1.4", 13}, {"0.1", 0}, {"0", 0}, {"-3", 0}, {"9.9", 98}, {"50", 98}, {"1e999", 98}, {"x", 0}, {"2.05", 19},
    };
    for (const Case& c : cases) EXPECT_EQ(qValue(c.text), c.value) << c.text;
}

TEST(EqMath, FlatBandAtZeroGain) {
    for (BandKind kind : {BandKind::LowShelf, BandKind::Peak, BandKind::HighShelf}) {
        const Biquad c = coefficients({.kind = kind, .f0 = 1000, .gain = 0, .q = 1.4});
        // Exact comparison, because zero gain has to yield the identity filter itself. The general
        // formulas would give b1 = a1, mostly not zero: the same flat response, but different
        // coefficients.
        EXPECT_EQ(c.b0, 1.0);
        EXPECT_EQ(c.b1, 0.0);
        EXPECT_EQ(c.a1, 0.0);
        for (int i : {0, 60, 121}) EXPECT_EQ(response({.kind = kind, .f0 = 1000, .gain = 0}, i), 0.0);
    }
}

TEST(EqMath, ResponsesMatchTheFiltersComputedIndependently) {
    struct Case {
        BandKind kind;
        double f0, gain, q;
    };
    // Both signs of gain appear for each kind, since the sign picks a different formula. The Q of
    // the shelf rows has no part in the reference.
    const Case cases[] = {
        {BandKind::LowShelf, 100, 12, 1},   {BandKind::LowShelf, 100, -12, 1}, {BandKind::LowShelf, 2000, 6, 1},
        {BandKind::HighShelf, 5000, 12, 1}, {BandKind::HighShelf, 500, -7, 1}, {BandKind::HighShelf, 20000, 3, 1},
        {BandKind::Peak, 1000, 12, 1.4},    {BandKind::Peak, 1000, -12, 1.4},  {BandKind::Peak, 400, 4.5, 0.1},
        {BandKind::Peak, 16000, -3.5, 9.9},
    };
    for (const Case& c : cases) {
        const Coef ref = c.kind == BandKind::Peak ? peaking(c.f0, c.gain, c.q)
                                                  : shelf(c.kind == BandKind::LowShelf, c.f0, c.gain);
        const Band band{.kind = c.kind, .f0 = c.f0, .gain = c.gain, .q = c.q};
        for (int i : {0, 10, 28, 45, 69, 81, 100, 115, 121}) {
            // db() returns decibels while response() returns twelfths of them: 6 dB is 0.5.
            const double expected = db(ref, frequency(i)) / 12.0;
            EXPECT_NEAR(response(band, i), expected, 1e-9) << int(c.kind) << " f0 " << c.f0 << " G " << c.gain
                                                           << " at " << frequency(i);
        }
    }
}

TEST(EqMath, KnownPointsOfTheResponses) {
    // A peak reaches its gain exactly at its own frequency, boost or cut.
    EXPECT_NEAR(response({.kind = BandKind::Peak, .f0 = 1000, .gain = 12, .q = 1.4}, 69), 1.0, 1e-9);
    // -6 / 12 = -0.5 whatever the Q, which sets the width of the peak and not its height.
    EXPECT_NEAR(response({.kind = BandKind::Peak, .f0 = 1000, .gain = -6, .q = 3.0}, 69), -0.5, 1e-9);
    // Shelves: the gain far from the corner, nothing on the other side.
    EXPECT_NEAR(responseDb(coefficients({.kind = BandKind::LowShelf, .f0 = 100, .gain = 12}), 0.0), 12.0, 1e-9);
    EXPECT_NEAR(responseDb(coefficients({.kind = BandKind::LowShelf, .f0 = 100, .gain = -9}), kFs / 2), 0.0, 1e-9);
    EXPECT_NEAR(responseDb(coefficients({.kind = BandKind::HighShelf, .f0 = 5000, .gain = -12}), kFs / 2), -12.0,
                1e-9);
    EXPECT_NEAR(responseDb(coefficients({.kind = BandKind::HighShelf, .f0 = 5000, .gain = 8}), 0.0), 0.0, 1e-9);
}

TEST(EqMath, CurveSpansTheGraphAndCentresAtZeroDecibels) {
    // 432 x 92: H = 91, half = 45.5, centre 45.5, in floating point.
    const auto flat = responseCurve({.kind = BandKind::Peak, .f0 = 1000, .gain = 0, .q = 1}, 432, 92);
    // ASSERT stops the test here, because the lines below index into the curve.
    ASSERT_EQ(flat.size(), 122u);
    EXPECT_EQ(flat.front().x, 0);
    EXPECT_EQ(flat[1].x, 3);   // 432 / 121 = 3.57, truncated
    EXPECT_EQ(flat[60].x, 214); // 60 * 432 / 121 = 214.2
    EXPECT_EQ(flat.back().x, 432);
    for (const auto& p : flat) EXPECT_EQ(p.y, 45);

    const auto boost = responseCurve({.kind = BandKind::Peak, .f0 = 1000, .gain = 12, .q = 1.4}, 432, 92);
    // 45.5 - 1.0 * 45.5 = 0. Truncation toward zero also absorbs a tiny rounding error on either
    // side of it.
    EXPECT_EQ(boost[69].y, 0); // +12 dB: the top row
    const auto half = responseCurve({.kind = BandKind::Peak, .f0 = 1000, .gain = -6, .q = 1.4}, 432, 92);
    EXPECT_EQ(half[69].y, 68); // -6 dB: 45.5 + 22.75, truncated
}

TEST(EqMath, GraphRowsOfTheScale) {
    struct Case {
        double r;
        int height;
        int row;
    };
    // 5BAND PEQ's graph (92 high) and CUSTOM FINAL's (80 high).
    const Case cases[] = {
        {0, 92, 45},  {1, 92, 0},  {-1, 92, 91}, {0.5, 92, 22}, {-0.5, 92, 68},
        {0, 80, 39},  {1, 80, 0},  {-1, 80, 79}, {0.5, 80, 19}, {-0.5, 80, 59},
    };
    // The row is yc - r * half, truncated: for height 92 and r = 0.5 that is 45.5 - 22.75 = 22.75,
    // row 22. For height 80 both are 39.5, so r = -0.5 gives 59.25, row 59.
    for (const Case& c : cases) EXPECT_EQ(graphRow(c.r, c.height), c.row) << c.r << " " << c.height;
    EXPECT_DOUBLE_EQ(graphScale(92).yc, 45.5);
    EXPECT_DOUBLE_EQ(graphScale(92).half, 45.5);
}

TEST(EqMath, NonFiniteFiltersDrawNothing) {
    // A corner frequency at the tangent's pole (or one that is no number, or
    // a Q of 0) leaves no finite response: no curve rather than wild points.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(responseCurve({.kind = BandKind::LowShelf, .f0 = inf, .gain = 6}, 432, 92).empty());
    EXPECT_TRUE(responseCurve({.kind = BandKind::HighShelf, .f0 = std::nan(""), .gain = -6}, 432, 92).empty());
    // Dividing by this Q makes numerator and denominator infinite, and their quotient is NaN.
    EXPECT_TRUE(responseCurve({.kind = BandKind::Peak, .f0 = 1000, .gain = 6, .q = 0}, 432, 92).empty());
}

TEST(EqMath, NearThePoleTheCurveStaysFiniteAndBounded) {
    // At half the sampling rate tan(pi f0 / 44100) is about 1.6e16.
    for (double gain : {12.0, -12.0}) {
        for (BandKind kind : {BandKind::LowShelf, BandKind::Peak, BandKind::HighShelf}) {
            const auto curve = responseCurve({.kind = kind, .f0 = kFs / 2, .gain = gain, .q = 0.1}, 432, 92);
            // Without this check an empty curve would pass the loop below unnoticed.
            ASSERT_EQ(curve.size(), 122u);
            // Points may leave the graph, but by no more than 64 heights, 5888 rows, so they stay
            // far inside the range of int.
            for (const auto& p : curve) EXPECT_LE(std::abs(p.y), 64.0 * 92);
        }
    }
}

TEST(EqText, AnEditWithItsOwnTextShowsAndReadsThroughIt) {
    // The shown value is the table index, the byte plus 57: byte 0 shows index 57 (500 Hz), and
    // index 81 is stored as 81 - 57 = 24.
    const klv::editor::ParamDesc hiF{.name = "HiF", .byte = 16, .offset = 57, .min = 57, .max = 121,
                                     .format = "%d", .text = &kFrequencyText};
    EXPECT_EQ(klv::editor::formatShown(hiF, 81), "2000"); // the text wins over the format
    EXPECT_EQ(klv::editor::parseShown(hiF, "2000"), 81.0);
    EXPECT_EQ(klv::editor::storeValue(hiF, 81), 24);
}

// Tenths have no exact binary form, so these loops show that truncation in the parsers loses no
// step anywhere in either range.
TEST(EqText, EveryShownTextReadsBackAsItself) {
    for (int v = 0; v <= 48; ++v) EXPECT_EQ(halfDbValue(halfDbText(v)), v) << v;
    for (int v = 0; v <= 98; ++v) EXPECT_EQ(qValue(qText(v)), v) << v;
}
