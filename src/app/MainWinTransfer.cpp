// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Receive All and Send All: every patch and the program-change table from the
// device into the active project, and from the project into the device. The
// exchanges themselves are DeviceSession's.

#include "app/MainWin.h"

#include "library/Captions.h"
#include "library/PatchWin.h"
#include "library/SysExImport.h"
#include "look/Prompt.h"
#include "look/Throttle.h"
#include "look/UiText.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

#include <vector>

namespace klv {

namespace {

void showProgress(TProgressWin* w, const QString& caption, const QString& text) {
    w->Aborted = false;
    w->setWindowTitle(caption);
    w->setText(text);
    w->show();
}

} // namespace

bool TMainWin::confirmTransfer(const QString& caption, const QString& question) {
    if (!ActivePatchWindow || Busy) return false;
    if (!MIDI->outputOpen() || !MIDI->inputOpen()) {
        ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("Not be OnLine."), PromptButtons::Ok);
        return false;
    }
    return ask(this, PromptIcon::Question, caption, question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void TMainWin::UploadBtnClick() {
    if (!confirmTransfer(QStringLiteral("Receive All Patches"),
                         QStringLiteral("Get Patches from KLV-3500.\nThis takes little while.\nExecute?")))
        return;
    TPatchWin* target = ActivePatchWindow;
    // The received patches pass through the edit buffer.
    leaveCompare();
    takeTypedEdits();
    setBusy(true);
    showProgress(ProgressWin, QStringLiteral("Receive All Patches"), QStringLiteral("Preparing to Receive.."));
    MIDI->Start();
    // The rows follow at the display's pace, not at every patch.
    std::vector<int> unshown;
    Throttle rows(Throttle::kDisplayIntervalMs, [&] {
        for (int slot : unshown) target->refreshRow(slot);
        unshown.clear();
    });
    receiveAll(
        [&](int slot, const PatchData& data) {
            PatchEntry& e = target->project().Entries[static_cast<std::size_t>(slot)];
            e.Data = data;
            e.Name = receivedPatchName(slot); // the memo stays
            unshown.push_back(slot);
            rows.request();
        },
        [target](const PcTable& table) { target->project().pcTable = table; });
    rows.flush();
    // Completed, aborted or failed: slot 1 is shown and the project holds what came
    // (the project filled, also when the user went to another one meanwhile).
    patchesReplaced(target, 0, 0); // one step; slot 1 holds what came from the unit
    target->selectRow(1);
    if (target == ActivePatchWindow) ShowPatch(0);
    target->markChanged();
    MIDI->Reset();
    ProgressWin->hide();
    setBusy(false);
}

void TMainWin::DownloadBtnClick() {
    if (!confirmTransfer(QStringLiteral("Send All Patches"),
                         QStringLiteral("Send Patches to KVL-3500.\nThis takes little while.\nExecute?")))
        return;
    TPatchWin* source = ActivePatchWindow;
    setBusy(true);
    showProgress(ProgressWin, QStringLiteral("Send All Patches"), QStringLiteral("Preparing to Send.."));
    MIDI->Start();
    sendAll(source->project());
    MIDI->Reset();
    ProgressWin->hide();
    setBusy(false);
}

} // namespace klv
