#include "midi/DeviceSession.h"

#include <cstdio>

namespace klv {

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
    case msg::kPatchDump: dumpTarget() = d.patch; break; // whichever patch number it carries
    case msg::kPatchRequest: RequestedPatch = d.requestedPatch; break;
    case msg::kPcTableDump: ReceivedPcTable = d.table; break;
    case msg::kIdentityReply: IdentityReply = d.identity; break;
    default: break;
    }
    LastReceived = d.kind;
}

int DeviceSession::searchDevice(int first, int last, const std::function<void(int id, msg::Verdict)>& onChannel) {
    int result = -1;
    for (int id = first; id <= last && !aborted(); ++id) {
        queueBuffer(msg::kIdentityBuffer);
        progress("Searching KVL-3500 at channel " + std::to_string(id + 1) + "..");
        processEvents();
        LastReceived = 0;
        SendIdentityRequest(id);
        if (!waitForAnswer(kSearchTimeoutMs) && !aborted()) IdentityReply[0] = 0xFF; // no answer in time
        if (aborted()) break;
        const msg::Verdict v = msg::identityVerdict(LastReceived, IdentityReply, id);
        if (v == msg::Verdict::Klv3500 && result < 0) result = id;
        if (onChannel) onChannel(id, v);
    }
    return result;
}

DeviceSession::ReceiveResult DeviceSession::receiveAll(const std::function<void(int, const PatchData&)>& onPatch,
                                                       const std::function<void(const PcTable&)>& onTable) {
    ReceiveResult r;
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
        progress("Waiting Patch" + slotLabel(i) + "...");
        processEvents();
        queueBuffer(msg::kPatchDumpBuffer);
        LastReceived = 0;
        SendPatchRequest(i);
        waitForAnswer(-1);
        if (aborted()) break;
        if (LastReceived != msg::kPatchDump) {
            r.outcome = Outcome::Failed;
            dataFailure();
            break;
        }
        onPatch(i, dumpTarget());
        ++r.patches;
    }
    if (!aborted()) {
        progress("Waiting  PC Table...");
        processEvents();
        queueBuffer(msg::kPcTableBuffer);
        LastReceived = 0;
        SendPcTableRequest();
        waitForAnswer(-1);
        if (!aborted() && LastReceived == msg::kPcTableDump) {
            onTable(ReceivedPcTable);
            r.table = true;
        } else if (!aborted() && r.outcome == Outcome::Done) {
            r.outcome = Outcome::Failed;
        }
    }
    if (aborted()) r.outcome = Outcome::Aborted;
    return r;
}

DeviceSession::Outcome DeviceSession::sendAll(const Project& source) {
    queueBuffer(msg::kRequestBuffer);
    LastReceived = 0;
    SendBulkLoadStart();
    progress("Wait reply from KLV-3500...");
    // Abort may come while a request is answered, too: every way out of the
    // loop through Abort tells the device that the transfer ends.
    for (;;) {
        processEvents();
        waitForAnswer(-1);
        if (aborted()) {
            SendTransferEnd();
            return Outcome::Aborted;
        }
        const int kind = LastReceived;
        if (kind == msg::kPatchRequest && RequestedPatch < static_cast<int>(kSlotCount)) {
            const int pn = RequestedPatch;
            char text[32];
            std::snprintf(text, sizeof text, "Sending Patch%02d...", pn);
            progress(text);
            processEvents();
            // The buffer for the next request goes first, so that a request that follows at once is not lost.
            queueBuffer(msg::kRequestBuffer);
            LastReceived = 0;
            SendPatchDump(pn, source.Entries[static_cast<std::size_t>(pn)].Data);
        } else if (kind == msg::kPcTableRequest) {
            progress("Sending PC Table...");
            processEvents();
            queueBuffer(msg::kRequestBuffer);
            LastReceived = 0;
            SendPcTableDump(source.pcTable);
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
