// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownReverb.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::graph;
using mixverb::Kind;

TEST(MixdownReverb, DefaultsOfTheFourTypes) {
    struct Case {
        Kind kind;
        int chara, time, mix, intensity;
    };
    // The numbers are stored bytes and not what the user reads: a character of 3 is shown as 4.
    for (const Case c : {Case{Kind::PowerBoost, 3, 4, 31, 10}, Case{Kind::WideImage, 4, 7, 38, 8},
                         Case{Kind::BoostEq, 5, 6, 30, 6}, Case{Kind::VocalPrs, 10, 9, 40, 7}}) {
        const editor::Defaults& d = mixverb::defaults(c.kind);
        EXPECT_EQ(d.mix, 99);
        EXPECT_EQ(d.params[0], c.chara);
        EXPECT_EQ(d.params[1], c.time);
        EXPECT_EQ(d.params[2], c.mix);
        EXPECT_EQ(d.params[3], c.intensity);
        // The fifth parameter byte has no value of its own in these types and has to stay 0 in the
        // defaults.
        EXPECT_EQ(d.params[4], 0);
    }
}

TEST(MixdownReverb, InRangeBytesLoadUnchangedAndOthersClampToTheirEnds) {
    for (Kind k : {Kind::PowerBoost, Kind::WideImage, Kind::BoostEq, Kind::VocalPrs}) {
        PatchData p;
        // These are the highest valid bytes. The first two are shown one higher than stored, which
        // gives the 11 and 30 checked below.
        p[3] = 10, p[4] = 29, p[5] = 99, p[6] = 15;
        std::vector<editor::Loaded> shown;
        // The return value says whether a byte had to be changed, so it is false for a patch that
        // is entirely in range.
        EXPECT_FALSE(editor::loadAll(mixverb::params(k), p, shown));
        EXPECT_EQ(shown[0].shown, 11);
        EXPECT_EQ(shown[1].shown, 30);
        // Every byte is now one past its limit. The load corrects the patch itself as well as the
        // shown values, which is why the checks that follow read p again.
        p[3] = 11, p[4] = 30, p[5] = 100, p[6] = 16;
        EXPECT_TRUE(editor::loadAll(mixverb::params(k), p, shown));
        EXPECT_EQ(p[3], 10);
        EXPECT_EQ(p[4], 29);
        EXPECT_EQ(p[5], 99);
        EXPECT_EQ(p[6], 15);
    }
    EXPECT_EQ(mixverb::params(Kind::PowerBoost)[0].w, 33); // the wider character field
    EXPECT_EQ(mixverb::params(Kind::VocalPrs)[0].w, 22);
}

// The step is the width divided by 31, or by 30 for BoostEq, rounded down. At 141 and 155 both
// divisors give the same step, so those widths alone would not tell them apart.
TEST(MixdownReverb, TimeStepIsAThirtyFirstButAThirtiethOnBoostEq) {
    EXPECT_EQ(mixverb::timeStep(Kind::PowerBoost, 141), 4);
    EXPECT_EQ(mixverb::timeStep(Kind::WideImage, 141), 4);
    EXPECT_EQ(mixverb::timeStep(Kind::VocalPrs, 141), 4);
    EXPECT_EQ(mixverb::timeStep(Kind::BoostEq, 141), 4);
    EXPECT_EQ(mixverb::timeStep(Kind::PowerBoost, 155), 5);
    EXPECT_EQ(mixverb::timeStep(Kind::BoostEq, 155), 5);
    // This width separates the two rules: 150 / 31 rounds down to 4, while 150 / 30 is exactly 5.
    EXPECT_EQ(mixverb::timeStep(Kind::PowerBoost, 150), 4);
    EXPECT_EQ(mixverb::timeStep(Kind::BoostEq, 150), 5);
}

TEST(MixdownReverb, IntensityCurves) {
    // W 141 (s = 23), H 48: m = 24, d = 24 * v / 15.
    EXPECT_EQ(mixverb::intensityLine(Kind::PowerBoost, 15, 141, 48),
              (Polyline{{0, 0}, {35, 0}, {70, 24}, {141, 24}}));
    // With v = 0, d is 0 and the raised part falls back to the middle line at 24. The curve keeps
    // its four points even when it is flat.
    EXPECT_EQ(mixverb::intensityLine(Kind::PowerBoost, 0, 141, 48),
              (Polyline{{0, 24}, {35, 24}, {70, 24}, {141, 24}}));
    // Here d = 24 * 5 / 15 = 8, so both ends rise to 24 - 8 = 16 and the middle stays at 24. Six
    // steps of 23 end at 138, a little short of the width.
    EXPECT_EQ(mixverb::intensityLine(Kind::BoostEq, 5, 141, 48),
              (Polyline{{0, 16}, {23, 16}, {46, 24}, {69, 24}, {92, 24}, {115, 16}, {138, 16}}));
    // This is the opposite shape: d is 16, the middle rises to 24 - 16 = 8 and the ends stay at
    // 24.
    EXPECT_EQ(mixverb::intensityLine(Kind::VocalPrs, 10, 141, 48),
              (Polyline{{0, 24}, {23, 24}, {46, 8}, {69, 8}, {92, 8}, {115, 24}, {138, 24}}));
    // A byte above 15 draws as 15.
    EXPECT_EQ(mixverb::intensityLine(Kind::VocalPrs, 200, 141, 48), mixverb::intensityLine(Kind::VocalPrs, 15, 141, 48));
    // WideImage has no line to draw; its intensity is shown through wideMask instead.
    EXPECT_TRUE(mixverb::intensityLine(Kind::WideImage, 8, 141, 48).empty());
}

TEST(MixdownReverb, WideImageMaskKeepsAWiderSpanAsTheIntensityGrows) {
    // Box at panel x 17, 141 wide: keeping panel columns a..b leaves box columns a-17..b-17.
    struct Case {
        int from, to;
        int keptFirst, keptEnd; // box columns, end exclusive
    };
    // The intensity works in steps, so every value from `from` to `to` has to give the same mask.
    // For 0 the kept box columns are 62..75, which are panel columns 79..92.
    for (const Case c : {Case{0, 0, 62, 76}, Case{1, 3, 54, 84}, Case{4, 7, 43, 95}, Case{8, 11, 28, 110}}) {
        for (int v = c.from; v <= c.to; ++v) {
            const std::vector<Rect> mask = mixverb::wideMask(v, 17, 141, 48);
            // The assertion stops the test before mask[1] is read from a vector that may be too
            // short.
            ASSERT_EQ(mask.size(), 2u) << v;
            EXPECT_EQ(mask[0], (Rect{0, 0, c.keptFirst, 48})) << v;
            // The rectangles hold left, top, right and bottom edges, not sizes: the right mask
            // ends at 141 wherever it starts.
            EXPECT_EQ(mask[1], (Rect{c.keptEnd, 0, 141, 48})) << v;
        }
    }
    // From 12 up nothing is hidden, and bytes above 15 behave the same way.
    for (int v : {12, 13, 14, 15, 16, 255}) EXPECT_TRUE(mixverb::wideMask(v, 17, 141, 48).empty()) << v;
    // A box that starts inside the kept span masks only what lies outside it.
    EXPECT_EQ(mixverb::wideMask(0, 85, 141, 48), (std::vector<Rect>{{8, 0, 141, 48}}));
}
