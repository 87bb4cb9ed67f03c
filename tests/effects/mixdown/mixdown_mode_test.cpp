// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownMode.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::graph;
using mixmode::Kind;

// Each default block is checked twice: its bytes as stored, then its first byte as the editor
// shows it, because that byte carries both a mode and an amount.
TEST(MixdownMode, DefaultsOfTheThreeTypes) {
    struct Case {
        Kind kind;
        int mode, level, low, high;
        int shownMode, shownAmount;
    };
    for (const Case c : {Case{Kind::CompLim, 3, 10, 14, 13, 0, 4}, Case{Kind::MicSim, 6, 12, 13, 11, 1, 1},
                         Case{Kind::CabiSim, 8, 8, 17, 15, 1, 3}}) {
        const editor::Defaults& d = mixmode::defaults(c.kind);
        EXPECT_EQ(d.mix, 99);
        EXPECT_EQ(d.params[0], c.mode);
        EXPECT_EQ(d.params[1], c.level);
        EXPECT_EQ(d.params[2], c.low);
        EXPECT_EQ(d.params[3], c.high);
        // Byte 3 lies in the first mode and shows 3 + 1 = 4. Bytes 6 and 8 lie in the second mode,
        // which begins at byte 6, so they show 6 - 5 = 1 and 8 - 5 = 3.
        const editor::Loaded l = editor::loadValue(mixmode::params(c.kind)[0], d.params[0]);
        EXPECT_EQ(l.mode, c.shownMode);
        EXPECT_EQ(l.shown, c.shownAmount);
    }
}

TEST(MixdownMode, ControlsOfEachLayout) {
    const auto& comp = mixmode::params(Kind::CompLim);
    EXPECT_STREQ(comp[0].name, "RelEdit");
    EXPECT_STREQ(comp[0].modes[0].name, "CompRadio");
    EXPECT_STREQ(comp[0].modes[1].name, "LimRadio");
    EXPECT_STREQ(comp[1].name, "ThEdit");
    EXPECT_STREQ(mixmode::params(Kind::MicSim)[0].modes[1].name, "InRadio");
    const auto& cabi = mixmode::params(Kind::CabiSim);
    EXPECT_STREQ(cabi[0].name, "EnhEdit");
    EXPECT_STREQ(cabi[1].name, "PreEdit");
    EXPECT_STREQ(cabi[0].modes[0].name, "CoRadio");
    // The third parameter's text is padded on the left to three columns, so a negative single
    // digit still gets one leading space.
    for (Kind k : {Kind::CompLim, Kind::MicSim, Kind::CabiSim})
        EXPECT_EQ(editor::formatShown(mixmode::params(k)[2], -3), " -3");
}

TEST(MixdownMode, ByteThreePacksTheModeAndItsAmount) {
    // In every layout: 1..6 in the first mode, 1..5 in the second; a byte
    // above 10 loads as the second mode's last amount.
    for (Kind k : {Kind::CompLim, Kind::MicSim, Kind::CabiSim}) {
        const editor::ParamDesc& d = mixmode::params(k)[0];
        EXPECT_EQ(editor::modeRange(d, 0).max, 6);
        EXPECT_EQ(editor::modeRange(d, 1).max, 5);
        EXPECT_EQ(editor::modeRange(d, 1).min, 1);
        struct Case {
            std::uint8_t byte;
            int mode, amount;
            bool corrected;
            std::uint8_t kept;
        };
        // The rows sit on both sides of each boundary: 5 is the last byte of the first mode, 6 the
        // first of the second, 10 the last valid one. From 11 up the load reports a correction and
        // hands back 10 as the byte to keep.
        for (const Case c : {Case{0, 0, 1, false, 0}, Case{5, 0, 6, false, 5}, Case{6, 1, 1, false, 6},
                             Case{10, 1, 5, false, 10}, Case{11, 1, 5, true, 10}, Case{255, 1, 5, true, 10}}) {
            const editor::Loaded l = editor::loadValue(d, c.byte);
            EXPECT_EQ(l.mode, c.mode) << int(c.byte);
            EXPECT_EQ(l.shown, c.amount) << int(c.byte);
            EXPECT_EQ(l.corrected, c.corrected) << int(c.byte);
            EXPECT_EQ(l.byte, c.kept) << int(c.byte);
        }
        // All three stores write the same byte of this one patch, so each check has to follow its
        // own store.
        PatchData p;
        editor::storeShown(d, 6, p, 0);
        EXPECT_EQ(p[3], 5);
        editor::storeShown(d, 6, p, 1); // the second mode's amount stops at 5
        EXPECT_EQ(p[3], 10);
        // Amount 1 of the second mode is stored as 1 + 5 = 6, directly after the first mode's last
        // byte, so no byte can mean two things.
        editor::storeShown(d, 1, p, 1);
        EXPECT_EQ(p[3], 6);
    }
}

TEST(MixdownMode, ThresholdCurveKneeFollowsTheThreshold) {
    // W 141, H 48: k = 28 (15 - t) / 15 + 10, xk = 91 (15 - t) / 15 + 20.
    const mixmode::ThresholdCurve top = mixmode::thresholdCurve(0, 141, 48);
    // The extra parentheses keep the preprocessor from splitting the braced values at their commas
    // into more macro arguments.
    EXPECT_EQ(top.levelFrom, (Point{0, 10}));
    EXPECT_EQ(top.levelTo, (Point{141, 10}));
    // At t = 0, k is 38 and xk is 111, which puts the knee at (111, 48 - 38 = 10). The last point
    // lies 141 right of the knee and 20 above it, so it may fall outside the box.
    EXPECT_EQ(top.curve, (Polyline{{0, 48}, {111, 10}, {252, -10}}));
    const mixmode::ThresholdCurve low = mixmode::thresholdCurve(15, 141, 48);
    EXPECT_EQ(low.levelFrom.y, 38);
    EXPECT_EQ(low.curve, (Polyline{{0, 48}, {20, 38}, {161, 18}}));
    const mixmode::ThresholdCurve mid = mixmode::thresholdCurve(10, 141, 48);
    EXPECT_EQ(mid.levelFrom.y, 48 - (28 * 5 / 15 + 10)); // 29
    // The product is taken before the division: 91 * 5 / 15 = 30, plus 20 gives x 50. Dividing 5
    // by 15 first would give 0.
    EXPECT_EQ(mid.curve[1], (Point{91 * 5 / 15 + 20, 29}));
    // Above 15 draws as 15.
    EXPECT_EQ(mixmode::thresholdCurve(200, 141, 48).curve, low.curve);
}

TEST(MixdownMode, PresenceLineRollsOffLaterAsTheValueGrows) {
    // W 141, H 45: x = 121 (v + 1) / 16.
    EXPECT_EQ(mixmode::presenceLine(0, 141, 45), (Polyline{{0, 0}, {7, 0}, {15, 5}, {18, 11}, {27, 45}}));
    // The three points after the bend stay 8, 11 and 20 columns to its right. At the top value the
    // bend is at 121, so the line ends exactly on the box's width, 121 + 20 = 141.
    EXPECT_EQ(mixmode::presenceLine(15, 141, 45), (Polyline{{0, 0}, {121, 0}, {129, 5}, {132, 11}, {141, 45}}));
    EXPECT_EQ(mixmode::presenceLine(99, 141, 45), mixmode::presenceLine(15, 141, 45));
}
