#include "midi/DeviceSession.h"

#include <algorithm>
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

void DeviceSession::takeMessage(const std::uint8_t* bytes, std::size_t recorded) {
    const msg::Decoded d = msg::classify(bytes, recorded);
    switch (d.kind) {
    case msg::kPatchDump: // whichever patch number it carries
        dumpTarget() = d.patch;
        ReceivedPatchNumber = d.patchNumber;
        break;
    case msg::kPatchRequest: RequestedPatch = d.requestedPatch; break;
    case msg::kPcTableDump: ReceivedPcTable = d.table; break;
    case msg::kIdentityReply: IdentityReply = d.identity; break;
    default: break;
    }
    LastReceived = d.kind;
}

DeviceSession::AnswerId DeviceSession::lastAnswer() const {
    switch (LastReceived) {
    case msg::kPatchDump: return {LastReceived, ReceivedPatchNumber};
    case msg::kPatchRequest: return {LastReceived, RequestedPatch};
    case msg::kIdentityReply: return {LastReceived, IdentityReply[0]};
    default: return {LastReceived, 0};
    }
}

DeviceSession::Reply DeviceSession::exchange(const std::function<void()>& send, int bufferSize, int sends,
                                             int silenceMs, const std::string& stalled,
                                             const std::function<void()>& meanwhile) {
    auto answered = [this, bufferSize] {
        if (LastReceived == 0) return false;
        // The second answer to a request that went twice is no answer to this one:
        // it is passed over, and its buffer is queued again for the real answer.
        const AnswerId a = lastAnswer();
        const auto late = std::find_if(lateAnswers_.begin(), lateAnswers_.end(),
                                       [&](const AnswerId& l) { return l.kind == a.kind && l.key == a.key; });
        if (late == lateAnswers_.end()) return true;
        lateAnswers_.erase(late);
        queueBuffer(bufferSize);
        LastReceived = 0;
        return false;
    };
    LastReceived = 0;
    send();
    if (meanwhile) meanwhile();
    if (waitFor(answered, silenceMs)) return Reply::Answered;
    if (aborted()) return Reply::Aborted;
    bool ok = false;
    for (int sent = 1; sent < sends && !ok && !aborted(); ++sent) {
        // Silence: the request or its answer was lost on the way. Once more; the
        // buffer queued for the first answer is still there.
        LastReceived = 0;
        send();
        ok = waitFor(answered, silenceMs);
    }
    if (!ok && !aborted() && !stalled.empty()) {
        progress(stalled);
        ok = waitFor(answered, -1);
    }
    if (ok) {
        // Had the first answer been only late, the second is yet to come.
        if (sends > 1) lateAnswers_.push_back(lastAnswer());
        return Reply::Answered;
    }
    return aborted() ? Reply::Aborted : Reply::Silent;
}

msg::Verdict DeviceSession::probe(int id) {
    queueBuffer(msg::kIdentityBuffer);
    progress("Searching KVL-3500 at channel " + std::to_string(id + 1) + "..");
    processEvents();
    if (exchange([this, id] { SendIdentityRequest(id); }, msg::kIdentityBuffer, 1, kSearchTimeoutMs, {}) ==
        Reply::Silent)
        IdentityReply[0] = 0xFF; // no answer in time
    return msg::identityVerdict(LastReceived, IdentityReply, id);
}

int DeviceSession::searchDevice(int first, int last, const std::function<void(int id, msg::Verdict)>& onChannel) {
    lateAnswers_.clear();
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
    lateAnswers_.clear();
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
        queueBuffer(msg::kPatchDumpBuffer);
        const std::string waiting = "Waiting Patch" + slotLabel(i) + "...";
        exchange([this, i] { SendPatchRequest(i); }, msg::kPatchDumpBuffer, 2, kRetryAfterMs,
                 stalled("for Patch" + slotLabel(i)), [&] {
                     handOn();
                     progress(waiting);
                 });
        if (aborted()) break;
        if (LastReceived != msg::kPatchDump) {
            r.outcome = Outcome::Failed;
            dataFailure();
            break;
        }
        taken = i;
        takenData = dumpTarget();
        ++r.patches;
    }
    if (!aborted()) {
        queueBuffer(msg::kPcTableBuffer);
        exchange([this] { SendPcTableRequest(); }, msg::kPcTableBuffer, 2, kRetryAfterMs, stalled("for PC Table"), [&] {
            handOn();
            progress("Waiting  PC Table...");
        });
        if (!aborted() && LastReceived == msg::kPcTableDump) {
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
    lateAnswers_.clear();
    queueBuffer(msg::kRequestBuffer);
    // What goes out next, awaiting the unit's next request; sent again when that does not come.
    std::function<void()> send = [this] { SendBulkLoadStart(); };
    std::string silence = stalled("to the start");
    // Shown once it is out, while the unit takes it in.
    std::string sending = "Wait reply from KLV-3500...";
    // Abort may come while a request is answered, too: every way out of the
    // loop through Abort tells the device that the transfer ends.
    for (;;) {
        exchange(send, msg::kRequestBuffer, 2, kRetryAfterMs, silence, [&] { progress(sending); });
        if (aborted()) {
            SendTransferEnd();
            return Outcome::Aborted;
        }
        const int kind = LastReceived;
        if (kind == msg::kPatchRequest && RequestedPatch < static_cast<int>(kSlotCount)) {
            const int pn = RequestedPatch;
            char text[32];
            std::snprintf(text, sizeof text, "Patch%02d", pn);
            sending = std::string("Sending ") + text + "...";
            // The buffer for the next request goes first, so that a request that follows at once is not lost.
            queueBuffer(msg::kRequestBuffer);
            // What went is sent again, even if the project is edited meanwhile.
            send = [this, pn, data = source.Entries[static_cast<std::size_t>(pn)].Data] { SendPatchDump(pn, data); };
            silence = stalled(std::string("to ") + text);
        } else if (kind == msg::kPcTableRequest) {
            sending = "Sending PC Table...";
            queueBuffer(msg::kRequestBuffer);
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
