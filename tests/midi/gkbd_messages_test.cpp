// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdMessages.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::gkbd;

// Channels are passed as 1 to 16 and go out as 0 to 15 in the low half of the status byte, so
// channel 16 turns 0x80 into 0x8F. A note off carries velocity 64.
TEST(GkbdMessages, ChannelMessages) {
    EXPECT_EQ(noteOn(1, 60, 100), (ShortMessage{0x90, 60, 100}));
    EXPECT_EQ(noteOff(16, 62), (ShortMessage{0x8F, 62, 64}));
    EXPECT_EQ(programChange(3, 5), (ShortMessage{0xC2, 5, 0}));
    // The bank goes out first, as controller 0, because a receiver applies it with the program
    // change that follows.
    EXPECT_EQ(bankSelect(1, 2, 5), (Messages{{0xB0, 0, 2}, {0xC0, 5, 0}}));
    // Item 0 is the pitch bender: the value fills the high data byte and the low one stays 0.
    EXPECT_EQ(valueMessage(0, 1, 127), (Messages{{0xE0, 0, 127}}));
    EXPECT_EQ(valueMessage(7, 2, 100), (Messages{{0xB1, 7, 100}}));
    EXPECT_EQ(valueMessage(95, 16, 0), (Messages{{0xBF, 95, 0}}));
    EXPECT_TRUE(valueMessage(-1, 1, 64).empty()); // no item chosen
    EXPECT_TRUE(valueMessage(96, 1, 64).empty());
}

TEST(GkbdMessages, TheMessageListNamesItsControllers) {
    const auto items = messItems();
    // The lines below index the list directly, so a wrong size has to end the test here.
    ASSERT_EQ(items.size(), 96u);
    EXPECT_EQ(items[0], "Pitch Bender");
    EXPECT_EQ(items[1], "1 - Modulation");
    EXPECT_EQ(items[3], "3 - Controller");
    EXPECT_EQ(items[5], "5 - Port. Time");
    EXPECT_EQ(items[7], "7 - Volume    ");
    EXPECT_EQ(items[11], "11 - Expression");
    EXPECT_EQ(items[64], "64 - Controller");
    EXPECT_EQ(items[70], "70 - Hold2     ");
    EXPECT_EQ(items[92], "92 - Tremoro   ");
    EXPECT_EQ(items[95], "95 - Phaser    ");
    // The item's index is the controller it sends.
    for (int n = 1; n < 96; ++n) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test. The dash after the number keeps "9" from matching "95".
        EXPECT_EQ(items[static_cast<std::size_t>(n)].rfind(std::to_string(n) + " - ", 0), 0u) << n;
        EXPECT_EQ(valueMessage(n, 1, 1).at(0).data1, n);
    }
}

// Numbers outside 0 to 127 go to the nearest end, even one too long for an int. Text that is not
// wholly a number counts as 0, so "12a" does not give 12; blanks around a number are allowed.
TEST(GkbdMessages, TypedNumbersAreLimitedToTheDataRange) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"300", 127}, {"64", 64},   {"0127", 127}, {" 42 ", 42}, {"+7", 7}, {"-5", 0},
        {"", 0},      {"abc", 0},   {"12a", 0},    {"1 2", 0},   {"-", 0},  {"99999999999999999999", 127},
    };
    for (const Case& c : cases) EXPECT_EQ(typedValue(c.text), c.value) << c.text;
}

TEST(GkbdMessages, DraggingFromC4ToD4EndsC4BeforeD4Starts) {
    KeyPlayer p;
    EXPECT_TRUE(p.move(60, 1, 100).empty()); // hovering sends nothing
    EXPECT_EQ(p.press(60, 1, 100), (Messages{{0x90, 60, 100}}));
    EXPECT_TRUE(p.move(60, 1, 100).empty());
    // The note off has to come first, so that the two notes do not overlap.
    EXPECT_EQ(p.move(62, 1, 100), (Messages{{0x80, 60, 64}, {0x90, 62, 100}}));
    EXPECT_EQ(p.HeldNote, 62);
    EXPECT_EQ(p.release(), (Messages{{0x80, 62, 64}}));
    EXPECT_EQ(p.HeldNote, -1);
    // The first release cleared HeldNote, so there is nothing left to end.
    EXPECT_TRUE(p.release().empty());
}

TEST(GkbdMessages, LeavingTheKeysKeepsTheNoteSounding) {
    KeyPlayer p;
    p.press(48, 1, 90);
    // Note -1 means the pointer is over no key. HeldNote has to survive this, or the later release
    // would not know which note to end.
    EXPECT_TRUE(p.move(-1, 1, 90).empty());
    EXPECT_EQ(p.HeldNote, 48);
    EXPECT_EQ(p.HoverNote, 48);
    EXPECT_EQ(p.release(), (Messages{{0x80, 48, 64}}));
}

// A press on the key already held sends nothing, so one release is enough to end the note.
TEST(GkbdMessages, ASecondButtonDoesNotStrikeTheNoteAgain) {
    KeyPlayer p;
    EXPECT_TRUE(p.press(-1, 1, 100).empty()); // over no key
    EXPECT_EQ(p.HeldNote, -1);
    p.press(60, 1, 100);
    EXPECT_TRUE(p.press(60, 1, 100).empty());
    EXPECT_EQ(p.release(), (Messages{{0x80, 60, 64}}));
    EXPECT_TRUE(p.release().empty());
}

// The player has to remember the channel a note began on. Note 60 began on channel 3 and ends with
// 0x82 although the move names channel 5; a note off on channel 5 would leave it sounding.
TEST(GkbdMessages, NoteOffGoesOnTheChannelOfItsNoteOn) {
    KeyPlayer p;
    p.press(60, 3, 100);
    EXPECT_EQ(p.move(61, 5, 80), (Messages{{0x82, 60, 64}, {0x94, 61, 80}}));
    EXPECT_EQ(p.release(), (Messages{{0x84, 61, 64}}));
}
