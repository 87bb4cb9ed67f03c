// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/Klv3500.h"

#include <algorithm>
#include <iterator>

namespace klv::emu {

// Plays a KLV-3500 on a MIDI line: bytes go in, and the messages it sends come out. Bus::respond
// hands each message to every unit; a unit logs it, may first speak out of turn, then lets answer
// act on it, and at last loses may drop the result. Replies from answer pass through reply, which
// sets the channel, glues and logs them. During a bulk load each expected patch triggers the next
// request, so nextPatch_, lastTaken_ and lastStep_ must stay in step.
std::array<PatchData, kSlotCount> factoryPatches() {
    std::array<PatchData, kSlotCount> p{};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        PatchData& d = p[i];
        d.setType(static_cast<std::uint8_t>(i % 8));
        // The bank moves on after each run of 8 types: patch 99 has type 3, bank 5 and mix 59,
        // with parameters from 0 to 12.
        d.setBank(static_cast<std::uint8_t>((i / 8) % 7));
        d.setMix(static_cast<std::uint8_t>(20 + i % 60));
        for (std::size_t b = PatchData::kFirstParam; b < PatchData::kSize; ++b)
            d[b] = static_cast<std::uint8_t>((i * 7 + b * 3) % 13);
    }
    return p;
}

Klv3500::Klv3500(int ch) : channel(ch & 0x0F), memory(factoryPatches()), table(newPcTable()) {
    current = memory[0];
}

Bytes Klv3500::reply(Bytes b) {
    // Identity replies and dumps with a foreign manufacturer keep their byte 2. The size check
    // matters for dumps cut to 1 or 2 bytes.
    if (b.size() > 2 && b[0] == 0xF0 && b[1] == msg::kManufacturer)
        b[2] = static_cast<std::uint8_t>((channel + misbehave.replyChannelOffset) & 0x0F);
    if (!misbehave.gluedBefore.empty() || !misbehave.gluedAfter.empty()) {
        Bytes glued = misbehave.gluedBefore;
        glued.insert(glued.end(), b.begin(), b.end());
        glued.insert(glued.end(), misbehave.gluedAfter.begin(), misbehave.gluedAfter.end());
        b = std::move(glued);
    }
    // Stops at 0, which answer reads as silence; -1 is never lowered, so it sets no limit.
    if (misbehave.answersBeforeSilence > 0) --misbehave.answersBeforeSilence;
    sent.push_back(b);
    return b;
}

Bytes Klv3500::patchAnswer(int ch, int pn) {
    // The caller must have checked pn: the edit patch number or one below kSlotCount, as the index
    // is not checked here.
    const PatchData& data = pn == msg::kCurrentPatch ? current : memory[static_cast<std::size_t>(pn)];
    Bytes b = msg::patchDump(ch, pn, data);
    if (pn == misbehave.foreignAtPatch) {
        b[1] = misbehave.foreignManufacturer;
        b[3] = misbehave.foreignModel;
    }
    // A cut dump still starts: a line carries no message of no bytes.
    if (pn == misbehave.cutAtPatch && misbehave.cutTo < b.size()) b.resize(std::max<std::size_t>(misbehave.cutTo, 1));
    return b;
}

void Klv3500::nextLoadStep(std::vector<Bytes>& out) {
    const int ch = (channel + misbehave.replyChannelOffset) & 0x0F;
    // Counts patches from loadFirstPatch, and stays below 128 as the number must fit a 7-bit data
    // byte. By default it asks for 0 to 99, and at 100 goes on to the table.
    if (nextPatch_ >= 0 && nextPatch_ - misbehave.loadFirstPatch < misbehave.sendAllPatches &&
        nextPatch_ < 128) {
        lastStep_ = msg::patchRequest(ch, nextPatch_);
    } else if (misbehave.sendAllTable && nextPatch_ >= 0) {
        nextPatch_ = -1; // the table comes last
        lastStep_ = msg::pcTableRequest(ch);
    } else {
        loading_ = false;
        lastStep_ = msg::transferEnd(ch);
    }
    // lastStep_ itself stays without glued bytes, so a repeat can pass through reply again and be
    // glued just once.
    out.push_back(reply(lastStep_));
}

