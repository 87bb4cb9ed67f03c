// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// MyFavorite, the SysEx bank export, the text patch list and the learn table.

#include "app/MainWin.h"

#include "library/AtomicFile.h"
#include "library/Captions.h"
#include "library/Exports.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "look/PlaceWindow.h"
#include "look/Prompt.h"
#include "look/UiText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace klv {

// ---------------------------------------------------------------- MyFavorite

void TMainWin::RebuildFavorMenu() {
    QMenu* m = menu(QStringLiteral("FavorMenu"));
    const QList<QAction*> items = m->actions();
    for (int i = 1; i < items.size(); ++i) {
        m->removeAction(items[i]);
        items[i]->deleteLater();
    }
    if (Favorites.count() == 0) return;
    m->addSeparator()->setEnabled(false);
    for (int n = 0; n < Favorites.count(); ++n) {
        const QString name = displayText(Favorites.entries()[static_cast<std::size_t>(n)].Name, TextCodePage);
        QAction* a = m->addAction(qs(favoriteCaption(n, ss(name))));
        a->setData(n);
        a->setEnabled(ActivePatchWindow != nullptr);
        connect(a, &QAction::triggered, this, [this, n] { RecallFavorite(n); });
    }
}

void TMainWin::AddFavorMenuClick() {
    if (!ActivePatchWindow || ActivePatchWindow->currentRow() < 1) return;
    Favorites.add(ActivePatchWindow->project().Entries[static_cast<std::size_t>(ActivePatchWindow->currentRow() - 1)]);
    RebuildFavorMenu();
    writeFavorites(); // now, and again at exit: a logout or a crash loses nothing
}

void TMainWin::RecallFavorite(int index) {
    if (!ActivePatchWindow || index < 0 || index >= Favorites.count()) return;
    const int row = ActivePatchWindow->currentRow();
    if (row < 1) return;
    // What was typed for the patch goes to it first, not over the favourite.
    leaveCompare();
    takeTypedEdits();
    ActivePatchWindow->project().Entries[static_cast<std::size_t>(row - 1)] =
        Favorites.entries()[static_cast<std::size_t>(index)];
    ActivePatchWindow->refreshRow(row - 1);
    patchesReplaced(ActivePatchWindow, row - 1, row - 1); // a step of its own; the patch as selected now
    ShowPatch(row - 1);
    MarkChanged();
}

// ---------------------------------------------------------------- exports

void TMainWin::SysExBankMenuClick() {
    const QString path = askSysExPath(this);
    if (path.isEmpty()) return;
    if (!writeFileAtomically(ss(path), sysExBank(DeviceChannel, CurrentSlot, EditBuffer))) reportCannotCreate(path);
}

void TMainWin::reportCannotCreate(const QString& path) {
    ask(this, PromptIcon::Critical, QString::fromUtf8(kAppTitle),
        JapaneseUI ? path + QStringLiteral("\nを作成できませんでした。") : path + QStringLiteral("\ncan't be created."),
        PromptButtons::Ok);
}

void TMainWin::NameTypeMenuClick() { writePatchList(0); }
void TMainWin::WithParmsMenuClick() { writePatchList(1); }
void TMainWin::AllMenuClick() { writePatchList(2); }

void TMainWin::writePatchList(int level) {
    if (!ActivePatchWindow) return;
    // What is typed in the memo window belongs to the list too.
    if (MemoWin) MemoWin->flush();
    const Project& p = ActivePatchWindow->project();
    const QString path = askPatchListPath(this, qs(defaultPatchListName(p.FilePath)));
    if (path.isEmpty()) return;
    const std::string text = withCrLf(patchListText(p, static_cast<ListLevel>(level), TextCodePage));
    if (!writeFileAtomically(ss(path), std::vector<std::uint8_t>(text.begin(), text.end())))
        ask(this, PromptIcon::Warning, QString::fromUtf8(kAppTitle), QStringLiteral("File Creation error."),
            PromptButtons::Ok);
}

// ---------------------------------------------------------------- learn table

void TMainWin::PCTableMenuClick() {
    if (!ActivePatchWindow) return;
    TPatchWin* w = ActivePatchWindow;
    leaveCompare();
    endUndoSteps();
    TLearnWin learn(w->project().pcTable, patchNames(w), this);
    // An edited table is a change to save.
    learn.OnChanged = [this, w] {
        if (ActivePatchWindow == w) MarkChanged();
    };
    // A row typed is one undo step.
    learn.OnRowDone = [this] { endUndoSteps(); };
    // The menu's shortcuts work from the table too; its number field keeps its
    // own clipboard and selection keys.
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        bool textKey = false;
        for (const auto key : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll})
            textKey = textKey || QKeySequence::keyBindings(key).contains(a->shortcut());
        if (!textKey) learn.addAction(a);
    }
    centreWindow(&learn, QSize(342, 452));
    learnWin_ = &learn;
    if (learnWinOpened) learnWinOpened(&learn);
    learn.exec();
}

QStringList TMainWin::patchNames(TPatchWin* w) const {
    QStringList names;
    for (int slot = 0; slot < static_cast<int>(kSlotCount); ++slot)
        names << displayText(w->project().Entries[static_cast<std::size_t>(slot)].Name, TextCodePage);
    return names;
}

void TMainWin::closeLearnTable() {
    if (learnWin_) learnWin_->close();
}

} // namespace klv
