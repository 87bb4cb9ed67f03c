// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A string grid whose owner can switch its editor mode and reach the in-place
// editor while a cell is being edited, and hears when an edit is confirmed:
// Escape leaves the cell as it was, and tells nothing.

#include <QPointer>
#include <QTableWidget>

#include <QLineEdit>

namespace klv {

class TNewStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TNewStringGrid(int rows, int columns, QWidget* parent = nullptr);

    // The in-place editor of the cell being edited, or nullptr.
    QLineEdit* InplaceEditor() const { return EditorMode() ? editor_.data() : nullptr; }

    bool EditorMode() const { return editor_ != nullptr && state() == QAbstractItemView::EditingState; }
    // On: opens the editor on the current cell. Off: commits and closes it.
    void SetEditorMode(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

Q_SIGNALS:
    // The in-place editor opened on a cell.
    void editorOpened(QLineEdit* editor);
    // An edit was confirmed (Enter, another cell, a click elsewhere): the cell
    // shows `text` now.
    void editConfirmed(int row, int column, const QString& text);

private:
    friend class GridEditorDelegate;
    QPointer<QLineEdit> editor_;
};

} // namespace klv
