// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's project commands: New, Open, Save, Save As, files
// dropped on the window, and Copy and Paste of whole patches.

#include "app/MainWin.h"

#include "controls/MenuKeys.h"
#include "library/Captions.h"
#include "library/FileChange.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "look/Prompt.h"
#include "look/UiText.h"
#include "look/WindowFront.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace klv {

TPatchWin* TMainWin::createPatchWindow(Project project) {
    auto* w = new TPatchWin(this, std::move(project));
    // Below the Control Panel, each further window 20 pixels right and down.
    const int step = 20 * static_cast<int>(PatchWindows.size());
    placeBelow(w, QPoint(step, step), QSize(310, 207));
    ActivePatchWindow = w;
    AddPatchWindow(w);
    w->show();
    return w;
}

TPatchWin* TMainWin::FileNewExecute() {
    Project p = newProject();
    ++UntitledCount;
    p.Title = "NoName" + std::to_string(UntitledCount);
    TPatchWin* w = createPatchWindow(std::move(p));
    ShowPatch(0);
    MarkSaved();
    return w;
}

void TMainWin::FileOpenExecute() {
    const QString path = askOpenPath(this);
    if (!path.isEmpty()) openProject(path);
}

TPatchWin* TMainWin::windowOfFile(const QString& path) const {
    for (TPatchWin* w : PatchWindows)
        if (sameFile(w->project().FilePath, ss(path))) return w;
    return nullptr;
}

bool TMainWin::openProject(const QString& path, bool overList) {
    // Two windows of one file would each save over what the other saved.
    if (TPatchWin* open = windowOfFile(path)) {
        closeLearnTable(); // modal: it would keep the window behind it
        bringToFront(open);
        if (open != ActivePatchWindow) PatchWindowActivated(open);
        return true;
    }
    Project p = newProject();
    p.FilePath = ss(path);
    p.Title = p.FilePath;
    // A short file fills what it has; the rest stays as in a new project.
    FileContents got = readProjectBytes(p.FilePath);
    if (got.ok()) deserializeProject(got.bytes, p);
    TPatchWin* w = createPatchWindow(std::move(p));
    w->diskCopy = std::move(got);
    w->refreshAll();
    // Also when nothing could be read: the new project's first slot, not a patch of no project.
    ShowPatch(0);
    if (!w->diskCopy.ok()) {
        setWindowTitle(qs(mainCaptionFor(ss(path))));
        const ReadStatus why = w->diskCopy.status;
        if (overList) reportOpenFailure(path, why, w);
        else whenOnScreen([this, path, why] { reportOpenFailure(path, why, this); });
        return false;
    }
    MarkSaved();
    return true;
}

void TMainWin::openHandedProject(const QString& path) {
    closeLearnTable(); // modal: it would keep the new window behind it
    bringToFront(this);
    openProject(path);
}

QString TMainWin::cannotOpenText(const QString& path, ReadStatus why) const {
    QString text = JapaneseUI ? path + QStringLiteral("は開けませんでした。") : path + QStringLiteral("can't be opened.");
    if (why == ReadStatus::Folder)
        text += JapaneseUI ? QStringLiteral("\nフォルダーです。ファイルではありません。")
                           : QStringLiteral("\nIt is a folder, not a file.");
    else if (why == ReadStatus::NotRegular)
        text += JapaneseUI ? QStringLiteral("\nパイプ、デバイスまたはソケットです。ファイルではありません。")
                           : QStringLiteral("\nIt is a pipe, a device or a socket, not a file.");
    return text;
}

void TMainWin::reportOpenFailure(const QString& path, ReadStatus why, QWidget* over) {
    ask(over, PromptIcon::Critical, QString::fromUtf8(kAppTitle), cannotOpenText(path, why), PromptButtons::Ok);
}

void TMainWin::FileSaveExecute() {
    if (!ActivePatchWindow) return;
    if (ActivePatchWindow->project().FilePath.empty()) FileSaveAsExecute();
    else if (mayReplaceFile(ActivePatchWindow)) writeProject(ActivePatchWindow);
}

