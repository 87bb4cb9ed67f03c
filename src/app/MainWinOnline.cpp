// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Going on line: the ports, the device search over the 16 channels, bypass,
// the idle tick that sends live edits, and the waits of search and transfers.

#include "app/MainWin.h"

#include "app/IdleHandler.h"
#include "app/InputWatch.h"
#include "controls/BPButton.h"
#include "library/Captions.h"
#include "library/LearnWin.h"
#include "library/PatchWin.h"
#include "look/Prompt.h"
#include "midi/DeviceMessages.h"
#include "midi/EventWait.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>

namespace klv {

namespace {

// The direction only changes the wording; a code not listed gets the general message.
QString openError(int code, bool out) {
    const QString dir = out ? QStringLiteral("out") : QStringLiteral("in");
    switch (code) {
    case kMidiBadDeviceId: return QStringLiteral("Invalid MIDI %1 Device.").arg(dir);
    case kMidiAllocated: return QStringLiteral("MIDI %1 device is already occupied.").arg(dir);
    case kMidiNoMemory: return QStringLiteral("Not enough Memory.");
    default: return QStringLiteral("MIDI %1 error.").arg(dir);
    }
}

} // namespace

// ---------------------------------------------------------------- waiting

bool TMainWin::waitFor(const std::function<bool()>& done, int timeoutMs) {
    // The loop sleeps until an event comes; an answer, Abort or the time limit
    // wakes it. The idle tick does nothing meanwhile, so it wakes nothing.
    const bool suspended = OnIdleHandler->Suspended;
    // The earlier value is put back afterwards instead of plain false, so a handler that was
    // already suspended stays suspended.
    OnIdleHandler->Suspended = true;
    const bool answered = waitWithEvents(done, [this] { return ProgressWin->Aborted; }, timeoutMs, wait_);
    OnIdleHandler->Suspended = suspended;
    return answered;
}

// Busy is stored first because updateCommandState reads it. On release everything named here is
// enabled at once, and updateCommandState then narrows that again, for example disabling the
// transfers while off line.
void TMainWin::setBusy(bool busy) {
    Busy = busy;
    // While a search or a transfer runs, nothing may start another or close the
    // ports. The channel stays a choice of the user's: the next message goes there.
    for (const char* name : {"OnLineMenu", "UploadMenu", "DownloadMenu", "ExitMenu"})
        if (QAction* a = action(QString::fromLatin1(name))) a->setEnabled(!busy);
    for (TBPButton* b : {OnLineBtn, OffLineBtn, UploadBtn, DownloadBtn}) b->setEnabled(!busy);
    if (!busy) updateCommandState();
}

// ---------------------------------------------------------------- on line

void TMainWin::OnLineExecute() {
    if (Busy) return;
    // The open output port, not IsOnLine, decides the direction here and in the two button
    // handlers. GoOnLine must therefore close the output whenever it fails, or the next click
    // would go off line instead of trying again.
    if (MIDI->outputOpen()) GoOffLine();
    else GoOnLine();
}

void TMainWin::OnLineBtnClick() {
    if (!Busy && !MIDI->outputOpen()) GoOnLine();
}

void TMainWin::OffLineBtnClick() {
    if (!Busy && MIDI->outputOpen()) GoOffLine();
}

// The tag counts from 0 while the menu names count from 1: tag 0 checks Chan1Menu.
// RememberedChannel is set before savePortChoice, which writes that field and not DeviceChannel.
void TMainWin::Chan1MenuClick(int tag) {
    DeviceChannel = tag;
    if (QAction* a = action(QStringLiteral("Chan%1Menu").arg(tag + 1))) a->setChecked(true);
    RememberedChannel = tag;
    savePortChoice();
}

void TMainWin::BypMenuClick() {
    if (!MIDI->outputOpen()) return;
    QAction* byp = action(QStringLiteral("BypMenu"));
    const bool on = !byp->isChecked();
    const auto cc = msg::bypass(DeviceChannel, on);
    MIDI->OutMess(cc[0], cc[1], cc[2]);
    byp->setCheckable(true);
    byp->setChecked(on);
    BypBtn->SetHilite(on);
}

bool TMainWin::GoOnLine() {
    // Stays false through the search and turns true only once a device has been accepted, so each
    // failing return leaves the window off line.
    IsOnLine = false;
    const QString caption = QStringLiteral("Couldn't Open MIDI.");
    if (const int r = MIDI->OpenMidiOut(); r != kMidiOk) {
        ask(this, PromptIcon::Warning, caption, openError(r, true), PromptButtons::Ok);
        return false;
    }
    if (const int r = MIDI->OpenMidiIn(); r != kMidiOk) {
        ask(this, PromptIcon::Warning, caption, openError(r, false), PromptButtons::Ok);
        // The output was opened just above and has to be released when the input fails.
        MIDI->CloseMidiOut();
        return false;
    }
    const int channel = SearchDevice();
    if (channel < 0) {
        ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("There are no KLV-3500 found."),
            PromptButtons::Ok);
        MIDI->CloseMidiOut();
        MIDI->CloseMidiIn();
        updateCommandState();
        return false;
    }
    // RememberedChannel is left as it was: a search result does not overwrite the channel the user
    // picked.
    DeviceChannel = channel;
    IsOnLine = true;
    // SearchDevice has already refreshed the commands through setBusy(false), but IsOnLine was
    // still false then. Without this second call the transfer, channel and bypass commands would
    // stay disabled until the next idle tick.
    updateCommandState();
    return true;
}

