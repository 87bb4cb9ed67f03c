// The main window's project commands: New, Open, Save, Save As, files
// dropped on the window, and Copy and Paste of whole patches.

#include "app/MainWin.h"

#include "controls/MenuKeys.h"
#include "library/Captions.h"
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

bool TMainWin::openProject(const QString& path, bool reportFailure) {
    Project p = newProject();
    p.FilePath = ss(path);
    p.Title = p.FilePath;
    // A short file fills what it has; the rest stays as in a new project.
    const FileResult r = readProjectFile(p.FilePath, p);
    TPatchWin* w = createPatchWindow(std::move(p));
    if (r != FileResult::Ok) {
        setWindowTitle(qs(mainCaptionFor(ss(path))));
        if (reportFailure) reportOpenFailure(path, w);
        return false;
    }
    w->refreshAll();
    ShowPatch(0);
    MarkSaved();
    return true;
}

void TMainWin::openHandedProject(const QString& path) {
    closeLearnTable(); // modal: it would keep the new window behind it
    bringToFront(this);
    openProject(path);
}

void TMainWin::reportOpenFailure(const QString& path, QWidget* over) {
    const QString text = JapaneseUI ? path + QStringLiteral("は開けませんでした。") : path + QStringLiteral("can't be opened.");
    ask(over, PromptIcon::Critical, QString::fromUtf8(kAppTitle), text, PromptButtons::Ok);
}

void TMainWin::FileSaveExecute() {
    if (!ActivePatchWindow) return;
    if (ActivePatchWindow->project().FilePath.empty()) FileSaveAsExecute();
    else writeProject(ActivePatchWindow);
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
    if (!p.Changed) w->history().markSaved(p, slotOf(w)); // undoing back to here is unchanged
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
