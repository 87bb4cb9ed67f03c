// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/GraphGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace klv::graph;

// The base is (v + 1) * 64 / 32 pixels wide, so value 0 still shows a ramp of 2 and value 31 fills
// the 64. The clamp has to come before the scaling, or 200 would draw far outside the box.
TEST(GraphGeometry, RampBaseGrowsWithValueAndStopsAtItsClamp) {
    EXPECT_EQ(ramp(0, 31, 32, 64, 40), (Polygon{{0, 40}, {0, 0}, {2, 40}}));
    EXPECT_EQ(ramp(31, 31, 32, 64, 40)[2], (Point{64, 40}));
    EXPECT_EQ(ramp(200, 31, 32, 64, 40)[2], (Point{64, 40})); // clamped to 31
}

// The shoulder has fixed offsets from the edge: 8 and 11 pixels to the right on the way down, and
// 20 at the bottom.
TEST(GraphGeometry, CutoffFallsOffRightOfTheEdge) {
    EXPECT_EQ(cutoff(30, 40), (Polygon{{0, 40}, {0, 0}, {30, 0}, {38, 5}, {41, 10}, {50, 40}}));
}

TEST(GraphGeometry, SliderAndMeter) {
    // The slider travels the width less its own size, 100 - 20 = 80, so at the top value its right
    // side touches the box's edge.
    EXPECT_EQ(sliderX(0, 10, 100, 20), 0);
    EXPECT_EQ(sliderX(10, 10, 100, 20), 80);
    EXPECT_EQ(sliderX(5, 10, 100, 20), 40);
    // The meter counts from one, (v + 1) * 100 / 50, so it is never empty at 0.
    EXPECT_EQ(meterWidth(0, 100), 2);
    EXPECT_EQ(meterWidth(49, 100), 100);
}

// Rows grow downwards, so the highest value sits at row 0.
TEST(GraphGeometry, FaderKnobFromTopToBottom) {
    // 76 high, knob 11: travel 65.
    EXPECT_EQ(faderKnobY(24, 24, 65), 0);
    EXPECT_EQ(faderKnobY(0, 24, 65), 65);
    EXPECT_EQ(faderKnobY(12, 24, 65), 32);  // 12 * 65 / 24 = 32.5
    EXPECT_EQ(faderKnobY(23, 24, 65), 2);   // 1 * 65 / 24
    EXPECT_EQ(faderKnobY(200, 24, 65), 0);  // clamped
    // The distance from the top is scaled directly: (10 - 7) * 65 / 10 = 19. Taking 7 * 65 / 10 =
    // 45 from 65 would round the other way and give 20.
    EXPECT_EQ(faderKnobY(7, 10, 65), 19);
}

// The value is 48 - row * 48 / 136, with the quotient truncated, so several rows share a value and
// the topmost rows all give 48. The pointer can lie below the travel (rows 137 to 144 are still in
// the box) or above the box, and the result is clamped for both.
TEST(GraphGeometry, FaderValueFromThePointerRow) {
    // 145 high, bar 9: travel 136 for 48 steps.
    EXPECT_EQ(faderValueAt(0, 48, 136), 48);
    EXPECT_EQ(faderValueAt(2, 48, 136), 48); // 2 * 48 / 136 = 0
    EXPECT_EQ(faderValueAt(3, 48, 136), 47);
    EXPECT_EQ(faderValueAt(68, 48, 136), 24);
    EXPECT_EQ(faderValueAt(135, 48, 136), 1);
    EXPECT_EQ(faderValueAt(136, 48, 136), 0);
    EXPECT_EQ(faderValueAt(144, 48, 136), 0);
    EXPECT_EQ(faderValueAt(-40, 48, 136), 48);
}

// The accepted range is half open: from -margin up to, but not including, size + margin. With 10
// and 10 that is -10 to 19.
TEST(GraphGeometry, FallBackMarginWidensTheBox) {
    EXPECT_FALSE(outside(-10, 10, 10));
    EXPECT_TRUE(outside(-11, 10, 10));
    EXPECT_FALSE(outside(19, 10, 10));
    EXPECT_TRUE(outside(20, 10, 10));
}

