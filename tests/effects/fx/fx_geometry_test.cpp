// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry of the EFFECTS bank's graphs.

#include "effects/fx/Cho.h"
#include "effects/fx/Fla.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace klv;
using graph::Point;
using graph::Rect;

namespace {

std::pair<double, double> yRange(const graph::Polyline& w) {
    const auto [lo, hi] = std::minmax_element(w.begin(), w.end(), [](auto& a, auto& b) { return a.y < b.y; });
    return {lo->y, hi->y};
}

int crossingsUp(const graph::Polyline& w, double yc, double W) {
    int n = 0;
    for (std::size_t i = 1; i < w.size(); ++i)
        if (w[i].y == yc && w[i - 1].y > yc && w[i].x <= W + 1e-6) ++n;
    return n;
}

} // namespace

TEST(FxGeometry, ToneEdgesDivideAtDifferentMoments) {
    // W 141: PITCH (121 / 11) * (t + 1) = 11 * (t + 1); CHORUS 121 * (t + 1) / 11.
    EXPECT_EQ(pitch::toneEdge(0, 141), 11);
    EXPECT_EQ(pitch::toneEdge(10, 141), 121);
    EXPECT_EQ(pitch::toneEdge(255, 141), 121);
    EXPECT_EQ(cho::toneEdge(0, 141), 11);
    EXPECT_EQ(cho::toneEdge(10, 141), 121);
    // W 145: 125 / 11 = 11 first gives 66 at tone 5; 125 * 6 / 11 = 68.
    EXPECT_EQ(pitch::toneEdge(5, 145), 66);
    EXPECT_EQ(cho::toneEdge(5, 145), 68);
}

TEST(FxGeometry, PitchSliderAndFineBar) {
    PatchData p;
    const auto at = [&p](int size, int dir) {
        p[4] = static_cast<std::uint8_t>(size);
        p[6] = static_cast<std::uint8_t>(dir);
        return pitch::pitchPosition(p);
    };
    EXPECT_EQ(at(12, 0), 12);
    EXPECT_EQ(at(0, 0), 24);
    EXPECT_EQ(at(0, 1), 24);
    EXPECT_EQ(at(24, 1), 48);
    EXPECT_EQ(at(24, 0), 0);
    EXPECT_EQ(at(200, 1), 48);
    EXPECT_EQ(at(200, 0), 0);
    // W 141, bar 6: centred for fine byte 10, at the edges for 0 and 20.
    EXPECT_EQ(pitch::fineBarX(10, 141, 6), 67);
    EXPECT_EQ(pitch::fineBarX(0, 141, 6), 0);
    EXPECT_EQ(pitch::fineBarX(20, 141, 6), 134);
    EXPECT_EQ(pitch::fineBarX(255, 141, 6), 134);
}

TEST(FxGeometry, FlangerPicture) {
    // W 277, H 48: depth 30 gives r = 31, the area down to 48; the wave from
    // its top y0 = manual / 2 + 1 through its centre y0 + r / 2 = y0 + 15 to
    // its bottom y0 + r, also when r is odd.
    const graph::LfoGraph full = fla::picture(30, 0, 0, 277, 48);
    EXPECT_EQ(full.band, (Rect{0, 0, 277, 48}));
    EXPECT_EQ(yRange(full.wave), std::make_pair(1.0, 32.0));
    EXPECT_EQ(crossingsUp(full.wave, 16, 277), 1); // factor 1: one cycle at rate 0
    const graph::LfoGraph shifted = fla::picture(30, 49, 29, 277, 48);
    EXPECT_EQ(yRange(shifted.wave), std::make_pair(15.0, 46.0)); // y0 = 15
    // Depth 20: r = 31 * 20 / 30 = 20, even: 1 .. 21 around 11.
    EXPECT_EQ(yRange(fla::picture(20, 0, 0, 277, 48).wave), std::make_pair(1.0, 21.0));
    EXPECT_EQ(crossingsUp(shifted.wave, 30, 277), 50);
    const graph::LfoGraph flat = fla::picture(0, 0, 5, 277, 48);
    EXPECT_EQ(flat.band, (Rect{0, 0, 277, 17}));
    EXPECT_EQ(yRange(flat.wave), std::make_pair(3.0, 3.0));
    EXPECT_EQ(fla::picture(255, 255, 255, 277, 48).band, full.band);
}

TEST(FxGeometry, VerticalSlidersMoveOppositeWays) {
    // Frame 48 high, bar 5: B = 43.
    EXPECT_EQ(fla::manualBarY(0, 43), 0);
    EXPECT_EQ(fla::manualBarY(29, 43), 43);
    EXPECT_EQ(fla::manualBarY(255, 43), 43);
    EXPECT_EQ(trm::clipBarY(0, 43), 43);
    EXPECT_EQ(trm::clipBarY(10, 43), 0);
    EXPECT_EQ(trm::clipBarY(5, 43), 22); // 43 - 215 / 10
    EXPECT_EQ(trm::clipBarY(255, 43), 0);
}

TEST(FxGeometry, TremoloPictureAndHand) {
    // H 48: h = 18 * depth / 9 + 5; the band one pixel beyond h each way.
    const graph::LfoGraph deep = trm::picture(9, 0, 0, 277, 48);
    EXPECT_EQ(deep.band, (Rect{0, 0, 277, 48}));
    EXPECT_EQ(yRange(deep.wave), std::make_pair(1.0, 46.0)); // yc - h .. yc + h - 1
    const graph::LfoGraph shallow = trm::picture(0, 49, 10, 277, 48);
    EXPECT_EQ(shallow.band, (Rect{0, 18, 277, 30}));
    EXPECT_EQ(yRange(shallow.wave), std::make_pair(19.0, 28.0));
    EXPECT_GE(shallow.wave.back().x, 277);
    EXPECT_EQ(trm::picture(200, 200, 0, 277, 48).band, deep.band);
    // W 91, hand 11: eight-pixel steps, never past the right edge.
    EXPECT_EQ(trm::handX(0, 91, 11), 0);
    EXPECT_EQ(trm::handX(8, 91, 11), 64);
    EXPECT_EQ(trm::handX(10, 91, 11), 80);
    EXPECT_EQ(trm::handX(255, 91, 11), 80);
}