std::vector<Bytes> Klv3500::respond(const Bytes& in) {
    std::vector<Bytes> out;
    std::vector<Bytes> answers = respond(in, out);
    out.insert(out.end(), std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
    return out;
}

std::vector<Bytes> Klv3500::respond(const Bytes& in, std::vector<Bytes>& outOfTurn) {
    received.push_back(in);
    if (speaksOutOfTurn(in)) {
        outOfTurn.push_back(unaskedMessage());
        sent.push_back(outOfTurn.back());
        if (misbehave.answersBeforeSilence > 0) --misbehave.answersBeforeSilence; // it counts as one
    }
    // The message takes effect even if its answer is then lost: a dump stays stored, and the
    // sender only misses the reply.
    std::vector<Bytes> out = answer(in);
    // Asked only when there is an answer, since loses uses up its counters.
    if (!out.empty() && loses(in)) {
        // answer logs one entry in sent per reply, so the lost ones are the last out.size()
        // entries.
        sent.resize(sent.size() - std::min(sent.size(), out.size()));
        out.clear();
    }
    return out;
}

bool Klv3500::speaksOutOfTurn(const Bytes& in) const {
    if (misbehave.unaskedAtPatch < 0 || misbehave.silent || misbehave.answersBeforeSilence == 0) return false;
    // The channel in byte 2 is not compared, so messages to other units count too.
    if (in.size() < 6 || in[0] != 0xF0 || in[1] != msg::kManufacturer || in[3] != msg::kModel) return false;
    if (in[4] == msg::PcTableRequest || in[4] == msg::PcTableDump) return misbehave.unaskedAtPatch == Misbehaviour::kAtTable;
    return (in[4] == msg::PatchRequest || in[4] == msg::PatchDump) && in[5] == misbehave.unaskedAtPatch;
}

Bytes Klv3500::unaskedMessage() const {
    const int ch = misbehave.unaskedChannel < 0 ? channel : misbehave.unaskedChannel & 0x0F;
    const int pn = misbehave.unaskedPatch & 0x7F;
    switch (misbehave.unasked) {
    case msg::PatchRequest: return msg::patchRequest(ch, pn);
    case msg::PcTableRequest: return msg::pcTableRequest(ch);
    case msg::PcTableDump: return msg::pcTableDump(ch, table);
    case msg::TransferEnd: return msg::transferEnd(ch);
    // Also covers PatchDump itself; a number past the memories sends the edit patch.
    default: return msg::patchDump(ch, pn, pn < static_cast<int>(kSlotCount) ? memory[static_cast<std::size_t>(pn)] : current);
    }
}

bool Klv3500::loses(const Bytes& in) {
    // The patch a request or a dump is about.
    const bool aboutPatch = in.size() > 5 && in[0] == 0xF0 && in[1] == msg::kManufacturer && in[3] == msg::kModel &&
                            (in[4] == msg::PatchRequest || in[4] == msg::PatchDump);
    // A count of -1 is never lowered, so it loses every time. This rule returns first, so
    // loseAnswers is not used up as well.
    if (aboutPatch && in[5] == misbehave.loseAtPatch && misbehave.loseAtPatchTimes != 0) {
        if (misbehave.loseAtPatchTimes > 0) --misbehave.loseAtPatchTimes;
        return true;
    }
    if (misbehave.loseAnswers > 0) {
        --misbehave.loseAnswers;
        return true;
    }
    return false;
}

std::vector<Bytes> Klv3500::answer(const Bytes& in) {
    std::vector<Bytes> out;
    const bool endedByTable = endedByTable_;
    // Cleared by each message, so only a table dump right after the one that ended the load gets
    // TransferEnd again.
    endedByTable_ = false;
    if (misbehave.silent || in.empty()) return out;
    if (misbehave.answersBeforeSilence == 0) return out;

    // Bypass: control change 80 on its channel.
    if (in.size() == 3 && in[0] == (0xB0 | channel) && in[1] == 0x50) {
        bypassed = in[2] >= 0x40;
        return out;
    }
    // Program change on its channel recalls the patch its table names; an
    // entry past the 100 memories recalls nothing.
    if (in.size() >= 2 && in[0] == (0xC0 | channel)) {
        const std::size_t slot = table[in[1] & 0x7F];
        if (slot < kSlotCount) current = memory[slot];
        return out;
    }
    // Notes, bends and other controllers are for the instruments on the line.
    if (in[0] >= 0x80 && in[0] < 0xF0) return out;
    // Identity request for its channel (or for everyone).
    if (in.size() >= 6 && in[0] == 0xF0 && in[1] == 0x7E && in[3] == 0x06 && in[4] == 0x01) {
        if (in[2] == channel || in[2] == 0x7F)
            out.push_back(reply(msg::identityReply(in[2], misbehave.manufacturer, misbehave.familyLow, 0x00, 0x01,
                                                   0x00, {0x01, 0x00, 0x00, 0x00})));
        return out;
    }
    if (in.size() < 6 || in[0] != 0xF0 || in[1] != msg::kManufacturer || in[3] != msg::kModel) return out;
    if ((in[2] & 0x0F) != channel) return out;

    const int ch = (channel + misbehave.replyChannelOffset) & 0x0F;
    const msg::Decoded d = msg::classify(in);
    switch (in[4]) {
    case msg::PatchRequest: {
        if (in.size() < 7) break;
        const int pn = in[5];
        if (pn == misbehave.wrongKindAtPatch) out.push_back(reply(msg::pcTableRequest(ch)));
        else if (pn < static_cast<int>(kSlotCount) || pn == msg::kCurrentPatch) out.push_back(reply(patchAnswer(ch, pn)));
        break;
    }
    case msg::PcTableRequest: out.push_back(reply(msg::pcTableDump(ch, table))); break;
    case msg::BulkLoadStart:
        if (misbehave.answerLoadStartWithDump) {
            out.push_back(reply(msg::patchDump(ch, 0, memory[0])));
            break;
        }
        loading_ = true;
        nextPatch_ = misbehave.loadFirstPatch;
        lastTaken_ = -1;
        nextLoadStep(out);
        break;
    case msg::PatchDump: {
        // The command byte alone is not enough: classify must also take the message for a patch
        // dump before anything is stored.
        if (d.kind != msg::kPatchDump) break;
        const int pn = in[5];
        if (pn == msg::kCurrentPatch) {
            current = d.patch;
        } else if (pn < static_cast<int>(kSlotCount)) {
            memory[static_cast<std::size_t>(pn)] = d.patch;
            if (loading_ && pn == nextPatch_) {
                // Both move before nextLoadStep, which reads nextPatch_: after patch 5, lastTaken_
                // is 5 and the next request is for 6.
                lastTaken_ = pn;
                ++nextPatch_;
                nextLoadStep(out);
            } else if (loading_ && pn == lastTaken_) {
                out.push_back(reply(lastStep_)); // the same dump again: its request was lost on the way
            }
        }
        break;
    }
    case msg::PcTableDump:
        if (d.kind != msg::kPcTableDump) break;
        table = d.table;
        // A table ends the load whenever it arrives, even before all patches are in; outside a
        // load it is normally stored without an answer.
        if (loading_ || endedByTable) {
            loading_ = false;
            endedByTable_ = true;
            out.push_back(reply(msg::transferEnd(ch)));
        }
        break;
    case msg::TransferEnd: loading_ = false; break;
    default: break;
    }
    return out;
}

std::vector<Bytes> Bus::respond(const Bytes& in) {
    std::vector<Bytes> out;
    std::vector<Bytes> answers;
    // Units share out for what they say unasked, so all of that is heard before the first answer.
    for (Klv3500& unit : units)
        for (Bytes& b : unit.respond(in, out)) answers.push_back(std::move(b));
    out.insert(out.end(), std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
    // Cuts from the end, so answers go before unasked messages do; the units have still logged
    // them as sent.
    if (out.size() > kStepLimit) out.resize(kStepLimit);
    return out;
}

} // namespace klv::emu
