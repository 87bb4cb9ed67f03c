// The main window's side of the device message set: building and sending
// each message, and decoding what comes back.

#include "app/MainWin.h"

#include "midi/DeviceMessages.h"
#include "midi/Midi.h"

namespace klv {

void TMainWin::sendMessage(const std::vector<std::uint8_t>& bytes) {
    if (!MIDI->outputOpen()) return;
    MIDI->Send(bytes.data(), static_cast<int>(bytes.size()));
}

void TMainWin::SendPatchDump(int pn, const PatchData& data) { sendMessage(msg::patchDump(DeviceChannel, pn, data)); }
void TMainWin::SendPatchRequest(int pn) { sendMessage(msg::patchRequest(DeviceChannel, pn)); }
void TMainWin::SendPcTableDump(const PcTable& table) { sendMessage(msg::pcTableDump(DeviceChannel, table)); }
void TMainWin::SendPcTableRequest() { sendMessage(msg::pcTableRequest(DeviceChannel)); }
void TMainWin::SendBulkLoadStart() { sendMessage(msg::bulkLoadStart(DeviceChannel)); }
void TMainWin::SendTransferEnd() { sendMessage(msg::transferEnd(DeviceChannel)); }
void TMainWin::SendIdentityRequest(int id) { sendMessage(msg::identityRequest(id)); }

void TMainWin::MIDILong(const LongMess& mess) {
    const int recorded = MIDI->GetBytes(mess.header);
    if (recorded == 0) {
        // A buffer handed back empty by a reset: nothing was received.
        MIDI->DeleteBuf(mess.header);
        return;
    }
    const msg::Decoded d = msg::classify(MIDI->GetSysEx(mess.header), static_cast<std::size_t>(recorded));
    switch (d.kind) {
    case msg::kPatchDump: // whichever patch number it carries
        EditBuffer = d.patch;
        ReceivedPatchNumber = d.patchNumber;
        break;
    case msg::kPatchRequest: RequestedPatch = d.requestedPatch; break;
    case msg::kPcTableDump: ReceivedPcTable = d.table; break;
    case msg::kIdentityReply: IdentityReply = d.identity; break;
    default: break;
    }
    MIDI->DeleteBuf(mess.header);
    LastReceived = d.kind;
    wakeWait();
}

} // namespace klv
