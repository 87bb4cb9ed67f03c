// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the library windows need of the main window: the interface language,
// the active project and current patch, the commands of the patch list's
// pop-up menu, and the reports of a list's activation, rename and close.

#include "library/CodePage.h"

#include <QString>

namespace klv {

class TPatchWin;

class LibraryHost {
public:
    virtual ~LibraryHost() = default;
    virtual bool japaneseUI() const = 0;
    // Names and memos are bytes of this code page.
    virtual CodePage textCodePage() const = 0;
    // A search or a transfer is under way: a project must not close meanwhile.
    virtual bool isBusy() const = 0;
    virtual TPatchWin* activePatchWindow() const = 0;

    // Makes slot `index` of the active project the current patch.
    virtual void ShowPatch(int index) = 0;
    // Marks the active project changed (both captions).
    virtual void MarkChanged() = 0;
    // A move or a drop replaced entries of `w`'s project as a whole, taking
    // the patch of slot `from` to slot `to`: one undo step ends here.
    virtual void patchesReplaced(TPatchWin* w, int from, int to) = 0;
    // Slot `slot` of `w`'s project was renamed to `name`.
    virtual void patchRenamed(TPatchWin* w, int slot, const QString& name) = 0;
    virtual void PatchWindowActivated(TPatchWin* w) = 0;
    virtual void PatchWindowClosed(TPatchWin* w) = 0;
    // Save As for `w`; false when the user cancelled or the file could not be written.
    virtual bool saveProjectAs(TPatchWin* w) = 0;
    // A SysEx file dropped on `w`'s list: its patches are imported there.
    virtual void importSysExFile(TPatchWin* w, const QString& path) = 0;

    // A hint for the main window's status bar.
    virtual void showHint(const QString& hint) = 0;

    // The patch list's pop-up menu.
    virtual void CopyMenuClick() = 0;
    virtual void PasteMenuClick() = 0;
    virtual void AddFavorMenuClick() = 0;
    virtual void SysExBankMenuClick() = 0;
};

} // namespace klv
