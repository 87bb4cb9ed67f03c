// Going on line: the ports, the device search over the 16 channels, bypass,
// the idle tick that sends live edits, and the waits of search and transfers.

#include "app/MainWin.h"

#include "app/IdleHandler.h"
#include "controls/BPButton.h"
#include "library/Captions.h"
#include "library/PatchWin.h"
#include "look/Prompt.h"
#include "midi/DeviceMessages.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace klv {

namespace {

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

void TMainWin::wakeWait() {
    if (wait_) wait_->quit();
}

bool TMainWin::waitFor(const std::function<bool()>& done, int timeoutMs) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QEventLoop* outer = wait_;
    wait_ = &loop;
    bool timedOut = false;
    connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (timeoutMs >= 0) limit.start(timeoutMs);
    bool ok = true;
    // The loop sleeps until an event comes; an answer, Abort or the time limit wakes it.
    while (!done()) {
        if (ProgressWin->Aborted || timedOut) {
            ok = false;
            break;
        }
        loop.exec();
    }
    wait_ = outer;
    return ok;
}

TMainWin::AnswerId TMainWin::lastAnswer() const {
    switch (LastReceived) {
    case msg::kPatchDump: return {LastReceived, ReceivedPatchNumber};
    case msg::kPatchRequest: return {LastReceived, RequestedPatch};
    case msg::kIdentityReply: return {LastReceived, IdentityReply[0]};
    default: return {LastReceived, 0};
    }
}

TMainWin::Reply TMainWin::exchange(const std::function<void()>& send, int bufferSize, int silenceMs,
                                   const QString& stalled) {
    auto answered = [this, bufferSize] {
        if (LastReceived == 0) return false;
        // The second answer to a request that went twice is no answer to this one:
        // it is passed over, and its buffer is queued again for the real answer.
        const AnswerId a = lastAnswer();
        const auto late = std::find_if(lateAnswers_.begin(), lateAnswers_.end(),
                                       [&](const AnswerId& l) { return l.kind == a.kind && l.key == a.key; });
        if (late == lateAnswers_.end()) return true;
        lateAnswers_.erase(late);
        MIDI->AddBuf(bufferSize);
        LastReceived = 0;
        return false;
    };
    LastReceived = 0;
    send();
    if (waitFor(answered, silenceMs)) return Reply::Answered;
    if (ProgressWin->Aborted) return Reply::Aborted;
    // Silence: the request or its answer was lost on the way. Once more; the
    // buffer queued for the first answer is still there.
    LastReceived = 0;
    send();
    bool ok = waitFor(answered, silenceMs);
    if (!ok && !ProgressWin->Aborted && !stalled.isEmpty()) {
        ProgressWin->ProText->setText(stalled);
        ok = waitFor(answered, -1);
    }
    if (ok) {
        // Had the first answer been only late, the second is yet to come.
        lateAnswers_.push_back(lastAnswer());
        return Reply::Answered;
    }
    return ProgressWin->Aborted ? Reply::Aborted : Reply::Silent;
}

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
    if (MIDI->outputOpen()) GoOffLine();
    else GoOnLine();
}

void TMainWin::OnLineBtnClick() {
    if (!Busy && !MIDI->outputOpen()) GoOnLine();
}

void TMainWin::OffLineBtnClick() {
    if (!Busy && MIDI->outputOpen()) GoOffLine();
}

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
    IsOnLine = false;
    const QString caption = QStringLiteral("Couldn't Open MIDI.");
    if (const int r = MIDI->OpenMidiOut(); r != kMidiOk) {
        ask(this, PromptIcon::Warning, caption, openError(r, true), PromptButtons::Ok);
        return false;
    }
    if (const int r = MIDI->OpenMidiIn(); r != kMidiOk) {
        ask(this, PromptIcon::Warning, caption, openError(r, false), PromptButtons::Ok);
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
    DeviceChannel = channel;
    IsOnLine = true;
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
    ProgressWin->ProText->setText(QStringLiteral("Searching KVL-3500.."));
    ProgressWin->show();
    MIDI->Start();
    int result = -1;
    for (int id = 0; id < 16 && !ProgressWin->Aborted; ++id) {
        MIDI->AddBuf(msg::kIdentityBuffer);
        ProgressWin->ProText->setText(QStringLiteral("Searching KVL-3500 at channel %1..").arg(id + 1));
        QCoreApplication::processEvents();
        if (exchange([this, id] { SendIdentityRequest(id); }, msg::kIdentityBuffer, kSearchTimeoutMs, QString()) ==
            Reply::Silent)
            IdentityReply[0] = 0xFF; // no answer in time
        if (ProgressWin->Aborted) break;
        QAction* item = action(QStringLiteral("Chan%1Menu").arg(id + 1));
        QString caption = QString::number(id + 1);
        bool enabled = false;
        switch (msg::identityVerdict(LastReceived, IdentityReply, id)) {
        case msg::Verdict::None: break;
        case msg::Verdict::OtherManufacturer: caption += QStringLiteral(":Other Manufacuturer's"); break;
        case msg::Verdict::OtherModel: caption += QStringLiteral(":ORVO"); break;
        case msg::Verdict::Klv3500:
            caption += QStringLiteral(":ORVO KLV-3500");
            enabled = true;
            if (result < 0) {
                result = id;
                item->setChecked(true);
            }
            break;
        }
        item->setText(caption);
        item->setEnabled(enabled);
    }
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
    lateAnswers_.clear();
    ProgressWin->hide();
    setBusy(false);
    return result;
}

// ---------------------------------------------------------------- the idle tick

void TMainWin::updateCommandState() {
    const bool project = ActivePatchWindow != nullptr;
    const bool changed = project && ActivePatchWindow->project().Changed;
    auto enable = [this](const char* name, bool on) {
        if (QAction* a = action(QString::fromLatin1(name))) a->setEnabled(on);
    };
    enable("SaveMenu", changed);
    for (const char* name : {"SaveAsMenu", "PatchListMenu", "CopyMenu", "PasteMenu", "PCTableMenu", "MemoMenu"})
        enable(name, project);
    LearnBtn->setEnabled(project);
    const bool transfers = project && IsOnLine && !Busy;
    enable("UploadMenu", transfers);
    enable("DownloadMenu", transfers);
    UploadBtn->setEnabled(transfers);
    DownloadBtn->setEnabled(transfers);
    // MyFavorite: Add, then (after the separator) every stored favourite.
    const QList<QAction*> favs = menu(QStringLiteral("FavorMenu"))->actions();
    for (int i = 0; i < favs.size(); ++i)
        if (i == 0 || i >= 2) favs[i]->setEnabled(project);

    OnLineBtn->SetHilite(IsOnLine);
    OffLineBtn->SetHilite(!IsOnLine);
    action(QStringLiteral("OnLineMenu"))->setText(IsOnLine ? QStringLiteral("Off &Line") : QStringLiteral("On &Line"));
    enable("ChanMenu", IsOnLine);
    enable("BypMenu", IsOnLine);
    BypBtn->setEnabled(IsOnLine);
}

void TMainWin::OnIdleHandlerIdle() {
    // The tick never runs inside a search or a transfer.
    if (wait_) return;
    updateCommandState();
    if (PendingSend) {
        PendingSend = false;
        SendPatchDump(msg::kCurrentPatch, EditBuffer); // nothing goes out while off line
    }
}

} // namespace klv
