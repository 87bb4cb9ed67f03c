// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/ShortMessage.h"

#include <gtest/gtest.h>

using namespace klv;

TEST(ShortMessage, TakesOnlyTheBytesItsStatusCallsFor) {
    struct Case {
        int status;
        std::vector<std::uint8_t> bytes;
    };
    // Both data bytes are offered each time, and the status decides how many are taken: C and D
    // statuses, F1 and F3 take one, F6 and the real-time bytes none. F0, F7 and values below 0x80
    // start no short message and give no bytes.
    const Case cases[] = {
        {0x90, {0x90, 60, 100}}, {0x8F, {0x8F, 60, 100}}, {0xA3, {0xA3, 60, 100}}, {0xB0, {0xB0, 60, 100}},
        {0xC5, {0xC5, 60}},      {0xD0, {0xD0, 60}},      {0xE2, {0xE2, 60, 100}}, {0xF1, {0xF1, 60}},
        {0xF2, {0xF2, 60, 100}}, {0xF3, {0xF3, 60}},      {0xF6, {0xF6}},          {0xF8, {0xF8}},
        {0xFF, {0xFF}},          {0xF0, {}},              {0xF7, {}},              {0x40, {}},
        {0x00, {}},              {0x1C0, {0xC0, 60}}, // only the low 8 bits are the status
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortMessageBytes(c.status, 60, 100), c.bytes) << c.status;
        // The length function has to agree with the bytes built, including 0 for a status that
        // gives none.
        EXPECT_EQ(shortMessageLength(c.status), static_cast<int>(c.bytes.size())) << c.status;
    }
}

TEST(ShortMessage, DataBytesNeverLookLikeAStatus) {
    // Data bytes are masked to 7 bits, not limited: 0xBC becomes 0x3C, where a limit would give
    // 0x7F.
    EXPECT_EQ(shortMessageBytes(0x90, 0xBC, 0x1FF), (std::vector<std::uint8_t>{0x90, 0x3C, 0x7F}));
    EXPECT_EQ(shortMessageBytes(ShortMessage{0xB1, 7, 100}), (std::vector<std::uint8_t>{0xB1, 7, 100}));
}
