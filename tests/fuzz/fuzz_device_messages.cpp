// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a received message, cut to each receive buffer the program
// queues: classified without reading past what was recorded, and every
// message the program builds classifies back to what it carried.

#include "FuzzInput.h"

#include "midi/DeviceMessages.h"
#include "midi/MessageText.h"

using namespace klv;

namespace {

PatchData patchFrom(fuzz::Input& in) {
    PatchData p;
    for (auto& b : p.bytes) b = in.byte();
    return p;
}

void checkDecoded(const msg::Decoded& d) {
    switch (d.kind) {
    case msg::kNothing: KLV_FUZZ_CHECK(false); break; // classify never says "nothing"
    case msg::kPatchRequest: KLV_FUZZ_CHECK(d.requestedPatch >= 0 && d.requestedPatch <= 255); break;
    default: break;
    }
    // The verdict of the device search, for every id it asks.
    for (int id = 0; id < 16; ++id) (void)msg::identityVerdict(d.kind, d.identity, id);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::size_t cut = in.byte();
    const std::vector<std::uint8_t> message = in.restBytes();

    // A SysEx fills one buffer of the size queued for the awaited answer, or the whole message.
    for (const std::size_t buffer : {std::size_t{msg::kIdentityBuffer}, std::size_t{msg::kPatchDumpBuffer},
                                     std::size_t{msg::kPcTableBuffer}, std::size_t{msg::kRequestBuffer},
                                     message.size(), cut}) {
        const std::size_t recorded = std::min(buffer, message.size());
        // A copy of exactly the recorded bytes: a read past them is caught.
        const std::vector<std::uint8_t> got(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(recorded));
        const msg::Decoded d = msg::classify(got.empty() ? nullptr : got.data(), got.size());
        checkDecoded(d);
        // What the MIDI monitor says of it, from the recorded bytes only.
        KLV_FUZZ_CHECK(!msg::describe(got.empty() ? nullptr : got.data(), got.size()).empty());
        // Whole up to the cap; past it the first bytes and the count.
        const std::size_t cap = 300, shown = std::min(got.size(), cap);
        const std::string hex = msg::hexBytes(got, cap);
        const std::string tail = got.size() > cap ? " ... (" + std::to_string(got.size()) + " bytes)" : "";
        KLV_FUZZ_CHECK(hex.size() == (shown == 0 ? 0 : shown * 3 - 1) + tail.size());
        KLV_FUZZ_CHECK(hex.compare(hex.size() - tail.size(), tail.size(), tail) == 0);
        // A dump or table decoded is sent back the same: the codec of the nibble halves.
        if (d.kind == msg::kPatchDump) {
            const msg::Decoded again = msg::classify(msg::patchDump(d.channel, got[5], d.patch));
            KLV_FUZZ_CHECK(again.kind == msg::kPatchDump && again.patch == d.patch);
        }
        if (d.kind == msg::kPcTableDump) {
            const msg::Decoded again = msg::classify(msg::pcTableDump(d.channel, d.table));
            KLV_FUZZ_CHECK(again.kind == msg::kPcTableDump && again.table == d.table);
        }
    }

    // The same bytes as a piece a driver hands over: split into messages that
    // join up to the piece, each with a status byte only at its start (and a
    // SysEx's F7 at its end).
    const std::vector<msg::Bytes> parts = msg::splitMessages(message);
    msg::Bytes joined;
    for (const msg::Bytes& part : parts) {
        KLV_FUZZ_CHECK(!part.empty());
        const std::size_t end = (part[0] == 0xF0 && part.size() > 1 && part.back() == 0xF7) ? part.size() - 1 : part.size();
        for (std::size_t i = 1; i < end; ++i) KLV_FUZZ_CHECK(part[i] < 0x80);
        if (part[0] != 0xF0 && part[0] >= 0x80) KLV_FUZZ_CHECK(part.size() <= 3);
        KLV_FUZZ_CHECK(!msg::describe(part).empty());
        joined.insert(joined.end(), part.begin(), part.end());
        checkDecoded(msg::classify(part));
    }
    KLV_FUZZ_CHECK(joined == message);

    // Every message the program sends, built from the input, reads back as sent.
    fuzz::Input values(data, size);
    const int channel = values.byte() & 0x0F;
    const int patch = values.byte() & 0x7F;
    const PatchData p = patchFrom(values);
    PcTable table{};
    for (auto& t : table) t = values.byte();

    const msg::Bytes dump = msg::patchDump(channel, patch, p);
    KLV_FUZZ_CHECK(dump.size() == msg::kPatchDumpSize && dump.front() == 0xF0 && dump.back() == 0xF7);
    const msg::Decoded dd = msg::classify(dump);
    KLV_FUZZ_CHECK(dd.kind == msg::kPatchDump && dd.patch == p && dd.channel == channel);
    for (std::size_t i = 1; i + 1 < dump.size(); ++i) KLV_FUZZ_CHECK(dump[i] < 0x80); // no status byte inside

    const msg::Bytes tableDump = msg::pcTableDump(channel, table);
    KLV_FUZZ_CHECK(tableDump.size() == msg::kPcTableDumpSize);
    const msg::Decoded td = msg::classify(tableDump);
    KLV_FUZZ_CHECK(td.kind == msg::kPcTableDump && td.table == table);

    const msg::Decoded rq = msg::classify(msg::patchRequest(channel, patch));
    KLV_FUZZ_CHECK(rq.kind == msg::kPatchRequest && rq.requestedPatch == patch);
    KLV_FUZZ_CHECK(msg::classify(msg::pcTableRequest(channel)).kind == msg::kPcTableRequest);
    KLV_FUZZ_CHECK(msg::classify(msg::transferEnd(channel)).kind == msg::kTransferEnd);
    KLV_FUZZ_CHECK(msg::classify(msg::bulkLoadStart(channel)).kind == msg::kOther);
    return 0;
}