// The band reaches h each way from the middle row, H / 2 = 20. For v = 5, 15 * 5 / 10 truncates to
// 7, so h is 12 and the rows are 8 to 32.
TEST(GraphGeometry, BandHeightsFromFiveToHalfTheBox) {
    // H 40: h runs from 5 (v 0) to (40 - 10) / 2 + 5 = 20 (v at its clamp).
    EXPECT_EQ(band(0, 10, 60, 40), (Rect{0, 15, 60, 25}));
    EXPECT_EQ(band(10, 10, 60, 40), (Rect{0, 0, 60, 40}));
    EXPECT_EQ(band(99, 10, 60, 40), (Rect{0, 0, 60, 40}));
    EXPECT_EQ(band(5, 10, 60, 40), (Rect{0, 8, 60, 32})); // 15 * 5 / 10 + 5 = 12
}

namespace {

// Cycles completed inside the width: each ends at a return to the centre from
// below. (Rounding can start one more past the edge, where nothing shows.)
int cycles(const Polyline& wave, double yc, double W) {
    int n = 0;
    // Rows grow downwards, so "from below" means that the previous y is greater than yc. The
    // equality is exact and counts only points placed right on the centre row; x gets a small
    // tolerance because it is a sum of fractional steps.
    for (std::size_t i = 1; i < wave.size(); ++i)
        if (wave[i].y == yc && wave[i - 1].y > yc && wave[i].x <= W + 1e-6) ++n;
    return n;
}

} // namespace

TEST(GraphGeometry, RateWaveCyclesAcrossTheWidth) {
    struct Case {
        int r;
        double k;
        int cycles;
    };
    // With factor 1 there are r + 1 cycles, so rate 49 gives 50. Rate 99 gives the same 21 as rate
    // 49 because the rate is clamped first.
    for (const Case c : {Case{0, kRateFactor, 1}, Case{49, kRateFactor, 21}, Case{99, kRateFactor, 21},
                         Case{49, 1.0, 50}, Case{0, 1.0, 1}}) {
        const Polyline w = rateWave(c.r, c.k, 10, 20, 200);
        EXPECT_EQ(cycles(w, 20, 200), c.cycles) << c.r << " " << c.k;
        EXPECT_EQ(w.front(), (Point{0, 20}));
        // The wave must cover the whole width; the tolerance allows for rounding in the last x.
        EXPECT_GE(w.back().x, 199.999);
        const auto [lo, hi] = std::minmax_element(w.begin(), w.end(), [](auto& a, auto& b) { return a.y < b.y; });
        EXPECT_EQ(lo->y, 10);
        EXPECT_EQ(hi->y, 30);
    }
}

TEST(GraphGeometry, ClipWaveGetsSquarerAndAlwaysEnds) {
    const Polyline soft = clipWave(0, 10, 8, 20, 80);
    const Polyline hard = clipWave(10, 10, 8, 20, 80);
    // c 0: f = 1, no flat top: the second point is where the first ended.
    EXPECT_EQ(soft[1], (Point{10, 12}));
    EXPECT_EQ(soft[2], (Point{10, 12}));
    // A larger f shortens the rise to 10 / f = 2.5 pixels. The flat top takes up what is left on
    // both sides of x = 10, from 2.5 to 17.5, so the half wave keeps its length while its sides
    // get steeper.
    EXPECT_EQ(hard[1].x, 10 / 4.0); // f = 4
    EXPECT_EQ(hard[2].x, 10 / 4.0 + (10 - 10 / 4.0) * 2);
    EXPECT_EQ(hard[4].y, 27); // yc + a - 1
    // A shape byte that makes f negative or zero still ends.
    EXPECT_EQ(clipWave(-10, 10, 8, 20, 80).size(), 1u);
    EXPECT_GE(hard.back().x, 80);
}