bool TMainWin::mayReplaceFile(TPatchWin* w) {
    const std::string& file = w->project().FilePath;
    if (!changedSince(w->diskCopy, readProjectBytes(file))) return true;
    const QString path = qs(file);
    const QString text =
        JapaneseUI ? path + QStringLiteral("\nは、このプログラムで開いた後（または前回保存した後）にディスク上で"
                                           "変更されています。\nこのプロジェクトで上書きしますか？")
                   : path + QStringLiteral("\nhas changed on disk since this program opened or last saved it.\n"
                                           "Overwrite it with this project?");
    return ask(w, PromptIcon::Warning, QString::fromUtf8(kAppTitle), text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void TMainWin::FileSaveAsExecute() {
    if (ActivePatchWindow) saveProjectAs(ActivePatchWindow);
}

bool TMainWin::saveProjectAs(TPatchWin* w) {
    if (!w) return false;
    const QString path = askSavePath(w, qs(w->project().FilePath));
    if (path.isEmpty()) return false;
    w->project().FilePath = ss(path);
    return writeProject(w);
}

bool TMainWin::writeProject(TPatchWin* w) {
    Project& p = w->project();
    p.Title = p.FilePath;
    const FileResult r = writeProjectFile(p.FilePath, p, TextCodePage);
    // The old file stays whole when the new one cannot be written; the
    // project then stays marked changed.
    p.Changed = r != FileResult::Ok;
    if (!p.Changed) {
        w->history().markSaved(p, slotOf(w)); // undoing back to here is unchanged
        // What the file holds now, for the next Save to compare with.
        w->diskCopy = FileContents{ReadStatus::Ok, serializeProject(p, TextCodePage), kProjectFileSize, 0};
    }
    const Captions c = p.Changed ? changedCaptions(p.Title) : savedCaptions(p.Title);
    w->setWindowTitle(qs(c.project));
    if (w == ActivePatchWindow) setWindowTitle(qs(c.main));
    RebuildWindowMenu();
    if (r == FileResult::Ok) return true;
    const QString path = qs(p.FilePath);
    const QString text = JapaneseUI ? path + QStringLiteral("\nに書き込めませんでした。プロジェクトは保存されていません。")
                                    : path + QStringLiteral("\ncan't be written. The project has not been saved.");
    ask(w, PromptIcon::Critical, QString::fromUtf8(kAppTitle), text, PromptButtons::Ok);
    return false;
}

// ---------------------------------------------------------------- dropped files

void TMainWin::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TMainWin::dropEvent(QDropEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    e->acceptProposedAction();
    openDroppedFiles(urls);
}

void TMainWin::openDroppedFiles(const QList<QUrl>& urls) {
    // Paths are taken whole, in the order given; only project files open.
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().toUpper() == QStringLiteral("VLP")) openProject(path);
    }
}

// ---------------------------------------------------------------- copy and paste

void TMainWin::CopyMenuClick() {
    if (QApplication::activeWindow() == MemoWin) {
        MemoWin->Memo->copy();
        return;
    }
    if (!ActivePatchWindow) return;
    if (ActivePatchWindow->isEditingName()) {
        ActivePatchWindow->nameEditor()->copy();
        return;
    }
    const int row = ActivePatchWindow->currentRow();
    if (row < 1) return;
    const PatchEntry& e = ActivePatchWindow->project().Entries[static_cast<std::size_t>(row - 1)];
    Copy.Data = e.Data;
    Copy.Name = e.Name;
    Copy.Memo = e.Memo;
    Copy.Filled = true;
}

void TMainWin::PasteMenuClick() {
    if (QApplication::activeWindow() == MemoWin) {
        MemoWin->Memo->paste(); // taken back when the window is left
        return;
    }
    if (!ActivePatchWindow) return;
    if (ActivePatchWindow->isEditingName()) {
        // Into the editor: the record takes the name when it is confirmed. An
        // empty clipboard would paste nothing over the selection, deleting it.
        if (MenuKeysFirst::clipboardHoldsText()) ActivePatchWindow->nameEditor()->paste();
        return;
    }
    const int row = ActivePatchWindow->currentRow();
    // Nothing copied yet: nothing to paste, rather than an empty patch over a real one.
    if (row < 1 || !Copy.Filled) return;
    // What was typed for the patch goes to it first, not over the pasted one.
    leaveCompare();
    takeTypedEdits();
    PatchEntry& e = ActivePatchWindow->project().Entries[static_cast<std::size_t>(row - 1)];
    e.Data = Copy.Data;
    e.Name = Copy.Name;
    e.Memo = Copy.Memo;
    ActivePatchWindow->refreshRow(row - 1);
    patchesReplaced(ActivePatchWindow, row - 1, row - 1); // a step of its own; the patch as selected now
    ShowPatch(row - 1);
    MarkChanged();
}

} // namespace klv
