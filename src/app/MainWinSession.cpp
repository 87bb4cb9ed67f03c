// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving when the system asks: a shutdown's, a logout's or a terminal's
// signal leaves as Exit does, and the session manager's question before a
// logout asks about the unsaved projects.

#include "app/MainWin.h"

#include "app/ExitSignals.h"
#include "library/PatchWin.h"
#include "midi/ProgressWin.h"

#include <QApplication>
#include <QSessionManager>
#include <QThread>
#include <QTimer>

namespace klv {

namespace {

// While the exit waits for a dialog or a transfer to end, it looks again this often.
constexpr int kLeaveRetryMs = 100;

} // namespace

void TMainWin::leaveOn(ExitSignals& exitSignals) {
    connect(&exitSignals, &ExitSignals::requested, this,
            [this, s = &exitSignals] { leaveWhenFree([s] { s->rearm(); }); });
    // Answered at once, in the session manager's call: Qt asks for a direct connection.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& m) {
            if (!commitSessionData(m.allowsInteraction())) m.cancel();
            m.release();
        },
        Qt::DirectConnection);
}

void TMainWin::leaveWhenFree(std::function<void()> stayed) {
    leaveStayed_ = std::move(stayed);
    leavePending_ = true;
    if (Busy) ProgressWin->AbortbtnClick(); // the transfer ends at its next look
    if (!leaveRetry_) {
        leaveRetry_ = new QTimer(this);
        leaveRetry_->setSingleShot(true);
        leaveRetry_->setInterval(kLeaveRetryMs);
        connect(leaveRetry_, &QTimer::timeout, this, &TMainWin::leaveIfFree);
    }
    leaveIfFree();
}

void TMainWin::leaveIfFree() {
    if (!leavePending_) return;
    // A dialog, a drag or a transfer's wait runs a loop of its own inside the
    // program's (level 1): closing the projects under it would pull them away
    // from it. Menus are only looked at: they are closed.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (Busy || QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        leaveRetry_->start();
        return;
    }
    leavePending_ = false;
    closeLearnTable();
    if (!close() && leaveStayed_) leaveStayed_();
}

bool TMainWin::commitSessionData(bool mayAsk) {
    if (!mayAsk) return true; // the favourites are on disk already; projects cannot be asked about
    if (Busy) return false;   // a transfer is filling a project: the logout would cut it
    const QList<TPatchWin*> windows = PatchWindows;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (!(*it)->FormCloseQuery()) return false;
    return true;
}

} // namespace klv