// Byte 12 is 0 dB, so both curves lie on the centre line.
TEST(GraphGeometry, ShelvingEqEdgesAndCentre) {
    // W 120 (u 10), H 41 (h 20, centre at 20).
    const ShelvingEq flat = shelvingEq(12, 12, 120, 41);
    EXPECT_EQ(flat.centreFrom, (Point{0, 20}));
    EXPECT_EQ(flat.centreTo, (Point{120, 20}));
    for (const Point& p : flat.low) EXPECT_EQ(p.y, 20);

    const ShelvingEq eq = shelvingEq(24, 0, 120, 41); // +12 dB low, -12 dB high
    EXPECT_EQ(eq.low.front(), (Point{0, 0}));  // the top edge
    EXPECT_EQ(eq.low[1], (Point{10, 0}));
    EXPECT_EQ(eq.low[2], (Point{10, 0}));      // k = 0 of the curve
    // The two leading points are the plateau, from the box's edge to 10. The 40 curve points
    // follow, the first repeating the plateau's end, and the last two points run along the centre
    // line from 50 to 70.
    EXPECT_EQ(eq.low.size(), 2u + 40u + 2u);   // L = 4u = 40 curve points
    EXPECT_EQ(eq.low[eq.low.size() - 2], (Point{50, 20}));
    EXPECT_EQ(eq.low.back(), (Point{70, 20}));
    // Point 20 of 40 is where the cosine passes through zero, midway between row 0 and row 20. It
    // is computed in floating point, hence the tolerance.
    EXPECT_NEAR(eq.low[2 + 20].y, 10, 1e-9);   // halfway down the raised cosine
    EXPECT_EQ(eq.high.front(), (Point{120, 40})); // the bottom edge
    EXPECT_EQ(eq.high[1], (Point{110, 40}));
    EXPECT_EQ(eq.high[2].x, 110);
    // The high curve comes from the right and ends where the low one does, so the two meet at x =
    // 70.
    EXPECT_EQ(eq.high.back(), (Point{70, 20}));

    // Out-of-range bytes clamp to +-12 dB.
    EXPECT_EQ(shelvingEq(255, 0, 120, 41).low.front().y, 0);
    EXPECT_EQ(shelvingEq(0, 0, 120, 41).low.front().y, 40);
}

// Dividing first would lose the move altogether: 7 / 48 and 24 / 48 are both 0 in integers.
// Truncation towards zero makes a drag of 7 pixels count 3 steps in either direction.
TEST(GraphGeometry, DragValueProductBeforeDivisionThenClamp) {
    EXPECT_EQ(dragValue(10, 7, 24, 48, 0, 24), 13);  // 7 * 24 / 48 = 3
    EXPECT_EQ(dragValue(10, -7, 24, 48, 0, 24), 7);  // truncates towards zero
    EXPECT_EQ(dragValue(10, 500, 24, 48, 0, 24), 24);
    EXPECT_EQ(dragValue(10, -500, 24, 48, 0, 24), 0);
    EXPECT_TRUE(outside(-1, 40));
    EXPECT_TRUE(outside(40, 40));
    EXPECT_FALSE(outside(0, 40));
}

// The width is (v + 1) * 141 / 50, limited to the sprite's width as well as to the box.
TEST(GraphGeometry, RevealStaysInsideTheLitSprite) {
    EXPECT_EQ(revealWidth(0, 50, 141, 133), 2);
    EXPECT_EQ(revealWidth(49, 50, 141, 133), 133); // 141 would leave the sprite
    EXPECT_EQ(revealWidth(10, 30, 141, 141), 51);
    EXPECT_EQ(revealWidth(255, 30, 141, 141), 141);
    // No steps at all gives width 0 instead of a division by zero.
    EXPECT_EQ(revealWidth(5, 0, 141, 141), 0);
}

// The step is the divisor that turns dragged pixels into values, so it must be at least 1 even
// when the box is narrower than the number of steps or its width is negative.
TEST(GraphGeometry, PixelStepNeverZero) {
    EXPECT_EQ(pixelStep(141 - 12, 50), 2);
    EXPECT_EQ(pixelStep(141, 30), 4);
    EXPECT_EQ(pixelStep(20, 50), 1); // a narrow box
    EXPECT_EQ(pixelStep(-12, 50), 1);
    EXPECT_EQ(stepValue(38, 10, 2, 1, 50), 43);
    EXPECT_EQ(stepValue(10, 8, 4, 0, 29), 12);
    EXPECT_EQ(stepValue(10, -3, 4, 0, 29), 10); // truncated towards zero
    // A step of 0 counts as 1: 10 + 9 = 19.
    EXPECT_EQ(stepValue(10, 9, 0, 0, 29), 19);
}

