// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NewStringGrid.h"

#include "controls/FocusFrame.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace klv {

// Tells the grid which editor is open.
class GridEditorDelegate final : public QStyledItemDelegate {
public:
    explicit GridEditorDelegate(TNewStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        // An editor that is not a line edit leaves this null, and the grid then reports no editor
        // mode.
        grid_->editor_ = qobject_cast<QLineEdit*>(w);
        // Sent while the editor is still being created: the view loads the cell's text and enters
        // its editing state afterwards, so a directly connected slot should use the argument, not
        // InplaceEditor().
        if (grid_->editor_) Q_EMIT grid_->editorOpened(grid_->editor_);
        return w;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // The model is written first, so the cell already holds the text when the signal arrives.
        // Escape closes the editor without coming through here.
        QStyledItemDelegate::setModelData(editor, model, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            Q_EMIT grid_->editConfirmed(index.row(), index.column(), line->text());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Cleared by hand because the base class deletes the editor later, not at once; the
        // comparison spares a different editor that has been opened since.
        if (grid_->editor_ == editor) grid_->editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    TNewStringGrid* grid_;
};

TNewStringGrid::TNewStringGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    setItemDelegate(new GridEditorDelegate(this));
}

void TNewStringGrid::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    // The current row carries the focus mark while the list has the focus.
    if (!hasFocus() || currentRow() < 0 || columnCount() == 0) return;
    const QRect first = visualRect(model()->index(currentRow(), 0));
    // The first and last cells together span the row, in the viewport's coordinates, which is why
    // the painter opens on the viewport.
    const QRect last = visualRect(model()->index(currentRow(), columnCount() - 1));
    QPainter p(viewport());
    drawFocusFrame(p, first.united(last));
}

void TNewStringGrid::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // The cells are painted on the viewport, so updating the grid widget itself would not redraw
    // the focus mark.
    viewport()->update();
}

void TNewStringGrid::focusOutEvent(QFocusEvent* e) {
    QTableWidget::focusOutEvent(e);
    viewport()->update();
}

void TNewStringGrid::SetEditorMode(bool on) {
    if (on == EditorMode()) return;
    if (on) {
        edit(currentIndex());
    } else if (QLineEdit* e = editor_) {
        // Committing runs the delegate's setModelData and so sends editConfirmed; it has to
        // precede the close, which saves nothing by itself.
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

} // namespace klv
