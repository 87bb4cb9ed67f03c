// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/PortChoice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace klv;

TEST(PortChoice, TextRoundTripsAndToleratesJunk) {
    const PortChoice c{.in = "ALSA: UM-ONE:UM-ONE MIDI 1 20:0", .out = "JACK: a=b:out", .channel = 6};
    // The channel is held from 0 and written from 1, so 6 becomes 7. A name may itself contain
    // "=", so only the first one in a line separates key and value.
    EXPECT_EQ(portChoiceText(c), "in=ALSA: UM-ONE:UM-ONE MIDI 1 20:0\nout=JACK: a=b:out\nchannel=7\n");
    EXPECT_EQ(parsePortChoice(portChoiceText(c)), c);
    EXPECT_EQ(parsePortChoice("out=x\r\nchannel=16\r\n"), (PortChoice{.out = "x", .channel = 15}));
    // A refused channel leaves -1, which means none was chosen. Leading zeros are refused too.
    for (const char* bad : {"channel=0", "channel=17", "channel=-1", "channel=1x", "channel=", "channel=007"})
        EXPECT_EQ(parsePortChoice(bad).channel, -1) << bad;
    EXPECT_EQ(parsePortChoice("garbage\n\x01\xff\nin\n"), PortChoice{});
    // A name with a line break cannot break the file.
    EXPECT_EQ(parsePortChoice(portChoiceText({.in = "a\nchannel=3"})), (PortChoice{.in = "a channel=3"}));
    // Unset fields are not written, so an empty choice gives an empty text.
    EXPECT_EQ(portChoiceText(PortChoice{}), "");
}

TEST(PortChoice, PortFoundByNameEvenWhenItsAlsaAddressChanged) {
    const std::vector<std::string> names = {"ALSA: Midi Through:Midi Through Port-0 14:0",
                                            "ALSA: UM-ONE:UM-ONE MIDI 1 24:0", "KLV-3500 (built-in)"};
    EXPECT_EQ(portIndexByName(names, "KLV-3500 (built-in)"), 2);
    EXPECT_EQ(portIndexByName(names, "ALSA: UM-ONE:UM-ONE MIDI 1 24:0"), 1);
    // The numbers at the end are the ALSA address, which may change when a device is plugged in
    // again. They are ignored only when no name matches in full.
    EXPECT_EQ(portIndexByName(names, "ALSA: UM-ONE:UM-ONE MIDI 1 20:0"), 1); // plugged in again
    EXPECT_EQ(portIndexByName(names, "ALSA: UM-ONE:UM-ONE MIDI 2 24:0"), -1);
    EXPECT_EQ(portIndexByName(names, ""), -1);
    EXPECT_EQ(portIndexByName({}, "KLV-3500 (built-in)"), -1);
    // Without their addresses both names are equal, and the first would win if the exact match
    // were not tried before.
    EXPECT_EQ(portIndexByName({"a 1:2", "a 1:3"}, "a 1:3"), 1); // the exact name first
}

TEST(PortChoice, FileRoundTripAndMissingFile) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("klv-ports-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / kPortChoiceFile).string();
    EXPECT_EQ(loadPortChoice(path), PortChoice{});
    // Channel 0 is a real choice and must come back as 0, distinct from the -1 of an unset one.
    const PortChoice c{.in = "i", .out = "o", .channel = 0};
    ASSERT_TRUE(savePortChoice(path, c));
    EXPECT_EQ(loadPortChoice(path), c);
    // Saving does not create a folder that does not exist; it reports failure.
    EXPECT_FALSE(savePortChoice((dir / "no-such-folder" / "x").string(), c));
    std::filesystem::remove_all(dir);
}