// The clamp and the divisor are separate arguments, so depth 30 over 29 still works: 570 / 29
// truncates to 19, and h = 24 just fills the rows 0 to 48.
TEST(GraphGeometry, LfoGraphBandAndPeriods) {
    // H 49: half 19. Depth 30 of clamp 30, divisor 29: 19 * 30 / 29 + 5 = 24.
    const LfoGraph g = lfoGraph(30, 30, 29, 0, 141, 49);
    EXPECT_EQ(g.band, (Rect{0, 0, 141, 48}));
    EXPECT_EQ(lfoGraph(0, 30, 30, 0, 141, 49).band, (Rect{0, 19, 141, 29}));
    EXPECT_EQ(lfoGraph(200, 29, 29, 0, 141, 49).band, lfoGraph(29, 29, 29, 0, 141, 49).band);
    EXPECT_EQ(cycles(lfoGraph(0, 30, 30, 0, 141, 49).wave, 24, 141), 1);
    EXPECT_EQ(cycles(lfoGraph(0, 30, 30, 255, 141, 49).wave, 24, 141), 21);
    EXPECT_EQ(lfoGraph(30, 30, 0, 0, 141, 49).band, (Rect{0, 19, 141, 29})); // no divisor: the thinnest band
}

// W' leaves 20 pixels at each side, so the peak's foot stays in the box. The tip rises from row 25
// by 24 * resonance / 10, up to row 1.
TEST(GraphGeometry, PassFilterShapes) {
    // W 141 (W' 101), H 49 (h 24); f 15: x = 101 * 15 / 30 + 20 = 70.
    const FilterShape lpf = passFilter(PassFilter::Low, 15, 10, 141, 49);
    EXPECT_EQ(lpf.block, (Rect{0, 25, 70, 49}));
    EXPECT_EQ(lpf.peak, (Polygon{{50, 49}, {70, 1}, {90, 49}}));
    const FilterShape hpf = passFilter(PassFilter::High, 15, 0, 141, 49);
    // x = 101 * 14 / 30 + 20 = 67: the block on the right from W - x = 74.
    EXPECT_EQ(hpf.block, (Rect{74, 25, 141, 49}));
    EXPECT_EQ(hpf.peak, (Polygon{{94, 49}, {74, 25}, {54, 49}}));
    // A band pass has no block. Its peak's half width shrinks from 20 at resonance 0 to 10 at
    // resonance 10.
    const FilterShape bpf1 = passFilter(PassFilter::Band, 15, 0, 141, 49);
    const FilterShape bpf11 = passFilter(PassFilter::Band, 15, 10, 141, 49);
    EXPECT_EQ(bpf1.block.right, bpf1.block.left); // no block
    EXPECT_EQ(bpf1.peak, (Polygon{{50, 49}, {70, 25}, {90, 49}}));
    EXPECT_EQ(bpf11.peak, (Polygon{{60, 49}, {70, 1}, {80, 49}}));
    EXPECT_LT(bpf11.peak[2].x - bpf11.peak[0].x, bpf1.peak[2].x - bpf1.peak[0].x); // narrower as it rises
    // Out-of-range bytes take the nearest shape.
    EXPECT_EQ(passFilter(PassFilter::Low, 255, 255, 141, 49).peak, passFilter(PassFilter::Low, 29, 10, 141, 49).peak);
}

// The edge is fixed at the middle, 141 / 2 = 70, and the foot reaches half of that, 35, to each
// side. Values above 10 are clamped, so the tip stops at row 1.
TEST(GraphGeometry, ResonanceShape) {
    const FilterShape s = resonanceShape(5, 141, 49);
    EXPECT_EQ(s.block, (Rect{0, 25, 70, 49}));
    EXPECT_EQ(s.peak, (Polygon{{35, 49}, {70, 13}, {105, 49}})); // p = 24 * 5 / 10 = 12
    EXPECT_EQ(resonanceShape(99, 141, 49).peak[1].y, 1);
}

