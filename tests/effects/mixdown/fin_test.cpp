// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/Fin.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::graph;

namespace {

// Byte 3 holds the character and bytes 4 to 6 the three levels. The other bytes and the type keep
// what PatchData starts with.
PatchData finalPatch(int chara, int low, int mid, int high) {
    PatchData p;
    p.setBank(5);
    p[3] = static_cast<std::uint8_t>(chara);
    p[4] = static_cast<std::uint8_t>(low);
    p[5] = static_cast<std::uint8_t>(mid);
    p[6] = static_cast<std::uint8_t>(high);
    return p;
}

} // namespace

// The index counts from 0 and the number in the name from 1. An index past the end gives the last
// character.
TEST(Fin, CharactersNamesAndDescriptions) {
    EXPECT_STREQ(fin::character(0).name, " 1.Drum Punch");
    EXPECT_STREQ(fin::character(0).helpEn, "Adds punch to drum kit mix");
    EXPECT_STREQ(fin::character(9).name, "10.Walkie Talkie");
    EXPECT_STREQ(fin::character(10).helpJa, "全帯域を強く圧縮し、強烈な音圧感を出します。");
    EXPECT_STREQ(fin::character(200).name, "11.Maximum");
}

// The unit is truncated before it is multiplied: 297 / 34 = 8, so 13 units are 104, while 13 * 297
// / 34 would give 113. Both arrays are indexed up to fin::kCharacters and must grow with it.
TEST(Fin, CrossoversOfEveryCharacterInUnitsOfAThirtyFourth) {
    // W 297: u = 8.
    const int low[] = {13, 10, 10, 13, 13, 16, 12, 13, 10, 23, 13};
    const int high[] = {24, 24, 23, 24, 24, 26, 23, 26, 25, 28, 24};
    for (int c = 0; c < fin::kCharacters; ++c) {
        const fin::Crossovers x = fin::crossovers(c, 297);
        EXPECT_EQ(x.u, 8);
        EXPECT_EQ(x.x1, low[c] * 8) << c;
        EXPECT_EQ(x.x2, high[c] * 8) << c;
    }
}

// Byte 9 has its crossovers at 23 and 28 units of 8 pixels, and each edge spans 8 pixels either
// side. The middle band at level 0 still stands on the floor: 49 - 20 = row 29.
TEST(Fin, BandGraphOfAPatch) {
    // Character 10 (Walkie Talkie): x1 = 184, x2 = 224; levels 50 / 0 / 25 at floor 20, H 49.
    const FinalBands b = fin::bands(finalPatch(9, 50, 0, 25), 297, 49);
    EXPECT_EQ(b.low, (Polyline{{0, 0}, {176, 0}, {192, 49}}));
    EXPECT_EQ(b.mid, (Polyline{{176, 78}, {192, 29}, {216, 29}, {232, 78}}));
    EXPECT_EQ(b.high, (Polyline{{216, 64}, {232, 15}, {297, 15}}));
}

// Both patches have the same levels, so any difference could come only from the character byte.
TEST(Fin, CharacterAboveTenDrawsWithTheCrossoversOfCharacterEleven) {
    for (int byte : {11, 12, 127, 255}) {
        const FinalBands b = fin::bands(finalPatch(byte, 49, 48, 45), 297, 49);
        const FinalBands eleven = fin::bands(finalPatch(10, 49, 48, 45), 297, 49);
        EXPECT_EQ(b.low, eleven.low) << byte;
        EXPECT_EQ(b.mid, eleven.mid) << byte;
        EXPECT_EQ(b.high, eleven.high) << byte;
    }
    // Levels above 50 draw at the top.
    EXPECT_EQ(fin::bands(finalPatch(0, 255, 51, 50), 297, 49).mid[1].y, 0);
}

TEST(Fin, DefaultsAndControls) {
    const editor::Defaults& d = fin::defaults();
    EXPECT_EQ(d.mix, 99);
    EXPECT_EQ(d.params[0], 0);
    EXPECT_EQ(d.params[1], 49);
    EXPECT_EQ(d.params[2], 48);
    EXPECT_EQ(d.params[3], 45);
    for (std::size_t i = 4; i < d.params.size(); ++i) EXPECT_EQ(d.params[i], 0);
    const auto& t = fin::params();
    // Fatal on purpose, because the lines below index the table.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].kind, editor::ControlKind::Combo);
    EXPECT_EQ(t[0].max, 10);
    for (std::size_t i = 1; i < 4; ++i) {
        // Control i edits patch byte i + 3, which is params[i] of the default block; offset 0
        // means the level is shown as stored.
        EXPECT_EQ(t[i].byte, int(i) + 3);
        EXPECT_EQ(t[i].offset, 0);
        EXPECT_EQ(t[i].min, 0);
        EXPECT_EQ(t[i].max, 50);
    }
}
