// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import SysEx (also a SysEx file dropped on a patch list) and
// File > Export SysEx > Whole Project.

#include "app/MainWin.h"

#include "library/AtomicFile.h"
#include "library/Captions.h"
#include "library/PatchWin.h"
#include "library/SysExImport.h"
#include "look/Prompt.h"
#include "look/UiText.h"

namespace klv {

void TMainWin::ImportSysExMenuClick() {
    if (Busy) return;
    const QString path = askImportSysExPath(this);
    if (!path.isEmpty()) importSysExFile(ActivePatchWindow, path);
}

void TMainWin::importSysExFile(TPatchWin* w, const QString& path) {
    // A transfer fills the active project meanwhile: nothing may change under it.
    if (Busy) return;
    QWidget* over = w ? static_cast<QWidget*>(w) : this;
    const QString caption = JapaneseUI ? QStringLiteral("SysExを読み込む") : QStringLiteral("Import SysEx");
    SysExImport in;
    const SysExFileResult r = readSysExFile(ss(path), in);
    if (r != SysExFileResult::Ok) {
        const ReadStatus why = r == SysExFileResult::Folder       ? ReadStatus::Folder
                               : r == SysExFileResult::NotRegular ? ReadStatus::NotRegular
                                                                  : ReadStatus::Unreadable;
        const QString text = r == SysExFileResult::TooLarge
                                 ? path + (JapaneseUI ? QStringLiteral("\nはSysExファイルとしては大きすぎます。")
                                                      : QStringLiteral("\nis too large for a SysEx file."))
                                 : cannotOpenText(path, why);
        ask(over, PromptIcon::Critical, caption, text, PromptButtons::Ok);
        return;
    }
    auto report = [&](int placed, int unplaced) {
        QStringList lines;
        for (const std::string& l : importReport(in, placed, unplaced, JapaneseUI)) lines << qs(l);
        const bool nothing = placed == 0 && !in.hasTable;
        ask(over, nothing ? PromptIcon::Warning : PromptIcon::Information, caption, lines.join(QLatin1Char('\n')),
            PromptButtons::Ok);
    };

    if (in.singlePatch() && w && w->currentRow() >= 1) {
        // One patch: it replaces the one the user is on; name and memo stay.
        if (w != ActivePatchWindow) PatchWindowActivated(w);
        const int slot = w->currentRow() - 1;
        w->project().Entries[static_cast<std::size_t>(slot)].Data = in.dumps.front().data;
        w->refreshRow(slot);
        ShowPatch(slot);
        MarkChanged();
        report(1, 0);
        return;
    }
    PlacedImport placed = importedProject(in);
    if (placed.slots.empty() && !in.hasTable) {
        report(0, placed.unplaced); // nothing usable: nothing changes
        return;
    }
    // Several patches (or a table): a new project, unsaved, each patch at its number.
    Project p = std::move(placed.project);
    ++UntitledCount;
    p.Title = "NoName" + std::to_string(UntitledCount);
    p.Changed = true;
    TPatchWin* nw = createPatchWindow(std::move(p));
    nw->refreshAll();
    const int first = placed.slots.empty() ? 0 : placed.slots.front();
    nw->selectRow(first + 1);
    ShowPatch(first);
    MarkChanged();
    over = nw;
    report(static_cast<int>(placed.slots.size()), placed.unplaced);
}

void TMainWin::ProjectSysExMenuClick() {
    if (!ActivePatchWindow) return;
    const QString path = askProjectSysExPath(this);
    if (path.isEmpty()) return;
    if (!writeFileAtomically(ss(path), projectSysEx(DeviceChannel, ActivePatchWindow->project())))
        reportCannotCreate(path);
}

} // namespace klv