TEST(GraphGeometry, BarSliderMovesDownOrRises) {
    EXPECT_EQ(barSliderY(0, 29, 43, false), 0);
    EXPECT_EQ(barSliderY(29, 29, 43, false), 43);
    EXPECT_EQ(barSliderY(10, 29, 43, false), 14); // 430 / 29
    EXPECT_EQ(barSliderY(200, 29, 43, false), 43);
    EXPECT_EQ(barSliderY(0, 10, 43, true), 43);
    EXPECT_EQ(barSliderY(10, 10, 43, true), 0);
    // The division comes before the subtraction: 43 - 12 = 31, where 7 * 43 / 10 would give 30.
    EXPECT_EQ(barSliderY(3, 10, 43, true), 31); // 43 - 129 / 10
    EXPECT_EQ(barSliderY(255, 10, 43, true), 0);
}

TEST(GraphGeometry, MarkerStepsStayInsideTheBox) {
    // W 91, sprite 11: steps of (91 - 11) / 10 = 8 pixels.
    EXPECT_EQ(markerX(0, 10, 91, 11), 0);
    EXPECT_EQ(markerX(3, 10, 91, 11), 24);
    // Tries every value a patch byte can hold, since a loaded patch may go beyond the control's
    // range.
    for (int v = 0; v < 256; ++v) {
        const int x = markerX(v, 10, 91, 11);
        EXPECT_GE(x, 0);
        EXPECT_LE(x + 11, 91) << v;
    }
    // Multiplying first would give 84; whole steps leave 4 pixels unused at the right.
    EXPECT_EQ(markerX(10, 10, 95, 11), 80); // 84 / 10 = 8, divided first
}

// The value is signed, and its offset is truncated before it is applied: 201 / 10 = 20 gives 70 -
// 20 - 3 = 47 for -3.
TEST(GraphGeometry, CentredBarFromEdgeToEdge) {
    // W 141, bar 6: centre 70 - 3; the edges at 70 +- 67 - 3.
    EXPECT_EQ(centredBarX(0, 10, 141, 6), 67);
    EXPECT_EQ(centredBarX(10, 10, 141, 6), 134);
    EXPECT_EQ(centredBarX(-10, 10, 141, 6), 0);
    EXPECT_EQ(centredBarX(-3, 10, 141, 6), 47); // 70 - 201 / 10 - 3
    EXPECT_EQ(centredBarX(99, 10, 141, 6), 134);
}

// With size 22 and margin 22 the last accepted position is 22 + 22 - 1 = 43.
TEST(GraphGeometry, OutsideWithAMargin) {
    EXPECT_FALSE(outside(-22, 22, 22));
    EXPECT_TRUE(outside(-23, 22, 22));
    EXPECT_FALSE(outside(43, 22, 22));
    EXPECT_TRUE(outside(44, 22, 22));
}

TEST(GraphGeometry, LfoWaveSwingsAsFarAsTheBandIsThick) {
    const LfoGraph bw = lfoGraph(29, 29, 29, 0, 141, 48); // h = 19 * 29 / 29 + 5 = 24
    EXPECT_EQ(bw.band, (Rect{0, 0, 141, 48}));
    const auto [lo, hi] = std::minmax_element(bw.wave.begin(), bw.wave.end(), [](auto& a, auto& b) { return a.y < b.y; });
    EXPECT_EQ(lo->y, 0);
    EXPECT_EQ(hi->y, 48);
    const LfoGraph thin = lfoGraph(0, 29, 29, 49, 141, 48); // h = 5, 21 cycles
    EXPECT_EQ(thin.band, (Rect{0, 19, 141, 29}));
    // The x is compared with itself, so this checks only the row: the first crest touches the
    // band's top, 24 - 5 = 19.
    EXPECT_EQ(thin.wave[1], (Point{thin.wave[1].x, 19}));
    EXPECT_EQ(cycles(thin.wave, 24, 141), 21);
}
