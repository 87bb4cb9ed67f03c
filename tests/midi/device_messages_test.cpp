// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/DeviceMessages.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::msg;

// The 83 bytes are six of header (the patch number is the sixth), 38 data bytes sent as two
// nibbles each, and the closing 0xF7. The mix of 50 is 0x32 and shows up as 0x03, 0x02 at
// positions 10 and 11, so it is data byte 2; the rest of a new patch is zero.
TEST(DeviceMessages, PatchDumpOfTheStartupBuffer) {
    PatchData d;
    d.setMix(50);
    const Bytes b = patchDump(0, 127, d);
    ASSERT_EQ(b.size(), 83u);
    const Bytes head = {0xF0, 0x52, 0x00, 0x20, 0x21, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02};
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 12), head);
    for (std::size_t i = 12; i < 82; ++i) EXPECT_EQ(b[i], 0x00) << i;
    EXPECT_EQ(b[82], 0xF7);
}

// Channels are counted from 0, so 15 is the highest and goes out as 0x0F in the third byte. Bypass
// is a control change instead of a SysEx: the channel is in the low half of the status byte, 0xB0
// + 4 = 0xB4.
TEST(DeviceMessages, ShortMessagesOnAChannel) {
    struct Case {
        Bytes built;
        Bytes expected;
    };
    const Case cases[] = {
        {patchRequest(3, 42), {0xF0, 0x52, 0x03, 0x20, 0x11, 42, 0xF7}},
        {bulkLoadStart(15), {0xF0, 0x52, 0x0F, 0x20, 0x12, 0xF7}},
        {pcTableRequest(0), {0xF0, 0x52, 0x00, 0x20, 0x19, 0xF7}},
        {transferEnd(7), {0xF0, 0x52, 0x07, 0x20, 0x1F, 0xF7}},
        {identityRequest(9), {0xF0, 0x7E, 0x09, 0x06, 0x01, 0xF7}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
    const auto on = bypass(4, true), off = bypass(4, false);
    // Copied into Bytes so that both sides have the same type. The extra parentheses keep the
    // commas from being read as separators of macro arguments.
    EXPECT_EQ((Bytes(on.begin(), on.end())), (Bytes{0xB4, 0x50, 0x7F}));
    EXPECT_EQ((Bytes(off.begin(), off.end())), (Bytes{0xB4, 0x50, 0x00}));
}

// Data byte k goes to positions 6 + 2k and 7 + 2k, high nibble first: byte 1 (0x32) to 8 and 9,
// the last byte, 37, to 80 and 81. Decoding the dump has to give back the same patch.
TEST(DeviceMessages, NibblesBothWays) {
    PatchData d;
    d[0] = 0xFF;
    d[1] = 0x32;
    d[37] = 0xAB;
    const Bytes b = patchDump(1, 5, d);
    EXPECT_EQ(b[6], 0x0F);
    EXPECT_EQ(b[7], 0x0F);
    EXPECT_EQ(b[8], 0x03);
    EXPECT_EQ(b[9], 0x02);
    EXPECT_EQ(b[80], 0x0A);
    EXPECT_EQ(b[81], 0x0B);
    EXPECT_EQ(fromNibbles(0x0F, 0x0F), 0xFF);
    const Decoded back = classify(b);
    EXPECT_EQ(back.kind, kPatchDump);
    EXPECT_EQ(back.patch, d);
}

// A table dump carries no patch number, so its data starts at position 5: 5 + 2 * 128 + 1 = 262
// bytes. The last row holds 99, which is 0x63 and is sent as 6 and 3.
TEST(DeviceMessages, TableDumpRoundTrip) {
    PcTable t = newPcTable();
    t[127] = 99;
    const Bytes b = pcTableDump(2, t);
    ASSERT_EQ(b.size(), 262u);
    EXPECT_EQ(b[5 + 2 * 127], 6);
    EXPECT_EQ(b[6 + 2 * 127], 3);
    const Decoded d = classify(b);
    EXPECT_EQ(d.kind, kPcTableDump);
    EXPECT_EQ(d.table, t);
}

TEST(DeviceMessages, Classification) {
    PatchData p;
    p[10] = 9;
    struct Case {
        const char* what;
        Bytes message;
        int kind;
    };
    // Each of these three starts as a valid message and has one byte changed: the maker at 1, the
    // model at 3 or the command at 4. That byte alone must make it kOther.
    Bytes otherMaker = patchDump(0, 1, p);
    otherMaker[1] = 0x41;
    Bytes otherModel = patchDump(0, 1, p);
    otherModel[3] = 0x21;
    Bytes unknownCommand = transferEnd(0);
    unknownCommand[4] = 0x30;
    const Bytes dump = patchDump(0, 1, p);
    // Cut messages are judged by whether their data is complete. The first 82 bytes of a dump hold
    // all its nibbles and lack just the 0xF7, so it still counts; 40 bytes do not.
    const Case cases[] = {
        {"dump from another channel", patchDump(9, 42, p), kPatchDump},
        {"request", patchRequest(0, 99), kPatchRequest},
        {"table request", pcTableRequest(0), kPcTableRequest},
        {"transfer end", transferEnd(0), kTransferEnd},
        {"identity reply", identityReply(3, 0x52, 0x20, 0, 1, 0, {1, 0, 0, 0}), kIdentityReply},
        {"another maker's 0x21", otherMaker, kOther},
        {"another model", otherModel, kOther},
        {"unknown command", unknownCommand, kOther},
        {"identity request", identityRequest(1), kOther},
        {"note on", {0x90, 0x40, 0x7F}, kOther},
        {"empty", {}, kOther},
        {"dump cut before its data", Bytes(dump.begin(), dump.begin() + 40), kOther},
        {"dump cut before its end", Bytes(dump.begin(), dump.begin() + 82), kPatchDump},
        {"request cut before its number", Bytes{0xF0, 0x52, 0x00, 0x20, 0x11}, kOther},
        {"identity reply cut", Bytes{0xF0, 0x7E, 0x03, 0x06, 0x02, 0x52}, kOther},
    };
    for (const auto& c : cases) EXPECT_EQ(classify(c.message).kind, c.kind) << c.what;
    // The channel is reported, not judged: a dump from channel 9 decodes like one from channel 0,
    // so a caller that wants one device has to compare it.
    const Decoded d = classify(patchDump(9, 42, p));
    EXPECT_EQ(d.patch[10], 9);
    EXPECT_EQ(d.channel, 9);
    EXPECT_EQ(classify(patchRequest(0, 99)).requestedPatch, 99);
}

TEST(DeviceMessages, IdentityVerdict) {
    const Decoded klv = classify(identityReply(5, 0x52, 0x20, 0, 1, 0, {1, 0, 0, 0}));
    const Decoded sibling = classify(identityReply(5, 0x52, 0x21, 0, 1, 0, {1, 0, 0, 0}));
    const Decoded stranger = classify(identityReply(5, 0x41, 0x20, 0, 1, 0, {1, 0, 0, 0}));
    EXPECT_EQ(klv.identity[0], 5);
    EXPECT_EQ(klv.identity[1], 0x52);
    EXPECT_EQ(klv.identity[2], 0x20);
    EXPECT_EQ(klv.identity[6], 1); // the first version byte
    // A verdict needs two things first: the last message received was an identity reply, and it
    // came from the channel that was asked. A matching reply with id 4 instead of 5 therefore
    // gives None, as does one left over from before another message.
    struct Case {
        int lastReceived;
        std::array<std::uint8_t, 10> reply;
        int id;
        Verdict verdict;
    };
    const Case cases[] = {
        {kNothing, klv.identity, 5, Verdict::None},
        {kOther, klv.identity, 5, Verdict::None},
        {kIdentityReply, klv.identity, 4, Verdict::None},
        {kIdentityReply, stranger.identity, 5, Verdict::OtherManufacturer},
        {kIdentityReply, sibling.identity, 5, Verdict::OtherModel},
        {kIdentityReply, klv.identity, 5, Verdict::Klv3500},
    };
    for (const auto& c : cases) EXPECT_EQ(identityVerdict(c.lastReceived, c.reply, c.id), c.verdict);
}

TEST(DeviceMessages, SplitsAPieceIntoItsMessages) {
    const Bytes request = patchRequest(0, 3);
    struct Case {
        const char* what;
        Bytes piece;
        std::vector<Bytes> parts;
    };
    // In these cases the parts joined together give the piece again, so no byte is dropped. A new
    // 0xF0 ends an unfinished SysEx. Outside a SysEx a part takes up to three bytes, whatever the
    // first one is: 0xFE, 1, 2, 3 splits into the first three and a lone 3.
    const Case cases[] = {
        {"one SysEx", request, {request}},
        {"two SysEx", [&] { Bytes b = request; b.insert(b.end(), request.begin(), request.end()); return b; }(),
         {request, request}},
        {"a control change, then a SysEx", [&] { Bytes b{0xB0, 0x07, 0x64}; b.insert(b.end(), request.begin(), request.end()); return b; }(),
         {{0xB0, 0x07, 0x64}, request}},
        {"a SysEx cut by the next status byte", {0xF0, 0x52, 0x00, 0xF0, 0x52, 0xF7}, {{0xF0, 0x52, 0x00}, {0xF0, 0x52, 0xF7}}},
        {"a SysEx without its end", {0xF0, 0x52, 0x00}, {{0xF0, 0x52, 0x00}}},
        {"a real-time byte, then data bytes without status", {0xFE, 0x01, 0x02, 0x03}, {{0xFE, 0x01, 0x02}, {0x03}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitMessages(c.piece), c.parts) << c.what;
}