void TMainWin::GoOffLine() {
    MIDI->CloseMidiOut();
    MIDI->CloseMidiIn();
    IsOnLine = false;
    updateCommandState();
}

int TMainWin::SearchDevice() {
    setBusy(true);
    ProgressWin->Aborted = false;
    ProgressWin->setWindowTitle(QStringLiteral("OnLine Check"));
    ProgressWin->setText(QStringLiteral("Searching KVL-3500.."));
    ProgressWin->show();
    MIDI->Start();
    // The search asks once the new connections carry messages: what goes
    // before is lost on the way (over JACK a connection takes effect at a
    // later cycle of the server, which a busy machine may put off). Nothing
    // tells when that is, so each tick of `look` looks; after the limit the
    // search asks all the same.
    constexpr int kLiveLookMs = 5;
    constexpr int kLiveLimitMs = 3000;
    QTimer look;
    look.start(kLiveLookMs);
    waitFor([this] { return MIDI->portsLive(); }, kLiveLimitMs);
    look.stop();
    bool found = false;
    int result = searchDevice(0, 15, [this, &found](int id, msg::Verdict v) {
        QAction* item = action(QStringLiteral("Chan%1Menu").arg(id + 1));
        QString caption = QString::number(id + 1);
        bool enabled = false;
        switch (v) {
        case msg::Verdict::None: break;
        case msg::Verdict::OtherManufacturer: caption += QStringLiteral(":Other Manufacuturer's"); break;
        case msg::Verdict::OtherModel: caption += QStringLiteral(":ORVO"); break;
        case msg::Verdict::Klv3500:
            caption += QStringLiteral(":ORVO KLV-3500");
            enabled = true;
            if (!found) {
                found = true;
                item->setChecked(true);
            }
            break;
        }
        item->setText(caption);
        item->setEnabled(enabled);
    });
    // The channel the user chose in an earlier run wins over the lowest, once.
    const int preferred = Searched ? -1 : RememberedChannel;
    if (result >= 0 && preferred >= 0 && preferred != result && !ProgressWin->Aborted) {
        QAction* item = action(QStringLiteral("Chan%1Menu").arg(preferred + 1));
        if (item && item->isEnabled()) {
            result = preferred;
            item->setChecked(true);
        }
    }
    if (result >= 0) Searched = true;
    MIDI->Reset();
    ProgressWin->hide();
    setBusy(false);
    return result;
}

// ---------------------------------------------------------------- the idle tick

void TMainWin::updateCommandState() {
    // Derives the command states from the active window, IsOnLine and Busy. It runs at idle ticks
    // as well as after changes, so it must be harmless to repeat.
    const bool project = ActivePatchWindow != nullptr;
    const bool changed = project && ActivePatchWindow->project().Changed;
    auto enable = [this](const char* name, bool on) {
        if (QAction* a = action(QString::fromLatin1(name))) a->setEnabled(on);
    };
    enable("SaveMenu", changed);
    for (const char* name : {"SaveAsMenu", "PatchListMenu", "CopyMenu", "PasteMenu", "PCTableMenu", "MemoMenu",
                             "ProjectSysExMenu"})
        enable(name, project);
    LearnBtn->setEnabled(project);
    const bool transfers = project && IsOnLine && !Busy;
    enable("UploadMenu", transfers);
    enable("DownloadMenu", transfers);
    UploadBtn->setEnabled(transfers);
    DownloadBtn->setEnabled(transfers);
    // MyFavorite: Add, then (after the separator) every stored favourite.
    const QList<QAction*> favs = menu(QStringLiteral("FavorMenu"))->actions();
    // Index 0 is Add and index 1 the separator, which is skipped.
    for (int i = 0; i < favs.size(); ++i)
        if (i == 0 || i >= 2) favs[i]->setEnabled(project);

    OnLineBtn->SetHilite(IsOnLine);
    OffLineBtn->SetHilite(!IsOnLine);
    action(QStringLiteral("OnLineMenu"))->setText(IsOnLine ? QStringLiteral("Off &Line") : QStringLiteral("On &Line"));
    enable("ChanMenu", IsOnLine);
    enable("BypMenu", IsOnLine);
    BypBtn->setEnabled(IsOnLine);
    updateHistoryCommands();
}

void TMainWin::OnIdleHandlerIdle() {
    // The tick never runs inside a search or a transfer.
    if (wait_) return;
    // While input is held the undo step stays open, so the changes made meanwhile can end up in
    // one step.
    if (!inputWatch_->held()) endSettledSteps();
    updateCommandState();
    if (PendingSend) {
        // Cleared before sending, so a request made during the send is kept for the next tick.
        // Several edits between two ticks go out as one dump of the latest EditBuffer.
        PendingSend = false;
        SendPatchDump(msg::kCurrentPatch, EditBuffer); // nothing goes out while off line
    }
}

} // namespace klv
