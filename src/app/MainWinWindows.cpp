// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's list of patch windows, the Window menu and the
// Next/Previous window cycle.

#include "app/MainWin.h"

#include "library/Captions.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "look/WindowFront.h"

#include <QLabel>
#include <QMenu>

namespace klv {

// Keeps PatchWindows, the list behind the Window menu and the window cycle, in step with the patch
// windows as they open, activate and close. Adding, removing or activating a window rebuilds the
// menu from the list, so numbers, shortcuts and the check mark follow its order. Activation also
// shows the window's current patch, and closing the active window clears ActivePatchWindow before
// the list changes.
void TMainWin::AddPatchWindow(TPatchWin* w) {
    PatchWindows.append(w);
    RebuildWindowMenu();
}

void TMainWin::RemovePatchWindow(TPatchWin* w) {
    PatchWindows.removeAll(w);
    RebuildWindowMenu();
    if (PatchWindows.isEmpty() && MemoWin) MemoWin->hide();
}

void TMainWin::RebuildWindowMenu() {
    QMenu* m = menu(QStringLiteral("WindowMenu"));
    const QList<QAction*> items = m->actions();
    // The first five actions are the rows MenuTable.cpp gives WindowMenu: two windows, a
    // separator, Next and Previous. Those from index 5 on come from the last rebuild, so a row
    // added to the table must raise this number.
    for (int i = 5; i < items.size(); ++i) {
        m->removeAction(items[i]);
        // Deleted only back in the event loop: an action whose triggered handler is still running
        // must not be destroyed under it.
        items[i]->deleteLater();
    }
    if (PatchWindows.isEmpty()) return;
    m->addSeparator();
    for (int i = 0; i < PatchWindows.size(); ++i) {
        TPatchWin* w = PatchWindows[i];
        // Index 8 gives "&9:" and Ctrl+9; index 9 gives a plain "10:" without a shortcut, as there
        // is no single digit left.
        const QString caption = i <= 8 ? QStringLiteral("&%1:%2").arg(i + 1).arg(w->windowTitle())
                                       : QStringLiteral("%1:%2").arg(i + 1).arg(w->windowTitle());
        QAction* a = m->addAction(caption);
        if (i <= 8) {
            a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        a->setCheckable(true);
        a->setChecked(w == ActivePatchWindow);
        connect(a, &QAction::triggered, w, [this, w] {
            closeLearnTable();
            bringToFront(w);
        });
    }
}

void TMainWin::PatchWindowActivated(TPatchWin* w) {
    ActivePatchWindow = w;
    applyCaptions(w->project().Changed);
    RebuildWindowMenu();
    // Row 1 is slot 0, so row 0 gives -1, the value PatchWindowClosed passes to show no patch.
    ShowPatch(w->currentRow() - 1);
}

void TMainWin::patchRenamed(TPatchWin* w, int slot, const QString& name) {
    if (ActivePatchWindow == w && CurrentSlot == slot) PatchName->setText(name);
}

void TMainWin::PatchWindowClosed(TPatchWin* w) {
    if (ActivePatchWindow == w) {
        ShowPatch(-1);
        // Cleared before RemovePatchWindow, whose menu rebuild compares each window with it.
        ActivePatchWindow = nullptr;
    }
    setWindowTitle(QString::fromUtf8(kAppTitle));
    RemovePatchWindow(w);
}

void TMainWin::EditorMenuClick() { bringToFront(this); }

void TMainWin::MemoMenuClick() { bringToFront(memoWin()); }

QWidget* TMainWin::switchWindow(bool forward, QWidget* active) {
    WindowRef ref{WindowKind::Other, 0};
    if (active == this) ref = {WindowKind::Main, 0};
    else if (MemoWin && active == MemoWin) ref = {WindowKind::Memo, 0};
    else
        for (int i = 0; i < PatchWindows.size(); ++i)
            if (active == PatchWindows[i]) ref = {WindowKind::Patch, i};

    const bool memoVisible = MemoWin && MemoWin->isVisible();
    const WindowRef target = cycleWindow(ref, static_cast<int>(PatchWindows.size()), memoVisible, forward);
    QWidget* w = this;
    if (target.kind == WindowKind::Patch) w = PatchWindows[target.index];
    else if (target.kind == WindowKind::Memo) w = MemoWin;
    bringToFront(w);
    return w;
}

} // namespace klv
