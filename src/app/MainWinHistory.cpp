// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over each project's own history, and Compare: the current
// patch as it was when selected against the patch as edited since.

#include "app/MainWin.h"

#include "controls/BPButton.h"
#include "controls/NewPaintBox.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace klv {

// ---------------------------------------------------------------- undo and redo

int TMainWin::slotOf(TPatchWin* w) const {
    return w == ActivePatchWindow && CurrentSlot >= 0 ? CurrentSlot : w->currentRow() - 1;
}

void TMainWin::endUndoSteps() {
    for (TPatchWin* w : PatchWindows) w->history().checkpoint(w->project(), slotOf(w));
}

void TMainWin::takeTypedEdits() {
    commitPendingEdit();
    if (MemoWin) MemoWin->flush();
    endUndoSteps();
}

void TMainWin::endSettledSteps() {
    // Not while a transfer fills a project, a name is still being typed or the
    // learn table's row is: those end their steps themselves.
    if (Busy || learnWin_) return;
    for (TPatchWin* w : PatchWindows)
        if (!w->isEditingName()) w->history().checkpoint(w->project(), slotOf(w));
}

void TMainWin::patchesReplaced(TPatchWin* w, int from, int to) {
    w->history().replaced(w->project(), from, to);
    if (w == ActivePatchWindow) Compare.forget(); // the row holds another patch now
}

void TMainWin::UndoMenuClick() { stepHistory(true); }

void TMainWin::RedoMenuClick() { stepHistory(false); }

void TMainWin::stepHistory(bool back) {
    TPatchWin* w = ActivePatchWindow;
    if (!w || Busy) return;
    leaveCompare();
    // What is typed but not yet taken (a value, a memo, a name) is an edit of
    // its own: it is the first thing undone.
    commitPendingEdit();
    if (MemoWin) MemoWin->flush();
    w->endNameEditing();
    Project& p = w->project();
    UndoHistory& h = w->history();
    const auto restored = back ? h.undo(p, slotOf(w)) : h.redo(p, slotOf(w));
    if (!restored) return;
    w->refreshAll();
    if (learnWin_) learnWin_->reload(patchNames(w));
    // An entry replaced as a whole is another patch than the one compared so far.
    if (restored->replaced) Compare.forget();
    // The restored patch is shown, and reaches the unit at the next tick like any edit.
    if (restored->slot >= 0) {
        w->selectRow(restored->slot + 1);
        ShowPatch(restored->slot);
    }
    if (h.isClean(p)) MarkSaved();
    else MarkChanged();
    RebuildWindowMenu();
    updateHistoryCommands();
}

// ---------------------------------------------------------------- compare

void TMainWin::CompareMenuClick() {
    if (!ActivePatchWindow || CurrentSlot < 0 || Busy) return;
    commitPendingEdit(); // a typed value belongs to the edited patch
    const PatchData& edited = ActivePatchWindow->project().Entries[static_cast<std::size_t>(CurrentSlot)].Data;
    if (const auto show = Compare.toggle(edited)) showComparePatch(*show);
}

bool TMainWin::leaveCompare() {
    if (!Compare.comparing()) return false;
    if (!ActivePatchWindow || CurrentSlot < 0) {
        Compare.forget();
        updateHistoryCommands();
        return false;
    }
    const PatchData& edited = ActivePatchWindow->project().Entries[static_cast<std::size_t>(CurrentSlot)].Data;
    const bool otherType = edited.bank() != EditBuffer.bank() || edited.type() != EditBuffer.type();
    if (const auto show = Compare.leave(edited)) showComparePatch(*show);
    return otherType;
}

bool TMainWin::leaveCompareFor(QWidget* target, bool press) {
    if (!Compare.comparing()) return false;
    const int shownBank = EditBuffer.bank();
    const bool otherPanel = leaveCompare();
    // The selectors and the mix are there for every type: a press on them is
    // taken, as on what was shown. The type rows were those of the bank shown,
    // which the edited patch takes first. A press on another type's panel
    // goes no further: the control it was aimed at is gone.
    if (!press || (target != BankSel && target != TypeSel && target != Mix)) return otherPanel;
    if (target == TypeSel && EditBuffer.bank() != shownBank) selectRow(true, shownBank);
    return false;
}

void TMainWin::showComparePatch(const PatchData& data) {
    // Only the edit buffer changes: the project keeps the edited patch.
    EditBuffer = data;
    showingCompare_ = true;
    ShowEditor();
    showingCompare_ = false;
    PendingSend = true;
    updateHistoryCommands();
}

// ---------------------------------------------------------------- command state

void TMainWin::updateHistoryCommands() {
    TPatchWin* w = ActivePatchWindow;
    const bool ready = w && !Busy;
    // A value, memo or name being typed counts as an edit to undo.
    const auto* field = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    const bool typing = (field && field->isModified()) || (MemoWin && MemoWin->Memo->document()->isModified());
    if (QAction* a = action(QStringLiteral("UndoMenu"))) a->setEnabled(ready && (typing || w->history().canUndo(w->project())));
    if (QAction* a = action(QStringLiteral("RedoMenu"))) a->setEnabled(ready && w->history().canRedo(w->project()));
    const bool comparable = ready && CurrentSlot >= 0;
    if (QAction* a = action(QStringLiteral("CompareMenu"))) {
        a->setEnabled(comparable);
        a->setCheckable(true);
        a->setChecked(Compare.comparing());
    }
    CompareBtn->setEnabled(comparable);
    CompareBtn->SetHilite(Compare.comparing());
}

} // namespace klv
