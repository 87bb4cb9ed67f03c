// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// CUSTOM REV: its print lines, defaults, corrections on Load and the shapes
// of its filter graphs.

#include "effects/EditorPrint.h"
#include "effects/extra/CRev.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

using namespace klv;
using graph::Polygon;
using graph::Polyline;

namespace {

// A CUSTOM REV patch with bytes 3.. set in order.
PatchData crevPatch(std::initializer_list<int> bytes) {
    PatchData p;
    p.setBank(6);
    p.setType(6);
    // The parameters start at byte 3. Bytes that aren't listed keep what a new PatchData holds, so
    // an empty list sets just bank and type.
    std::size_t i = 3;
    for (int b : bytes)
        p[i++] = static_cast<std::uint8_t>(b);
    return p;
}

// Bank and type come from crevPatch(), the parameter values from init(), the same way the tests
// expect a freshly chosen effect to look.
PatchData defaultPatch() {
    PatchData p = crevPatch({});
    editor::SavedPatch(crev::defaults()).init(p);
    return p;
}

// Returns the print as one string, so a difference in a single blank shows up in the comparison.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

TEST(CRev, PrintOverATableOfPatches) {
    struct Case {
        PatchData patch;
        const char* text;
    };
    // Seventeen bytes make sixteen lines, because the pre delay takes two: hundreds 1 and rest 99
    // print 199. Time, LPF, HPF and crossover print the byte plus one, so 29 is time 30. The
    // equalizer gains print the byte less 12, and the ER envelope the byte less 5, so 0 is -5 and
    // the default 8 is +3.
    const Case cases[] = {
        {defaultPatch(), "    Edit 1  : High Ratio  7\n"
                         "    Edit 2  : Time 15\n"
                         "    Edit 3  : EQ Low   +0dB\n"
                         "    Edit 4  : EQ High  +0dB\n"
                         "    Parm 5  : Low Ratio   12\n"
                         "    Parm 6  : Pre Delay    60msec\n"
                         "    Parm 7  : LPF Fc      11\n"
                         "    Parm 8  : HPF Fc       5\n"
                         "    Parm 9  : Density     99\n"
                         "    Parm10  : ER Level    70\n"
                         "    Parm11  : ER Envelope  +3\n"
                         "    Parm12  : Post Delay  10msec\n"
                         "    Parm13  : ER Decay     3\n"
                         "    Parm14  : Color       7\n"
                         "    Parm15  : Xover Freq  5\n"
                         "    Parm16  : Diffusion    7\n"},
        {crevPatch({10, 29, 0, 24, 20, 1, 99, 16, 0, 0, 99, 0, 99, 10, 9, 9, 10}),
         "    Edit 1  : High Ratio 10\n"
         "    Edit 2  : Time 30\n"
         "    Edit 3  : EQ Low  -12dB\n"
         "    Edit 4  : EQ High +12dB\n"
         "    Parm 5  : Low Ratio   20\n"
         "    Parm 6  : Pre Delay   199msec\n"
         "    Parm 7  : LPF Fc      17\n"
         "    Parm 8  : HPF Fc       1\n"
         "    Parm 9  : Density      0\n"
         "    Parm10  : ER Level    99\n"
         "    Parm11  : ER Envelope  -5\n"
         "    Parm12  : Post Delay  99msec\n"
         "    Parm13  : ER Decay    10\n"
         "    Parm14  : Color       9\n"
         "    Parm15  : Xover Freq  10\n"
         "    Parm16  : Diffusion   10\n"},
        // ER envelope 5 is +0; the stored bytes print as they are.
        {crevPatch({0, 0, 12, 12, 0, 0, 1, 0, 16, 1, 0, 5, 0, 0, 0, 0, 0}),
         "    Edit 1  : High Ratio  0\n"
         "    Edit 2  : Time  1\n"
         "    Edit 3  : EQ Low   +0dB\n"
         "    Edit 4  : EQ High  +0dB\n"
         "    Parm 5  : Low Ratio    0\n"
         "    Parm 6  : Pre Delay     1msec\n"
         "    Parm 7  : LPF Fc       1\n"
         "    Parm 8  : HPF Fc      17\n"
         "    Parm 9  : Density      1\n"
         "    Parm10  : ER Level     0\n"
         "    Parm11  : ER Envelope  +0\n"
         "    Parm12  : Post Delay   0msec\n"
         "    Parm13  : ER Decay     0\n"
         "    Parm14  : Color       0\n"
         "    Parm15  : Xover Freq  1\n"
         "    Parm16  : Diffusion    0\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printed(c.patch), c.text);
}

TEST(CRev, DefaultsLoadWithoutCorrection) {
    const editor::Defaults& d = crev::defaults();
    EXPECT_EQ(d.mix, 50);
    // Bytes 3 to 19 in stored order. The 0 and 60 in the middle are the two halves of the pre
    // delay.
    const int expected[] = {7, 14, 12, 12, 12, 0, 60, 10, 4, 99, 70, 8, 10, 3, 7, 4, 7};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(d.params[i], expected[i]) << "byte " << i + 3;
    // The rest of the parameter area has to be zero, so choosing the effect leaves no values of
    // another one behind.
    for (std::size_t i = std::size(expected); i < d.params.size(); ++i)
        EXPECT_EQ(d.params[i], 0);
    PatchData p = defaultPatch();
    const PatchData before = p;
    std::vector<editor::Loaded> shown;
    // The defaults have to lie inside the ranges of their own descriptors; otherwise loading an
    // untouched patch would report a correction and change it.
    EXPECT_FALSE(editor::loadAll(crev::params(), p, shown));
    EXPECT_EQ(p, before);
    // Twelve of the sixteen are on the extended panel.
    int ext = 0;
    // ext adds 1 for a row on the extended panel and 0 for the others.
    for (const editor::ParamDesc& row : crev::params())
        ext += row.ext;
    EXPECT_EQ(ext, 12);
}

TEST(CRev, PreDelayAndEnvelopeAtTheirEdges) {
    const editor::ParamDesc* pd = nullptr;
    const editor::ParamDesc* env = nullptr;
    for (const editor::ParamDesc& row : crev::params()) {
        if (row.byte == crev::kPreDelay) pd = &row;
        if (row.byte == crev::kErEnvelope) env = &row;
    }
    // Both pointers are dereferenced below, so the test has to end here if either row wasn't
    // found.
    ASSERT_TRUE(pd && env);
    struct Case {
        int hundreds, rest, shown;
        bool corrected;
        int keptHundreds, keptRest;
    };
    // The shown value is 100 * hundreds + rest, held between 1 and 199: 2 and 50 make 250, kept as
    // 1 and 99. 0 and 150 make 150, which is in range, yet the pair counts as corrected because
    // the rest exceeds 99; it is kept as 1 and 50.
    const Case cases[] = {
        {1, 99, 199, false, 1, 99}, {2, 50, 199, true, 1, 99}, {0, 0, 1, true, 0, 1},
        {0, 150, 150, true, 1, 50}, {0, 1, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        PatchData p = crevPatch({});
        p[crev::kPreDelay] = static_cast<std::uint8_t>(c.hundreds);
        p[crev::kPreDelayRest] = static_cast<std::uint8_t>(c.rest);
        // This field needs the overload that takes the whole patch, since one byte can't hold its
        // value. The envelope below gets by with a single byte.
        const editor::Loaded l = editor::loadValue(*pd, p);
        EXPECT_EQ(l.shown, c.shown) << c.hundreds << "," << c.rest;
        EXPECT_EQ(l.corrected, c.corrected) << c.hundreds << "," << c.rest;
        EXPECT_EQ(l.byte, c.keptHundreds);
        EXPECT_EQ(l.lowByte, c.keptRest);
    }
    // Typing 250 is held at 199, stored as 1 and 99.
    PatchData p = crevPatch({});
    // The limit is applied here, before the call; storeShown() then splits 199 into its two bytes.
    editor::storeShown(*pd, std::min(250, pd->max), p);
    EXPECT_EQ(p[crev::kPreDelay], 1);
    EXPECT_EQ(p[crev::kPreDelayRest], 99);
    EXPECT_EQ(editor::loadValue(*env, 0).shown, -5);
    EXPECT_EQ(editor::formatShown(*env, -5), "-5");
    // Zero carries a plus sign, as it does in the print.
    EXPECT_EQ(editor::formatShown(*env, 0), "+0");
}

TEST(CRev, FilterShapes) {
    // A 141 x 45 graph: the slope takes 20 pixels, the rest is split in seventeenths.
    EXPECT_EQ(crev::lpfShape(0, 141, 45), (Polygon{{0, 45}, {0, 0}, {7, 0}, {27, 45}}));
    // The flat part is (byte + 1) * 121 / 17 pixels wide, where 121 is the width less the slope.
    // Byte 0 gives 7, and byte 16 gives the full 121, so the slope ends exactly at the right edge.
    EXPECT_EQ(crev::lpfShape(16, 141, 45), (Polygon{{0, 45}, {0, 0}, {121, 0}, {141, 45}}));
    // Bytes above 16 draw as 16, which keeps the shape inside the graph.
    EXPECT_EQ(crev::lpfShape(255, 141, 45), crev::lpfShape(16, 141, 45));
    // HPF 16 leaves a pass band (141 - 20) / 17 = 7 pixels wide at the right.
    EXPECT_EQ(crev::hpfShape(16, 141, 45), (Polygon{{141, 45}, {141, 0}, {134, 0}, {114, 45}}));
    // The high-pass is measured from the right edge, with 17 - byte seventeenths: byte 0 passes
    // all 121 pixels, and its slope ends at 0.
    EXPECT_EQ(crev::hpfShape(0, 141, 45), (Polygon{{141, 45}, {141, 0}, {20, 0}, {0, 45}}));
    EXPECT_EQ(crev::hpfShape(200, 141, 45), crev::hpfShape(16, 141, 45));
    // The crossover: twelfths, the two bands crossing 20 pixels apart.
    const crev::Crossover low = crev::crossoverShape(0, 141, 45);
    // The corner lies at (byte + 1) * 121 / 12: byte 0 gives 10 and byte 9 gives 100. Both bands
    // use the same 20 pixels, one falling to the right and the other to the left, so they cross
    // halfway.
    EXPECT_EQ(low.low, (Polyline{{0, 0}, {10, 0}, {30, 45}}));
    EXPECT_EQ(low.high, (Polyline{{141, 0}, {30, 0}, {10, 45}}));
    const crev::Crossover high = crev::crossoverShape(9, 141, 45);
    EXPECT_EQ(high.low, (Polyline{{0, 0}, {100, 0}, {120, 45}}));
    // 9 is the highest crossover byte drawn; larger ones give the same lines.
    EXPECT_EQ(crev::crossoverShape(255, 141, 45).high, high.high);
}
