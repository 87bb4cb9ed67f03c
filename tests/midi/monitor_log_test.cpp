// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/DeviceMessages.h"
#include "midi/MonitorLog.h"

#include <gtest/gtest.h>

using namespace klv;

TEST(MonitorLog, TimeOfDayWrapsAndPads) {
    EXPECT_EQ(monitorTime(0), "00:00:00.000");
    // The sum gives 47109 seconds, so 47109042 ms. The LL suffix makes the product with 1000 a
    // 64-bit one.
    EXPECT_EQ(monitorTime(((13 * 60 + 5) * 60 + 9) * 1000LL + 42), "13:05:09.042");
    EXPECT_EQ(monitorTime(24LL * 3600 * 1000 + 1), "00:00:00.001");
    // In C++ the remainder of a negative number is negative or zero, so a time before midnight
    // needs a correction to land at the end of the day.
    EXPECT_EQ(monitorTime(-1), "23:59:59.999");
}

TEST(MonitorLog, KeepsTheNewestUpToItsCapacity) {
    MonitorLog log(3);
    // Five entries go into room for three, so 0 and 1 drop out and 2 to 4 stay.
    for (int i = 0; i < 5; ++i) log.add({.msOfDay = i, .out = true, .port = "p", .bytes = msg::patchRequest(0, i)});
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries().front().msOfDay, 2);
    EXPECT_EQ(log.entries().back().msOfDay, 4);
    log.clear();
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(log.text(), "Time  Dir  Port  Message  Bytes\n");
}

TEST(MonitorLog, TextHasOneAlignedLinePerMessage) {
    MonitorLog log;
    log.add({.msOfDay = 1000, .out = true, .port = "KLV-3500 (built-in)", .bytes = msg::identityRequest(0)});
    log.add({.msOfDay = 1002, .out = false, .port = "KLV-3500 (built-in)", .bytes = msg::transferEnd(0)});
    const MonitorRow row = monitorRow(log.entries().back());
    EXPECT_EQ(row.direction, "IN");
    EXPECT_EQ(row.what, "TransferEnd, ch 1");
    EXPECT_EQ(row.bytes, "F0 52 00 20 1F F7");
    // Columns are as wide as their longest cell plus two spaces: the 22 characters of the identity
    // request put Bytes 24 places after Message. An empty log has only its headings to measure.
    EXPECT_EQ(log.text(),
              "Time          Dir  Port                 Message                 Bytes\n"
              "00:00:01.000  OUT  KLV-3500 (built-in)  Identity request, ch 1  F0 7E 00 06 01 F7\n"
              "00:00:01.002  IN   KLV-3500 (built-in)  TransferEnd, ch 1       F0 52 00 20 1F F7\n");
}
