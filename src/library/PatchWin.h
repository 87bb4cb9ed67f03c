// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of one open project: it owns the project and lists its 100
// slots (number, name, type). Selecting a row makes it the current patch;
// names are edited in place; rows are dragged to move them, or onto another
// project's list to copy them there.

#include "library/FileRead.h"
#include "library/Records.h"
#include "library/UndoHistory.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace klv {

class LibraryHost;
class TNewStringGrid;

class TPatchWin : public QWidget {
    Q_OBJECT
public:
    TPatchWin(LibraryHost* host, Project project);
    ~TPatchWin() override;

    Project& project() { return project_; }
    const Project& project() const { return project_; }
    // The project's own undo history.
    UndoHistory& history() { return history_; }
    // What the project's file held when this window last read or wrote it:
    // Save asks before it replaces a file that someone changed since.
    FileContents diskCopy;

    // The list row of the current slot: 1..100, 0 for none.
    int currentRow() const;
    // Makes list row `row` (1..100) current, as a click on it does.
    void selectRow(int row);

    // Shows the slot's number, name and type in its row.
    void refreshRow(int slot);
    void refreshAll();

    // Whether a name is being edited in place, and the editor doing it.
    bool isEditingName() const;
    QLineEdit* nameEditor() const;
    void endNameEditing();

    // The list row under a point of the screen: 0 on the header, -1 on no row.
    int rowAtGlobal(const QPoint& global) const;

    TNewStringGrid* PatchGrid;
    QMenu* PopupMenu;

    // Drag state: the row a drag began on, and the row its preview shows the
    // dragged entry at (0: no drag).
    int originRow() const { return originRow_; }
    int targetRow() const { return targetRow_; }

    // Marks this project changed: both captions when it is the active one.
    void markChanged();

    // Asks, as closing does, whether to save the project's changes: true when
    // it may go (unchanged, saved, or its changes let go), false on Cancel or
    // a save that did not happen. Changes let go are not asked about again
    // while the project stays as it was then.
    bool FormCloseQuery();

    // A drop of another list's drag on list row `row`.
    void dropFrom(TPatchWin* source, int row);
    void endDrag() { targetRow_ = 0; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormActivate();
    void FormResize();
    void makeCurrent(int row);
    void PatchGridSelectCell(int row, int column);
    // A name confirmed in the editor of the row of `slot`.
    void PatchGridSetEditText(int slot, const QString& text);
    bool isActiveForm() const;
    void applyLanguage(bool japanese);

    // dragging
    bool gridMouse(QEvent* e);
    void startDrag();
    void dragTo(const QPoint& global);
    void dragOverOwn(int row);
    void drop(const QPoint& global);
    void showPreview(int target);
    void resetPreview();

    LibraryHost* host_;
    Project project_;
    UndoHistory history_;
    bool armed_ = false;
    bool dragging_ = false;
    bool overHeader_ = false;
    bool leftWindow_ = false;
    QPoint pressAt_;
    int originRow_ = 0;
    int targetRow_ = 0;
    QElapsedTimer lastScroll_;
    QStringList nameSnapshot_;
    QTimer* headerScroll_;
    bool reopenEditor_ = false;
    std::optional<Project> letGo_; // the project as it was when its changes were let go
};

} // namespace klv
