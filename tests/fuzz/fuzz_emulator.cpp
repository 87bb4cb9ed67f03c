// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated unit fed any byte stream, as several units on one line with
// any misbehaviour switched on: it never crashes, never answers more than its
// step limit, and every answer is one whole message of its set.

#include "FuzzInput.h"

#include "emulator/Klv3500.h"

using namespace klv;

namespace {

// A well-behaved unit answers with whole messages of its set only.
void checkAnswer(const msg::Bytes& a) {
    KLV_FUZZ_CHECK(a.size() >= 6 && a.front() == 0xF0 && a.back() == 0xF7);
    for (std::size_t i = 1; i + 1 < a.size(); ++i) KLV_FUZZ_CHECK(a[i] < 0x80);
    const msg::Decoded d = msg::classify(a);
    // Identity replies, dumps, requests and the end of a transfer: nothing else.
    KLV_FUZZ_CHECK(d.kind != msg::kOther && d.kind != msg::kNothing);
}

msg::Bytes someMessage(fuzz::Input& in) {
    switch (in.pick(3)) {
    case 0: return {0xB0, static_cast<std::uint8_t>(in.byte() & 0x7F), static_cast<std::uint8_t>(in.byte() & 0x7F)};
    case 1: return msg::transferEnd(in.byte() & 0x0F);
    default: return {0xFE};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    emu::Bus bus;
    bus.units.clear();
    const std::size_t units = 1 + in.pick(3);
    for (std::size_t u = 0; u < units; ++u) {
        emu::Klv3500 unit(in.byte() & 0x0F);
        const std::uint8_t switches = in.byte();
        emu::Misbehaviour& m = unit.misbehave;
        m.silent = switches & 0x01;
        if (switches & 0x02) m.manufacturer = in.byte() & 0x7F;
        if (switches & 0x04) m.familyLow = in.byte() & 0x7F;
        if (switches & 0x08) m.replyChannelOffset = in.byte() % 16;
        if (switches & 0x10) m.wrongKindAtPatch = in.byte();
        if (switches & 0x20) {
            m.sendAllPatches = in.byte();
            m.loadFirstPatch = in.byte();
        }
        m.sendAllTable = !(switches & 0x40);
        m.answerLoadStartWithDump = switches & 0x80;
        // The faults of a real line, switched on by a second byte.
        const std::uint8_t faults = in.byte();
        if (faults & 0x01) m.answersBeforeSilence = in.byte();
        if (faults & 0x02) {
            m.foreignAtPatch = in.byte();
            m.foreignManufacturer = in.byte() & 0x7F;
            m.foreignModel = in.byte() & 0x7F;
        }
        if (faults & 0x04) {
            m.cutAtPatch = in.byte();
            m.cutTo = in.byte();
        }
        if (faults & 0x08) m.gluedBefore = someMessage(in);
        if (faults & 0x10) m.gluedAfter = someMessage(in);
        if (faults & 0x20) {
            // Speaks out of turn: whole messages of its set, too.
            const std::uint8_t kinds[] = {msg::PatchDump, msg::PatchRequest, msg::PcTableRequest, msg::PcTableDump,
                                          msg::TransferEnd};
            m.unaskedAtPatch = in.byte();
            m.unasked = kinds[in.pick(std::size(kinds))];
            m.unaskedPatch = in.byte();
            m.unaskedChannel = static_cast<int>(in.byte() % 17) - 1;
        }
        bus.units.push_back(unit);
    }
    std::vector<int> answersBeforeSilence;
    for (const emu::Klv3500& unit : bus.units) answersBeforeSilence.push_back(unit.misbehave.answersBeforeSilence);
    bool wellBehaved = true;
    for (const emu::Klv3500& unit : bus.units)
        wellBehaved = wellBehaved && unit.misbehave.foreignAtPatch < 0 && unit.misbehave.cutAtPatch < 0 &&
                      unit.misbehave.gluedBefore.empty() && unit.misbehave.gluedAfter.empty();

    // The stream split into messages the way the program's input splits what a driver hands over.
    for (const msg::Bytes& message : msg::splitMessages(in.restBytes())) {
        const std::vector<msg::Bytes> answers = bus.respond(message);
        KLV_FUZZ_CHECK(answers.size() <= emu::Bus::kStepLimit);
        for (const msg::Bytes& a : answers) {
            KLV_FUZZ_CHECK(!a.empty());
            if (wellBehaved) checkAnswer(a);
            else (void)msg::classify(a);
        }
    }
    for (std::size_t u = 0; u < bus.units.size(); ++u) {
        const emu::Klv3500& unit = bus.units[u];
        KLV_FUZZ_CHECK(unit.channel >= 0 && unit.channel < 16);
        if (unit.misbehave.silent) KLV_FUZZ_CHECK(unit.sent.empty());
        if (answersBeforeSilence[u] >= 0) KLV_FUZZ_CHECK(unit.sent.size() <= static_cast<std::size_t>(answersBeforeSilence[u]));
    }
    return 0;
}
