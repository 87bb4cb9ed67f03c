// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/DeviceSession.h"

#include <cstdio>

namespace klv {

namespace {

// What the progress says when the unit keeps silent about `what`.
std::string stalled(const std::string& what) { return "No reply " + what + " from KLV-3500.\nAbort stops the transfer."; }

} // namespace

void DeviceSession::SendPatchDump(int pn, const PatchData& data) { sendMessage(msg::patchDump(DeviceChannel, pn, data)); }
void DeviceSession::SendPatchRequest(int pn) { sendMessage(msg::patchRequest(DeviceChannel, pn)); }
void DeviceSession::SendPcTableDump(const PcTable& table) { sendMessage(msg::pcTableDump(DeviceChannel, table)); }
void DeviceSession::SendPcTableRequest() { sendMessage(msg::pcTableRequest(DeviceChannel)); }
void DeviceSession::SendBulkLoadStart() { sendMessage(msg::bulkLoadStart(DeviceChannel)); }
void DeviceSession::SendTransferEnd() { sendMessage(msg::transferEnd(DeviceChannel)); }
void DeviceSession::SendIdentityRequest(int id) { sendMessage(msg::identityRequest(id)); }

void DeviceSession::record(const msg::Decoded& d) {
    switch (d.kind) {
    case msg::kPatchDump: dumpTarget() = d.patch; break;
    case msg::kPatchRequest: RequestedPatch = d.requestedPatch; break;
    case msg::kPcTableDump: ReceivedPcTable = d.table; break;
    case msg::kIdentityReply: IdentityReply = d.identity; break;
    default: break;
    }
    LastReceived = d.kind;
}

void DeviceSession::takeMessage(const std::uint8_t* bytes, std::size_t recorded) {
    const msg::Decoded d = msg::classify(bytes, recorded);
    if (!judge_) {
        record(d);
        return;
    }
    if (LastReceived != 0) return; // the answer is in; this filled a spare buffer
    switch (judge_(d)) {
    case Take::Answer: record(d); break;
    case Take::Wrong:
        // Told as a failure; nothing it carries is taken.
        wrong_ = true;
        LastReceived = d.kind;
        break;
    case Take::PassOver:
        // Not for us (the MIDI monitor shows it): the answer is still to come.
        queueBuffer(bufferSize_);
        break;
    }
}

void DeviceSession::await(Judge judge, int bufferSize) {
    judge_ = std::move(judge);
    bufferSize_ = bufferSize;
    wrong_ = false;
    LastReceived = 0;
    queueBuffer(bufferSize);
}

std::optional<DeviceSession::Take> DeviceSession::notTheUnits(const msg::Decoded& d) const {
    // An identity reply is the search's business; another unit speaks on
    // another channel. What is no message of this model (another maker's or
    // model's, or cut before its frame) stands where an answer belongs: wrong.
    if (d.kind == msg::kIdentityReply) return Take::PassOver;
    if (d.command < 0) return Take::Wrong;
    if (d.channel != DeviceChannel) return Take::PassOver;
    return std::nullopt;
}

DeviceSession::Take DeviceSession::patchAnswer(const msg::Decoded& d, int pn) const {
    if (const auto t = notTheUnits(d)) return *t;
    switch (d.command) {
    case msg::PatchDump:
        // A dump of another patch is not the answer, whoever sent it (a second
        // unit on this channel, the late second answer to a request that went
        // twice, a dump key); one of this patch that is cut is a wrong answer.
        if (d.patchNumber >= 0 && d.patchNumber != pn) return Take::PassOver;
        return d.kind == msg::kPatchDump ? Take::Answer : Take::Wrong;
    case msg::PcTableDump: return Take::PassOver;
    default: return Take::Wrong; // the unit asks or ends where it should answer
    }
}

DeviceSession::Take DeviceSession::tableAnswer(const msg::Decoded& d) const {
    if (const auto t = notTheUnits(d)) return *t;
    switch (d.command) {
    case msg::PcTableDump: return d.kind == msg::kPcTableDump ? Take::Answer : Take::Wrong;
    case msg::PatchDump: return Take::PassOver;
    default: return Take::Wrong;
    }
}

DeviceSession::Take DeviceSession::loadStep(const msg::Decoded& d, int answered) const {
    if (const auto t = notTheUnits(d)) return *t;
    switch (d.command) {
    case msg::PatchRequest:
        // The same request again (its dump went twice, or a second unit on
        // this channel asks too) was answered already; a lost dump is sent
        // again after the silence anyway.
        if (d.kind == msg::kPatchRequest && answered >= 0 && d.requestedPatch == answered) return Take::PassOver;
        return d.kind == msg::kPatchRequest ? Take::Answer : Take::Wrong;
    case msg::PcTableRequest: return answered == kTable ? Take::PassOver : Take::Answer;
    case msg::TransferEnd: return Take::Answer;
    case msg::PatchDump:
    case msg::PcTableDump:
        // The unit asks and never gives while it loads: a dump comes from
        // someone else. Only in answer to the start does it say that the unit
        // does not load.
        return answered == kStart ? Take::Wrong : Take::PassOver;
    default: return Take::Wrong;
    }
}

DeviceSession::Reply DeviceSession::exchange(const std::function<void()>& send, int sends, int silenceMs,
                                             const std::string& stalled, const std::function<void()>& meanwhile) {
    const auto answered = [this] { return LastReceived != 0; };
    send();
    if (meanwhile) meanwhile();
    bool ok = waitFor(answered, silenceMs);
    for (int sent = 1; sent < sends && !ok && !aborted(); ++sent) {
        // Silence: the request or its answer was lost on the way. Once more; the
        // buffer queued for the first answer is still there.
        send();
        ok = waitFor(answered, silenceMs);
    }
    if (!ok && !aborted() && !stalled.empty()) {
        progress(stalled);
        ok = waitFor(answered, -1);
    }
    if (ok) return wrong_ ? Reply::Wrong : Reply::Answered;
    return aborted() ? Reply::Aborted : Reply::Silent;
}

msg::Verdict DeviceSession::probe(int id) {
    // Only a reply with the id asked for answers: the late reply of the channel
    // before is no reply of this one.
    await([id](const msg::Decoded& d) {
        return d.kind == msg::kIdentityReply && d.identity[0] == id ? Take::Answer : Take::PassOver;
    }, msg::kIdentityBuffer);
    progress("Searching KVL-3500 at channel " + std::to_string(id + 1) + "..");
    processEvents();
    if (exchange([this, id] { SendIdentityRequest(id); }, 1, kSearchTimeoutMs, {}) == Reply::Silent)
        IdentityReply[0] = 0xFF; // no answer in time
    return msg::identityVerdict(LastReceived, IdentityReply, id);
}

int DeviceSession::searchDevice(int first, int last, const std::function<void(int id, msg::Verdict)>& onChannel) {
    const Run run(*this);
    int result = -1;
    std::vector<int> silent;
    for (int id = first; id <= last; ++id) silent.push_back(id);
    // Each channel is asked once. Only when no KLV-3500 answered at all are the
    // silent channels asked once more, in case an answer was lost on the way: a
    // found unit costs no second look at every empty channel.
    for (int pass = 0; pass < 2 && result < 0 && !silent.empty(); ++pass) {
        std::vector<int> stillSilent;
        for (int id : silent) {
            if (aborted()) break;
            const msg::Verdict v = probe(id);
            if (aborted()) break; // this channel keeps its caption
            if (v == msg::Verdict::None) stillSilent.push_back(id);
            if (v == msg::Verdict::Klv3500 && result < 0) result = id;
            if (onChannel) onChannel(id, v);
        }
        silent = std::move(stillSilent);
    }
    return result;
}

DeviceSession::ReceiveResult DeviceSession::receiveAll(const std::function<void(int, const PatchData&)>& onPatch,
                                                       const std::function<void(const PcTable&)>& onTable) {
    const Run run(*this);
    ReceiveResult r;
    // The patch taken last is handed on while the next one is on its way.
    int taken = -1;
    PatchData takenData{};
    const auto handOn = [&] {
        if (taken < 0) return;
        onPatch(taken, takenData);
        taken = -1;
    };
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
        const std::string waiting = "Waiting Patch" + slotLabel(i) + "...";
        await([this, i](const msg::Decoded& d) { return patchAnswer(d, i); }, msg::kPatchDumpBuffer);
        const Reply reply = exchange([this, i] { SendPatchRequest(i); }, 2, kRetryAfterMs,
                                     stalled("for Patch" + slotLabel(i)), [&] {
                                         handOn();
                                         progress(waiting);
                                     });
        if (aborted()) break;
        if (reply != Reply::Answered) {
            r.outcome = Outcome::Failed;
            dataFailure();
            break;
        }
        taken = i;
        takenData = dumpTarget();
        ++r.patches;
    }
    if (!aborted()) {
        await([this](const msg::Decoded& d) { return tableAnswer(d); }, msg::kPcTableBuffer);
        const Reply reply = exchange([this] { SendPcTableRequest(); }, 2, kRetryAfterMs, stalled("for PC Table"), [&] {
            handOn();
            progress("Waiting  PC Table...");
        });
        if (!aborted() && reply == Reply::Answered) {
            onTable(ReceivedPcTable);
            r.table = true;
        } else if (!aborted() && r.outcome == Outcome::Done) {
            r.outcome = Outcome::Failed;
        }
    }
    handOn(); // what came before an Abort
    if (aborted()) r.outcome = Outcome::Aborted;
    return r;
}

