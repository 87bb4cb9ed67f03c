// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/MessageText.h"

#include "library/Records.h"
#include "midi/DeviceMessages.h"
#include "midi/ShortMessage.h"

#include <array>
#include <cstdio>

namespace klv::msg {

namespace {

// The mask keeps v to one byte, so two digits and the terminating zero always fit in s.
std::string hex2(unsigned v) {
    char s[4];
    std::snprintf(s, sizeof s, "%02X", v & 0xFFu);
    return s;
}

// Takes a status byte or a SysEx channel byte alike, as only the low four bits count: 0x93 gives
// ", ch 4".
std::string channelText(int ch) { return ", ch " + std::to_string((ch & 0x0F) + 1); }

// Device patch numbers 0..99 as the patch list shows them; 127 is the edit patch.
std::string patchText(int pn) {
    if (pn == kCurrentPatch) return "edit";
    if (pn >= 0 && pn < static_cast<int>(kSlotCount)) return slotLabel(pn);
    return "#" + std::to_string(pn);
}

struct CommandRow {
    std::uint8_t command;
    const char* name;
    // Counted from F0 to F7, both included.
    std::size_t length; // the whole message
    bool hasPatch;      // byte 5 is a patch number
};

// Keep the array size equal to the number of rows: a row left unfilled would have a null name and
// match command 0.
constexpr std::array<CommandRow, 6> kCommands{{
    {.command = PatchRequest, .name = "PatchRequest", .length = 7, .hasPatch = true},
    {.command = BulkLoadStart, .name = "BulkLoadStart", .length = 6, .hasPatch = false},
    {.command = PcTableRequest, .name = "PcTableRequest", .length = 6, .hasPatch = false},
    {.command = TransferEnd, .name = "TransferEnd", .length = 6, .hasPatch = false},
    {.command = PatchDump, .name = "PatchDump", .length = kPatchDumpSize, .hasPatch = true},
    {.command = PcTableDump, .name = "PcTableDump", .length = kPcTableDumpSize, .hasPatch = false},
}};

// Reads m[2] and m[4] unchecked, so the caller must have seen at least five bytes.
std::string deviceMessage(const std::uint8_t* m, std::size_t n) {
    const int ch = m[2];
    const CommandRow* row = nullptr;
    for (const CommandRow& r : kCommands)
        if (r.command == m[4]) row = &r;
    if (!row) return "KLV-3500 command " + hex2(m[4]) + "h" + channelText(ch);
    std::string s = row->name;
    // In a PatchRequest of six bytes the closing F7 stands at byte 5; the test below 0x80 keeps it
    // from being shown as a patch.
    if (row->hasPatch && n > 5 && m[5] < 0x80) s += " " + patchText(m[5]);
    const bool ended = m[n - 1] == 0xF7;
    // Without its F7 a message counts as cut whatever its length, so only an ended one can be too
    // long.
    if (n < row->length || !ended)
        s += " cut (" + std::to_string(n) + " of " + std::to_string(row->length) + " bytes)";
    else if (n > row->length)
        s += " too long (" + std::to_string(n) + " of " + std::to_string(row->length) + " bytes)";
    return s + channelText(ch);
}

std::string identityMessage(const std::uint8_t* m, std::size_t n) {
    const bool reply = m[4] == 0x02;
    // Tested before the channel is masked, which would turn 0x7F into channel 16.
    const std::string id = m[2] == 0x7F ? ", all channels" : channelText(m[2]);
    if (!reply) return "Identity request" + id;
    const Decoded d = classify(m, n);
    // The identity bytes are read only once classify has accepted the whole reply.
    if (d.kind != kIdentityReply) return "Identity reply cut (" + std::to_string(n) + " bytes)" + id;
    std::string who;
    if (d.identity[1] != kManufacturer) who = "maker " + hex2(d.identity[1]) + "h";
    else if (d.identity[2] != kModel) who = "ORVO, model " + hex2(d.identity[2]) + "h";
    else who = "KLV-3500";
    return "Identity reply" + id + ": " + who;
}

std::string shortMessage(const std::uint8_t* m, std::size_t n) {
    const int status = m[0];
    const int kind = status & 0xF0;
    const std::string ch = channelText(status);
    // Missing data bytes stand as 0 so that nothing past n is read; the length check below returns
    // before they could be shown.
    const int d1 = n > 1 ? m[1] : 0;
    const int d2 = n > 2 ? m[2] : 0;
    if (n < static_cast<std::size_t>(shortMessageLength(status)))
        return "Short message cut (" + std::to_string(n) + " bytes)";
    switch (kind) {
    case 0x80: return "Note off " + std::to_string(d1) + ch;
    case 0x90:
        if (d2 == 0) return "Note off " + std::to_string(d1) + ch; // by running-status custom
        return "Note on " + std::to_string(d1) + " vel " + std::to_string(d2) + ch;
    case 0xA0: return "Key pressure " + std::to_string(d1) + " = " + std::to_string(d2) + ch;
    case 0xB0: {
        std::string s = "Control change " + std::to_string(d1) + " = " + std::to_string(d2) + ch;
        // Controller 80 switches at the middle of its range: 63 is off, 64 is on.
        if (d1 == 0x50) s += d2 >= 0x40 ? " (bypass on)" : " (bypass off)";
        return s;
    }
    case 0xC0: return "Program change " + std::to_string(d1) + ch;
    case 0xD0: return "Channel pressure " + std::to_string(d1) + ch;
    // The second data byte is the high seven bits, and 8192 is the centre: data 0 and 64 give 0,
    // 127 and 127 give 8191.
    case 0xE0: return "Pitch bend " + std::to_string(d2 * 128 + d1 - 8192) + ch;
    default: break;
    }
    return "System message " + hex2(static_cast<unsigned>(status)) + "h";
}

} // namespace

// The order matters: the n >= 5 tests guard the bytes they look at, a shorter SysEx falls through
// to the general text, and a lone F0 returns before m[1] is read.
std::string describe(const std::uint8_t* m, std::size_t n) {
    if (!m || n == 0) return "Nothing";
    if (m[0] < 0x80) return "Data bytes without a status";
    if (m[0] != 0xF0) return shortMessage(m, n);
    if (n >= 5 && m[1] == 0x7E && m[3] == 0x06 && (m[4] == 0x01 || m[4] == 0x02)) return identityMessage(m, n);
    if (n >= 5 && m[1] == kManufacturer && m[3] == kModel) return deviceMessage(m, n);
    if (n < 2) return "SysEx cut (1 byte)";
    std::string s = "SysEx, maker " + hex2(m[1]) + "h";
    if (m[n - 1] != 0xF7) s += ", cut";
    return s + " (" + std::to_string(n) + " bytes)";
}

std::string hexBytes(const std::uint8_t* bytes, std::size_t n, std::size_t maxBytes) {
    std::string s;
    const std::size_t shown = n < maxBytes ? n : maxBytes;
    // Two digits and a space for each byte, and room for the closing count.
    s.reserve(shown * 3 + 16);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i) s += ' ';
        s += hex2(bytes[i]);
    }
    if (shown < n) s += " ... (" + std::to_string(n) + " bytes)";
    return s;
}

} // namespace klv::msg
