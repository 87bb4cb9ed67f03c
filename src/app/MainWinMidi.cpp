// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the device message set: its MIDI ports carry the
// messages that DeviceSession builds, and what comes back is decoded there.

#include "app/MainWin.h"

#include "library/Captions.h"
#include "look/Prompt.h"
#include "midi/DeviceMessages.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

namespace klv {

void TMainWin::sendMessage(const msg::Bytes& bytes) {
    if (!MIDI->outputOpen()) return;
    MIDI->Send(bytes.data(), static_cast<int>(bytes.size()));
}

void TMainWin::queueBuffer(int size) { MIDI->AddBuf(size); }

bool TMainWin::aborted() const { return ProgressWin->Aborted; }

void TMainWin::progress(const std::string& text) { ProgressWin->setText(QString::fromStdString(text)); }

void TMainWin::processEvents() { QCoreApplication::processEvents(); }

void TMainWin::dataFailure() {
    ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("Data failuer."), PromptButtons::Ok);
}

void TMainWin::MIDILong(const LongMess& mess) {
    const int recorded = MIDI->GetBytes(mess.header);
    if (recorded == 0) {
        // A buffer handed back empty by a reset: nothing was received.
        MIDI->DeleteBuf(mess.header);
        return;
    }
    takeMessage(MIDI->GetSysEx(mess.header), static_cast<std::size_t>(recorded));
    MIDI->DeleteBuf(mess.header);
}

} // namespace klv
