// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NumEditLogic.h"
#include "controls/StepInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace klv::numedit;

// The order matters only when the limits are crossed: 50 with 10 and 5 is first cut to 5 and then
// raised to 10. The LLONG_MAX row needs the value to stay wide until it is clamped; narrowed to
// int first, it would no longer be a large number.
TEST(NumEditLogic, ClampMaxFirstThenMin) {
    EXPECT_EQ(clamp(200, 0, 127), 127);
    EXPECT_EQ(clamp(-5, 0, 127), 0);
    EXPECT_EQ(clamp(64, 0, 127), 64);
    EXPECT_EQ(clamp(50, 10, 5), 10); // Min wins over a smaller Max
    EXPECT_EQ(clamp(LLONG_MAX, -12, 12), 12);
}

// The whole text has to be a number, with blanks around it and one sign allowed; otherwise the
// result is 0, so "12a" is 0 and not 12. Values beyond int stop one past its limits, which keeps
// them apart from INT_MAX and INT_MIN and still lets a later clamp cut them.
TEST(NumEditLogic, ParseDecimal) {
    struct Case {
        const char* text;
        long long value;
    };
    const Case cases[] = {
        {"42", 42},   {"-7", -7},  {" 12 ", 12}, {"+3", 3}, {"", 0},     {"abc", 0},
        {"12a", 0},   {"1.5", 0},  {"-", 0},     {"--1", 0}, {"0x10", 0},
        {"99999999999999999999999", static_cast<long long>(INT_MAX) + 1},
        {"-99999999999999999999999", static_cast<long long>(INT_MIN) - 1},
        {"2147483647", INT_MAX},      {"2147483648", static_cast<long long>(INT_MAX) + 1},
        {"-2147483648", INT_MIN},     {"-2147483649", static_cast<long long>(INT_MIN) - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
}

TEST(NumEditLogic, HugeTextClampsIntoRange) {
    EXPECT_EQ(clamp(parseDecimal("99999999999999999999"), 1, 10), 10);
    EXPECT_EQ(clamp(parseDecimal("-99999999999999999999"), 1, 10), 1);
}

// A fraction is cut toward zero, so 7.9 gives 7 and -7.9 gives -7. NaN compares false with
// everything and needs a defined result, here the minimum.
TEST(NumEditLogic, RealResultsOfCustomParsersClamp) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(clampReal(inf, -12, 12), 12);
    EXPECT_EQ(clampReal(-inf, -12, 12), -12);
    EXPECT_EQ(clampReal(std::nan(""), -12, 12), -12);
    EXPECT_EQ(clampReal(1e300, 0, 99), 99);
    EXPECT_EQ(clampReal(7.9, 0, 99), 7);
    EXPECT_EQ(clampReal(-7.9, -99, 99), -7);
}

TEST(NumEditLogic, SpinZoneGeometry) {
    // w = 40, h = 20: the zone starts after x 30; halves split at row 10.
    EXPECT_FALSE(inSpinZone(30, 40));
    EXPECT_TRUE(inSpinZone(31, 40));
    EXPECT_TRUE(inUpperHalf(9, 20));
    EXPECT_FALSE(inUpperHalf(10, 20));
    // The rows lie on either side of the split at row 10, so each falls in its own half, and
    // column 36 lies inside the zone that begins after 30.
    EXPECT_EQ(holdRow(true, 20), 9);
    EXPECT_EQ(holdRow(false, 20), 11);
    EXPECT_EQ(holdColumn(40), 36);
}

// One notch is 120. In {60, -30, -120} the 60 is dropped when the direction turns, so -30 and -120
// make -150, one step down. Had the 60 stayed, the sum would be -90 and no step.
TEST(StepInput, WheelNotchesStepByOneAndFineWheelsAddUp) {
    struct Case {
        std::vector<int> deltas;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{120, 120, -120}, {1, 1, -1}},
        {{240}, {2}},
        {{40, 40, 40, 40}, {0, 0, 1, 0}},         // a fine wheel: three events make a notch
        {{60, -30, -120}, {0, 0, -1}},            // turning back starts afresh
        {{-100, -20, -119}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        // The remainder belongs to the caller and is carried from event to event by wheelSteps, so
        // each row starts with its own zero.
        int rest = 0;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) EXPECT_EQ(klv::wheelSteps(rest, c.deltas[i]), c.steps[i]) << i;
    }
}

// Unlike parseDecimal this reads as far as the text is a number and ignores the rest: "+3.5dB" is
// 3.5, and "1e" is 1 because the exponent has no digits. Too large a value becomes the largest
// finite double with its sign, too small a one 0, and the words "inf" and "nan" are no numbers.
TEST(NumEditLogic, ParseRealPrefix) {
    const double big = std::numeric_limits<double>::max();
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"3.7", 3.7},       {" -13", -13},    {"+3.5dB", 3.5},  {"1e3", 1000},  {"2.5e-1x", 0.25},
        {"1e", 1},          {".5", 0.5},      {"5.", 5},        {"abc", 0},     {"", 0},
        {"-", 0},           {"inf", 0},       {"nan", 0},       {"1e400", big}, {"-1e999", -big},
        {"1e-400", 0},      {"0.0000e999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRealPrefix(c.text), c.value) << c.text;
    // Here the digits alone overflow, without any exponent: 400 nines are far above the largest
    // double, about 1.8e308.
    const std::string many(400, '9');
    EXPECT_EQ(parseRealPrefix(many), big);
}
