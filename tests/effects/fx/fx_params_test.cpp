// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The EFFECTS bank's descriptor tables: defaults, ranges, and Load of
// in-range patches changing nothing.

#include "effects/fx/Cho.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/Pha.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::editor;

namespace {

// One effect with its expected numbers. The defaults and params members are references, so what
// they name must outlive the Unit. Ranges are inclusive and hold stored bytes, not the values
// shown on screen.
struct Unit {
    const char* name;
    const Defaults& defaults;
    const std::vector<ParamDesc>& params;
    int mix;
    std::array<int, 4> bytes;         // bytes 3..6 of the default block
    std::array<std::pair<int, int>, 4> stored; // each byte's stored range
};

// The limits are written out by hand and not read from the descriptor tables, so a changed range
// there fails a test.
std::vector<Unit> units() {
    return {
        {"PITCH", pitch::defaults(), pitch::params(), 50, {10, 12, 10, 0}, {{{0, 10}, {0, 24}, {0, 20}, {0, 1}}}},
        {"CHORUS", cho::defaults(), cho::params(), 35, {6, 29, 0, 11}, {{{0, 10}, {0, 29}, {0, 49}, {0, 29}}}},
        {"FLANGER", fla::defaults(), fla::params(), 75, {8, 12, 8, 5}, {{{0, 10}, {0, 30}, {0, 49}, {0, 29}}}},
        {"PHASER", pha::defaults(), pha::params(), 99, {6, 29, 4, 27}, {{{0, 10}, {0, 29}, {0, 49}, {0, 30}}}},
        {"TRM-PAN", trm::defaults(), trm::params(), 99, {8, 0, 10, 3}, {{{0, 10}, {0, 9}, {0, 49}, {0, 10}}}},
        {"CHO+REV", chorev::defaults(), chorev::params(), 35, {7, 14, 9, 70}, {{{0, 10}, {0, 29}, {0, 29}, {0, 99}}}},
        {"FLG+REV", flarev::defaults(), flarev::params(), 50, {6, 14, 10, 20}, {{{0, 10}, {0, 29}, {0, 49}, {0, 30}}}},
    };
}

} // namespace

TEST(FxParams, DefaultBlocks) {
    for (const Unit& u : units()) {
        EXPECT_EQ(u.defaults.mix, u.mix) << u.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(u.defaults.params[static_cast<std::size_t>(i)], u.bytes[i]) << u.name;
        // These effects use four parameter bytes; the rest of the default block has to stay zero.
        for (std::size_t i = 4; i < u.defaults.params.size(); ++i) EXPECT_EQ(u.defaults.params[i], 0) << u.name;
    }
}

TEST(FxParams, EveryInRangePatchLoadsUnchangedAndEdgesOutsideAreCorrected) {
    for (const Unit& u : units()) {
        // Every combination of each byte's lowest, middle and highest value.
        for (int pick = 0; pick < 81; ++pick) {
            PatchData p;
            int code = pick;
            for (int i = 0; i < 4; ++i, code /= 3) {
                const auto [lo, hi] = u.stored[static_cast<std::size_t>(i)];
                const int choice = code % 3;
                p[static_cast<std::size_t>(3 + i)] = static_cast<std::uint8_t>(choice == 0 ? lo : choice == 1 ? (lo + hi) / 2 : hi);
            }
            const PatchData before = p;
            std::vector<Loaded> shown;
            EXPECT_FALSE(loadAll(u.params, p, shown)) << u.name << " " << pick;
            EXPECT_EQ(p, before) << u.name << " " << pick;
        }
        // One past the top of every byte that a control bounds is brought
        // back; a list's byte (PHASER's stage) selects no item and stays.
        for (std::size_t i = 0; i < 4; ++i) {
            if (std::string(u.name) == "PITCH" && i == 3) continue; // the direction byte: any value is a direction
            const bool list = std::string(u.name) == "PHASER" && i == 0;
            PatchData p;
            p[3 + i] = static_cast<std::uint8_t>(u.stored[i].second + 1);
            std::vector<Loaded> shown;
            EXPECT_EQ(loadAll(u.params, p, shown), !list) << u.name << " byte " << 3 + i;
            EXPECT_EQ(p[3 + i], u.stored[i].second + (list ? 1 : 0)) << u.name << " byte " << 3 + i;
        }
    }
}

TEST(FxParams, PitchShowsItsSignedIntervalAndStoresZeroAsUp) {
    // This row joins two bytes: the size in byte 4 and the direction in byte 6, where 0 means
    // down.
    const ParamDesc& coarse = pitch::params()[1];
    PatchData p;
    p[4] = 0;
    p[6] = 0;
    EXPECT_EQ(loadValue(coarse, p).shown, 0);
    EXPECT_FALSE(loadValue(coarse, p).corrected); // shown as 0, stored as it came
    // Unlike loading, storing a 0 does write the direction, and picks up (1).
    storeShown(coarse, 0, p);
    EXPECT_EQ(p[6], 1);
    storeShown(coarse, -5, p);
    EXPECT_EQ(p[4], 5);
    EXPECT_EQ(p[6], 0);
    p[4] = 40; // above 24: stored as 24, direction kept
    std::vector<Loaded> shown;
    EXPECT_TRUE(loadAll(pitch::params(), p, shown));
    EXPECT_EQ(p[4], 24);
    EXPECT_EQ(p[6], 0);
    // The shown value is built from the corrected size and the kept direction, hence -24.
    EXPECT_EQ(shown[1].shown, -24);
}