DeviceSession::Outcome DeviceSession::sendAll(const Project& source) {
    const Run run(*this);
    // What answers the unit's last step: the unit's next step, told apart from
    // what else is on the line. Queued before the answer goes, so that a
    // request that follows at once is not lost.
    const auto awaitStep = [this](int answered) {
        await([this, answered](const msg::Decoded& d) { return loadStep(d, answered); }, msg::kRequestBuffer);
    };
    awaitStep(kStart);
    // What goes out next, awaiting the unit's next request; sent again when that does not come.
    std::function<void()> send = [this] { SendBulkLoadStart(); };
    std::string silence = stalled("to the start");
    // Shown once it is out, while the unit takes it in.
    std::string sending = "Wait reply from KLV-3500...";
    // Abort may come while a request is answered, too: every way out of the
    // loop through Abort tells the device that the transfer ends.
    for (;;) {
        const Reply reply = exchange(send, 2, kRetryAfterMs, silence, [&] { progress(sending); });
        if (aborted()) {
            SendTransferEnd();
            return Outcome::Aborted;
        }
        const int kind = reply == Reply::Answered ? LastReceived : msg::kOther;
        if (kind == msg::kPatchRequest && RequestedPatch < static_cast<int>(kSlotCount)) {
            const int pn = RequestedPatch;
            char text[32];
            std::snprintf(text, sizeof text, "Patch%02d", pn);
            sending = std::string("Sending ") + text + "...";
            awaitStep(pn);
            // What went is sent again, even if the project is edited meanwhile.
            send = [this, pn, data = source.Entries[static_cast<std::size_t>(pn)].Data] { SendPatchDump(pn, data); };
            silence = stalled(std::string("to ") + text);
        } else if (kind == msg::kPcTableRequest) {
            sending = "Sending PC Table...";
            awaitStep(kTable);
            send = [this, table = source.pcTable] { SendPcTableDump(table); };
            silence = stalled("to PC Table");
        } else if (kind == msg::kTransferEnd) {
            return Outcome::Done;
        } else {
            // Any other answer, a request for a patch the project does not have included.
            dataFailure();
            SendTransferEnd();
            return Outcome::Failed;
        }
    }
}

} // namespace klv
