// Receive All and Send All: every patch and the program-change table from the
// device into the active project, and from the project into the device.

#include "app/MainWin.h"

#include "library/Captions.h"
#include "library/PatchWin.h"
#include "look/Prompt.h"
#include "look/UiText.h"
#include "midi/DeviceMessages.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

#include <QLabel>

namespace klv {

namespace {

// What the progress window says when the unit keeps silent about `what`.
QString stalled(const QString& what) {
    return QStringLiteral("No reply %1 from KLV-3500.\nAbort stops the transfer.").arg(what);
}

void showProgress(TProgressWin* w, const QString& caption, const QString& text) {
    w->Aborted = false;
    w->setWindowTitle(caption);
    w->ProText->setText(text);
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
    setBusy(true);
    showProgress(ProgressWin, QStringLiteral("Receive All Patches"), QStringLiteral("Preparing to Receive.."));
    MIDI->Start();
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
        const QString label = qs(slotLabel(i));
        ProgressWin->ProText->setText(QStringLiteral("Waiting Patch") + label + QStringLiteral("..."));
        QCoreApplication::processEvents();
        MIDI->AddBuf(msg::kPatchDumpBuffer);
        exchange([this, i] { SendPatchRequest(i); }, msg::kPatchDumpBuffer, kRetryAfterMs, stalled(QStringLiteral("for Patch") + label));
        if (ProgressWin->Aborted) break;
        if (LastReceived != msg::kPatchDump) {
            ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("Data failuer."),
                PromptButtons::Ok);
            break;
        }
        PatchEntry& e = target->project().Entries[static_cast<std::size_t>(i)];
        e.Data = EditBuffer;
        e.Name = "Patch" + slotLabel(i); // the memo stays
        target->refreshRow(i);
    }
    if (!ProgressWin->Aborted) {
        ProgressWin->ProText->setText(QStringLiteral("Waiting  PC Table..."));
        QCoreApplication::processEvents();
        MIDI->AddBuf(msg::kPcTableBuffer);
        exchange([this] { SendPcTableRequest(); }, msg::kPcTableBuffer, kRetryAfterMs, stalled(QStringLiteral("for PC Table")));
        if (!ProgressWin->Aborted && LastReceived == msg::kPcTableDump) target->project().pcTable = ReceivedPcTable;
    }
    // Completed, aborted or failed: slot 1 is shown and the project holds what came
    // (the project filled, also when the user went to another one meanwhile).
    target->selectRow(1);
    if (target == ActivePatchWindow) ShowPatch(0);
    target->markChanged();
    MIDI->Reset();
    lateAnswers_.clear();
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
    MIDI->AddBuf(msg::kRequestBuffer);
    // What goes out next, awaiting the unit's next request; sent again when that does not come.
    std::function<void()> send = [this] { SendBulkLoadStart(); };
    QString silence = stalled(QStringLiteral("to the start"));
    ProgressWin->ProText->setText(QStringLiteral("Wait reply from KLV-3500..."));
    // Abort may come while a request is answered, too: every way out of the
    // loop through Abort tells the device that the transfer ends.
    for (;;) {
        QCoreApplication::processEvents();
        exchange(send, msg::kRequestBuffer, kRetryAfterMs, silence);
        if (ProgressWin->Aborted) {
            SendTransferEnd();
            break;
        }
        const int kind = LastReceived;
        if (kind == msg::kPatchRequest && RequestedPatch < static_cast<int>(kSlotCount)) {
            const int pn = RequestedPatch;
            ProgressWin->ProText->setText(QStringLiteral("Sending Patch%1...").arg(pn, 2, 10, QLatin1Char('0')));
            QCoreApplication::processEvents();
            // The buffer for the next request goes first, so that a request that follows at once is not lost.
            MIDI->AddBuf(msg::kRequestBuffer);
            send = [this, pn, data = source->project().Entries[static_cast<std::size_t>(pn)].Data] {
                SendPatchDump(pn, data);
            };
            silence = stalled(QStringLiteral("to Patch%1").arg(pn, 2, 10, QLatin1Char('0')));
        } else if (kind == msg::kPcTableRequest) {
            ProgressWin->ProText->setText(QStringLiteral("Sending PC Table..."));
            QCoreApplication::processEvents();
            MIDI->AddBuf(msg::kRequestBuffer);
            send = [this, table = source->project().pcTable] { SendPcTableDump(table); };
            silence = stalled(QStringLiteral("to PC Table"));
        } else if (kind == msg::kTransferEnd) {
            break;
        } else {
            // Any other answer, a request for a patch the project does not have included.
            ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("Data failuer."),
                PromptButtons::Ok);
            SendTransferEnd();
            break;
        }
    }
    MIDI->Reset();
    lateAnswers_.clear();
    ProgressWin->hide();
    setBusy(false);
}

} // namespace klv
