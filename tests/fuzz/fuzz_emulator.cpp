// The emulated unit fed any byte stream, as several units on one line with
// any misbehaviour switched on: it never crashes, never answers more than its
// step limit, and every answer is one whole message of its set.

#include "FuzzInput.h"

#include "emulator/Klv3500.h"

using namespace klv;

namespace {

// The stream split into messages the way a MIDI input delivers them: a SysEx
// runs from F0 to F7 (or to the end), any other byte run up to the next status
// byte is one short message.
std::vector<msg::Bytes> split(const std::vector<std::uint8_t>& stream) {
    std::vector<msg::Bytes> out;
    std::size_t i = 0;
    while (i < stream.size()) {
        msg::Bytes m{stream[i++]};
        if (m[0] == 0xF0) {
            while (i < stream.size() && m.back() != 0xF7) m.push_back(stream[i++]);
        } else {
            while (i < stream.size() && stream[i] < 0x80 && m.size() < 3) m.push_back(stream[i++]);
        }
        out.push_back(std::move(m));
    }
    return out;
}

void checkAnswer(const msg::Bytes& a) {
    KLV_FUZZ_CHECK(a.size() >= 6 && a.front() == 0xF0 && a.back() == 0xF7);
    for (std::size_t i = 1; i + 1 < a.size(); ++i) KLV_FUZZ_CHECK(a[i] < 0x80);
    const msg::Decoded d = msg::classify(a);
    // Identity replies, dumps, requests and the end of a transfer: nothing else.
    KLV_FUZZ_CHECK(d.kind != msg::kOther && d.kind != msg::kNothing);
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
        bus.units.push_back(unit);
    }

    for (const msg::Bytes& message : split(in.restBytes())) {
        const std::vector<msg::Bytes> answers = bus.respond(message);
        KLV_FUZZ_CHECK(answers.size() <= emu::Bus::kStepLimit);
        for (const msg::Bytes& a : answers) checkAnswer(a);
    }
    for (const emu::Klv3500& unit : bus.units) {
        KLV_FUZZ_CHECK(unit.channel >= 0 && unit.channel < 16);
        if (unit.misbehave.silent) KLV_FUZZ_CHECK(unit.sent.empty());
    }
    return 0;
}
