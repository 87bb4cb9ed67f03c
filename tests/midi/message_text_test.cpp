// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/DeviceMessages.h"
#include "midi/MessageText.h"

#include <gtest/gtest.h>

using namespace klv;
using namespace klv::msg;

namespace {

// Takes a copy, so the caller's message stays whole. A length above the message's own would pad it
// with zero bytes instead of cutting it.
Bytes cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

struct Case {
    const char* name;
    Bytes bytes;
    const char* text;
};

} // namespace

TEST(MessageText, DescribesEveryKindOfMessage) {
    PatchData p;
    Bytes foreignDump = patchDump(0, 5, p);
    // Byte 1, right after F0, is the maker. Changing only this byte shows that the maker is judged
    // before the command, and the length of 83 bytes stays.
    foreignDump[1] = 0x41;
    Bytes longer = transferEnd(3);
    // The extra byte goes in before the closing F7, so the message still ends properly and is
    // wrong only in its length, 7 bytes for 6.
    longer.insert(longer.end() - 1, 0x00);
    // The builders count channels and slots from 0 and the text counts from 1, so slot 5 reads 06.
    // Slot 99 reads 00, since the number has two digits, 127 is the edit patch, and 120 is no slot
    // and is shown raw. A pitch bend of 00 40 is 64 * 128 = 8192, the centre, and reads 0. The cut
    // and empty rows need a length check before any byte is read.
    const Case cases[] = {
        {"identity request", identityRequest(0), "Identity request, ch 1"},
        {"identity request to all", identityRequest(0x7F), "Identity request, all channels"},
        {"identity reply", identityReply(4, 0x52, 0x20, 0, 1, 0, {1, 0, 0, 0}), "Identity reply, ch 5: KLV-3500"},
        {"another model", identityReply(0, 0x52, 0x21, 0, 1, 0, {1, 0, 0, 0}), "Identity reply, ch 1: ORVO, model 21h"},
        {"another maker", identityReply(0, 0x41, 0x20, 0, 1, 0, {1, 0, 0, 0}), "Identity reply, ch 1: maker 41h"},
        {"cut identity reply", cut(identityReply(0, 0x52, 0x20, 0, 1, 0, {1, 0, 0, 0}), 9),
         "Identity reply cut (9 bytes), ch 1"},
        {"patch request, slot 1", patchRequest(0, 0), "PatchRequest 01, ch 1"},
        {"patch request, slot 100", patchRequest(15, 99), "PatchRequest 00, ch 16"},
        {"dump of the edit patch", patchDump(1, 127, p), "PatchDump edit, ch 2"},
        {"dump", patchDump(0, 5, p), "PatchDump 06, ch 1"},
        {"cut dump", cut(patchDump(0, 5, p), 40), "PatchDump 06 cut (40 of 83 bytes), ch 1"},
        {"dump of no slot", patchDump(0, 120, p), "PatchDump #120, ch 1"},
        {"table request", pcTableRequest(0), "PcTableRequest, ch 1"},
        {"table dump", pcTableDump(0, PcTable{}), "PcTableDump, ch 1"},
        {"bulk load start", bulkLoadStart(0), "BulkLoadStart, ch 1"},
        {"transfer end", transferEnd(2), "TransferEnd, ch 3"},
        {"too long", longer, "TransferEnd too long (7 of 6 bytes), ch 4"},
        {"unknown command", {0xF0, 0x52, 0x00, 0x20, 0x33, 0xF7}, "KLV-3500 command 33h, ch 1"},
        {"foreign SysEx", foreignDump, "SysEx, maker 41h (83 bytes)"},
        {"unended SysEx", {0xF0, 0x43, 0x10}, "SysEx, maker 43h, cut (3 bytes)"},
        {"lone F0", {0xF0}, "SysEx cut (1 byte)"},
        {"bypass on", {0xB0, 0x50, 0x7F}, "Control change 80 = 127, ch 1 (bypass on)"},
        {"bypass off", {0xB3, 0x50, 0x00}, "Control change 80 = 0, ch 4 (bypass off)"},
        {"program change", {0xC2, 0x05}, "Program change 5, ch 3"},
        {"note on", {0x90, 60, 100}, "Note on 60 vel 100, ch 1"},
        {"note on at velocity 0", {0x90, 60, 0}, "Note off 60, ch 1"},
        {"pitch bend centre", {0xE0, 0x00, 0x40}, "Pitch bend 0, ch 1"},
        {"cut note", {0x90, 60}, "Short message cut (2 bytes)"},
        {"clock", {0xF8}, "System message F8h"},
        {"data without status", {0x12, 0x34}, "Data bytes without a status"},
        {"nothing", {}, "Nothing"},
    };
    // The case name goes into the failure message, because the bytes alone would not tell which
    // row failed.
    for (const Case& c : cases) EXPECT_EQ(describe(c.bytes), c.text) << c.name;
}

TEST(MessageText, HexBytesAreCappedWithTheirCount) {
    EXPECT_EQ(hexBytes(Bytes{0xF0, 0x0A, 0xF7}), "F0 0A F7");
    EXPECT_EQ(hexBytes(Bytes{}), "");
    // The cap limits the bytes shown, while the count in brackets is that of the whole message.
    EXPECT_EQ(hexBytes(Bytes{1, 2, 3, 4}, 2), "01 02 ... (4 bytes)");
    // Each byte takes two digits and a space, except that no space follows the last: 262 * 3 - 1 =
    // 785 characters. This also shows that the default cap leaves a table dump whole.
    EXPECT_EQ(hexBytes(pcTableDump(0, PcTable{})).size(), 262u * 3 - 1);
}
