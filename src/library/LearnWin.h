// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-change learn table: for each of the 128 program changes, the
// patch the device recalls. Typing a patch number changes the project's table
// at once.

#include "library/Records.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QTableWidget;
class QLineEdit;

namespace klv {

class TLearnWin : public QDialog {
    Q_OBJECT
public:
    // `table` is the project's; `names` the 100 names as the patch list shows them.
    TLearnWin(PcTable& table, QStringList names, QWidget* parent = nullptr);

    QTableWidget* LearnGrid;
    // Called after each change of the table.
    std::function<void()> OnChanged;
    // Called when the editor leaves a row and when the window closes: what was
    // typed in the row is one edit.
    std::function<void()> OnRowDone;

    // Shows the table and the names afresh (after an undo).
    void reload(QStringList names);

    // The editor of column 1 on the current row.
    QLineEdit* editor() const;

    void LearnGridSetEditText(int row, const QString& text);

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormResize();
    void fill();
    void openEditor(int row);
    PcTable& table_;
    QStringList names_;
    int editedRow_ = -1;
};

} // namespace klv
