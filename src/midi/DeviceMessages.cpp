// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/DeviceMessages.h"

namespace klv::msg {

namespace {

// Builds the five bytes every device message here opens with. The closing F7 is left to ended(),
// so payload can be pushed in between. The mask keeps the channel in 0..15: 17 goes out as 1.
Bytes frame(int channel, Command c) {
    return {0xF0, kManufacturer, static_cast<std::uint8_t>(channel & 0x0F), kModel, c};
}

// Must be the last step of a message, since nothing may follow the F7.
Bytes ended(Bytes b) {
    b.push_back(0xF7);
    return b;
}

} // namespace

// A MIDI data byte must stay below 0x80, so each byte goes out as two values of 0..15: 0xA7
// becomes 0A 07. fromNibbles() joins them again as 16 * 10 + 7.
void appendNibbles(Bytes& out, const std::uint8_t* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<std::uint8_t>(data[i] >> 4));
        out.push_back(static_cast<std::uint8_t>(data[i] & 0x0F));
    }
}

Bytes patchDump(int channel, int patch, const PatchData& data) {
    Bytes b = frame(channel, PatchDump);
    b.reserve(kPatchDumpSize);
    // Seven bits, so that kCurrentPatch (127) passes unchanged.
    b.push_back(static_cast<std::uint8_t>(patch & 0x7F));
    appendNibbles(b, data.data(), PatchData::kSize);
    return ended(std::move(b));
}

Bytes patchRequest(int channel, int patch) {
    Bytes b = frame(channel, PatchRequest);
    b.push_back(static_cast<std::uint8_t>(patch & 0x7F));
    return ended(std::move(b));
}

Bytes pcTableDump(int channel, const PcTable& table) {
    Bytes b = frame(channel, PcTableDump);
    // 262 is 5 head bytes, 256 nibbles for 128 table bytes, and F7.
    b.reserve(kPcTableDumpSize);
    appendNibbles(b, table.data(), table.size());
    return ended(std::move(b));
}

Bytes pcTableRequest(int channel) { return ended(frame(channel, PcTableRequest)); }
Bytes bulkLoadStart(int channel) { return ended(frame(channel, BulkLoadStart)); }
Bytes transferEnd(int channel) { return ended(frame(channel, TransferEnd)); }

// Does not go through frame(): the universal message has no manufacturer byte, and its id keeps
// seven bits, not four.
Bytes identityRequest(int id) { return {0xF0, 0x7E, static_cast<std::uint8_t>(id & 0x7F), 0x06, 0x01, 0xF7}; }

std::array<std::uint8_t, 3> bypass(int channel, bool on) {
    return {static_cast<std::uint8_t>(0xB0 + (channel & 0x0F)), 0x50, static_cast<std::uint8_t>(on ? 0x7F : 0x00)};
}

Bytes identityReply(int id, std::uint8_t manufacturer, std::uint8_t familyLow, std::uint8_t familyHigh,
                    std::uint8_t memberLow, std::uint8_t memberHigh, const std::array<std::uint8_t, 4>& version) {
    Bytes b = {0xF0, 0x7E, static_cast<std::uint8_t>(id & 0x7F), 0x06, 0x02, manufacturer, familyLow, familyHigh,
               memberLow, memberHigh};
    b.insert(b.end(), version.begin(), version.end());
    return ended(std::move(b));
}

// The kind stays kOther on every early return, but channel, command and patchNumber keep what was
// read by then. DeviceSession relies on this to tell a cut message of the unit from a foreign one,
// whose command is still -1.
Decoded classify(const std::uint8_t* m, std::size_t n) {
    Decoded d;
    // Identity reply: F0 7E id 06 02, manufacturer, family, member, version.
    if (n >= 5 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x02) {
        if (n < 14) return d; // cut before its version bytes
        d.identity[0] = m[2];
        // The last byte read is m[13], so 14 bytes are enough and the F7 is not needed.
        for (std::size_t i = 1; i < 10; ++i) d.identity[i] = m[4 + i];
        d.channel = m[2];
        d.kind = kIdentityReply;
        return d;
    }
    if (n < 5 || m[0] != 0xF0 || m[1] != kManufacturer || m[3] != kModel) return d;
    d.channel = m[2]; // whose it is, the waiting side judges
    d.command = m[4];
    switch (m[4]) {
    case PatchDump:
        // Read before the length check, so that a cut dump still tells its patch: patchAnswer()
        // passes over another patch's dump but takes a cut one of the awaited patch as wrong.
        if (n >= 6) d.patchNumber = m[5];
        // One less than kPatchDumpSize, as the F7 is not looked at.
        if (n < 82) return d;
        for (std::size_t i = 0; i < PatchData::kSize; ++i) d.patch.bytes[i] = fromNibbles(m[6 + 2 * i], m[7 + 2 * i]);
        d.kind = kPatchDump;
        break;
    case PatchRequest:
        if (n < 6) return d;
        d.requestedPatch = m[5];
        d.kind = kPatchRequest;
        break;
    case PcTableRequest: d.kind = kPcTableRequest; break;
    case PcTableDump:
        if (n < 261) return d;
        for (std::size_t i = 0; i < kPcTableSize; ++i) d.table[i] = fromNibbles(m[5 + 2 * i], m[6 + 2 * i]);
        d.kind = kPcTableDump;
        break;
    case TransferEnd: d.kind = kTransferEnd; break;
    default: break;
    }
    return d;
}

std::vector<Bytes> splitMessages(const Bytes& piece) {
    std::vector<Bytes> out;
    // Ends because messageLength() returns at least 1. B0 50 7F F0 7E F7 gives two messages of 3
    // bytes; an empty piece gives none.
    for (std::size_t at = 0; at < piece.size();) {
        const std::size_t n = messageLength(piece.data(), piece.size(), at);
        out.emplace_back(piece.begin() + static_cast<std::ptrdiff_t>(at),
                         piece.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    return out;
}

Verdict identityVerdict(int lastReceived, const std::array<std::uint8_t, 10>& reply, int id) {
    if (lastReceived != kIdentityReply) return Verdict::None;
    // A reply to another id says nothing about this channel, so it counts as no answer.
    if (reply[0] != id) return Verdict::None;
    if (reply[1] != kManufacturer) return Verdict::OtherManufacturer;
    if (reply[2] != kModel) return Verdict::OtherModel;
    return Verdict::Klv3500;
}

} // namespace klv::msg
