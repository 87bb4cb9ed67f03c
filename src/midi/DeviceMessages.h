// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The KLV-3500's MIDI messages: the SysEx frame F0 52 ch 20 cmd ... F7 with
// data bytes sent as two 4-bit halves, the universal identity request and
// reply, and the bypass control change.

#include "library/PatchData.h"
#include "library/Records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace klv::msg {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kManufacturer = 0x52;
constexpr std::uint8_t kModel = 0x20;
constexpr int kCurrentPatch = 127; // the device's edit patch

enum Command : std::uint8_t {
    PatchRequest = 0x11,
    BulkLoadStart = 0x12,
    PcTableRequest = 0x19,
    TransferEnd = 0x1F,
    PatchDump = 0x21,
    PcTableDump = 0x29,
};

constexpr std::size_t kPatchDumpSize = 83;
constexpr std::size_t kPcTableDumpSize = 262;
constexpr std::size_t kIdentityReplySize = 15;

// What a received message was, as the waiting loops see it.
enum ReceivedKind : int {
    kNothing = 0,
    kPatchDump = 1,
    kPatchRequest = 2,
    kPcTableRequest = 3,
    kPcTableDump = 4,
    kTransferEnd = 5,
    kIdentityReply = 6,
    kOther = -1,
};

// Receive buffer sizes for the awaited answers.
constexpr int kIdentityBuffer = 20;
constexpr int kPatchDumpBuffer = 83;
constexpr int kPcTableBuffer = 262;
constexpr int kRequestBuffer = 7;

// Nibble codec: high half first.
void appendNibbles(Bytes& out, const std::uint8_t* data, std::size_t n);
inline std::uint8_t fromNibbles(std::uint8_t high, std::uint8_t low) { return static_cast<std::uint8_t>(16 * high + low); }

Bytes patchDump(int channel, int patch, const PatchData& data);
Bytes patchRequest(int channel, int patch);
Bytes pcTableDump(int channel, const PcTable& table);
Bytes pcTableRequest(int channel);
Bytes bulkLoadStart(int channel);
Bytes transferEnd(int channel);
Bytes identityRequest(int id);
std::array<std::uint8_t, 3> bypass(int channel, bool on);

// The identity reply a device with these codes sends for id `id`.
Bytes identityReply(int id, std::uint8_t manufacturer, std::uint8_t familyLow, std::uint8_t familyHigh,
                    std::uint8_t memberLow, std::uint8_t memberHigh, const std::array<std::uint8_t, 4>& version);

// A received message, decoded. Only `recorded` bytes are read: a message cut
// before a field the classification needs is of kind kOther.
struct Decoded {
    int kind = kOther;
    PatchData patch;           // kPatchDump
    int patchNumber = -1;      // a PatchDump, also a cut one: byte 5, the patch it says it carries
    int requestedPatch = 0;    // kPatchRequest
    PcTable table{};           // kPcTableDump
    std::array<std::uint8_t, 10> identity{}; // kIdentityReply: id byte, then message bytes 5..13
    int channel = -1;          // byte 2 of a device message or an identity reply
    int command = -1;          // a device message, also a cut one or of an unknown command: byte 4
};

Decoded classify(const std::uint8_t* bytes, std::size_t recorded);
inline Decoded classify(const Bytes& b) { return classify(b.data(), b.size()); }

// One piece of input as a driver may hand it over, split into its messages:
// a SysEx runs from F0 to its F7 (another status byte cuts it short), any
// other status byte starts a short message of up to two data bytes; data
// bytes without a status byte before them form a message of their own. The
// parts, joined, are the piece.
std::vector<Bytes> splitMessages(const Bytes& piece);
// The same split in place: the length of the message that starts at `at`
// (< size) of the `size` bytes at `piece`. Inline: a file is split a byte or
// two at a time.
inline std::size_t messageLength(const std::uint8_t* piece, std::size_t size, std::size_t at) {
    const std::uint8_t first = piece[at];
    // Data bytes run on after a SysEx's start or a data byte; after any other
    // status byte, two at most.
    const std::size_t end = first >= 0x80 && first != 0xF0 && size - at > 3 ? at + 3 : size;
    std::size_t i = at + 1;
    while (i < end && piece[i] < 0x80) ++i;
    if (first == 0xF0 && i < size && piece[i] == 0xF7) ++i;
    return i - at;
}

enum class Verdict { None, OtherManufacturer, OtherModel, Klv3500 };

// Whether the answer to the identity request for `id` came from a KLV-3500.
Verdict identityVerdict(int lastReceived, const std::array<std::uint8_t, 10>& reply, int id);

} // namespace klv::msg
