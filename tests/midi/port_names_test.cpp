// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/PortNames.h"

#include <gtest/gtest.h>

using namespace klv;

// The part before the colon decides. It has to equal the client name, or be that name with a dash
// and digits, as in "-01". A dash with letters or with nothing after it makes it another client.
TEST(PortNames, OurOwnPortsAreKnownByTheirClient) {
    struct Case {
        const char* port;
        bool own;
    };
    const Case cases[] = {
        {"KLV-3500ED:KLV-3500ED in", true},                    // JACK
        {"KLV-3500ED:KLV-3500ED out 128:0", true},             // ALSA
        {"KLV-3500ED-01:KLV-3500ED out", true},                // JACK's name for a second client
        {"KLV-3500 Emulator:KLV-3500 Emulator in", false},     // the emulator is a peer
        {"KLV-3500ED-Sync:out", false},
        {"KLV-3500ED-:out", false},
        {"My KLV-3500ED:in", false},
        {"system:midi_capture_1", false},
        {"Midi Through:Midi Through Port-0 14:0", false},
        {"KLV-3500ED", false},                                  // no client part
    };
    for (const Case& c : cases) EXPECT_EQ(isOwnPort(c.port, "KLV-3500ED"), c.own) << c.port;
    // An empty client name matches no port.
    EXPECT_FALSE(isOwnPort("KLV-3500ED:in", ""));
}

TEST(PortNames, APortIsFoundByItsNameOrAPartNamingOnlyIt) {
    const std::vector<std::string> names = {"KLV-3500 Emulator:KLV-3500 Emulator in", "system:midi_playback_1",
                                            "system:midi_playback_10", "KLV-3500 (built-in)"};
    EXPECT_EQ(findPortByName(names, "KLV-3500 (built-in)"), 3);
    EXPECT_EQ(findPortByName(names, "Emulator in"), 0);
    // This name is also part of "system:midi_playback_10", so looking for parts first would call
    // it ambiguous.
    EXPECT_EQ(findPortByName(names, "system:midi_playback_1"), 1); // whole name before a part of another
    EXPECT_EQ(findPortByName(names, "midi_playback"), kAmbiguousPort);
    // Entries 0 and 3 both contain this text and neither equals it, so no port is picked.
    EXPECT_EQ(findPortByName(names, "KLV-3500"), kAmbiguousPort);
    EXPECT_EQ(findPortByName(names, "nothing"), kNoPort);
    // Empty text is part of every name, so it needs its own answer: no port.
    EXPECT_EQ(findPortByName(names, ""), kNoPort);
    EXPECT_EQ(findPortByName({}, "x"), kNoPort);
}
