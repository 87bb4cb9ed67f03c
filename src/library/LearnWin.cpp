// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LearnWin.h"

#include "controls/MenuKeys.h"
#include "library/Exports.h"
#include "look/Theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace klv {

namespace {

constexpr int kWidths[3] = {40, 40, 229};

} // namespace

TLearnWin::TLearnWin(PcTable& table, QStringList names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      LearnGrid(new QTableWidget(static_cast<int>(kPcTableSize), 3, this)), table_(table), names_(std::move(names)) {
    setObjectName(QStringLiteral("LearnWin"));
    setWindowTitle(QStringLiteral("LearnWin"));
    resize(342, 452);
    setFont(theme::uiFont(12));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LearnGrid);
    LearnGrid->setHorizontalHeaderLabels({QStringLiteral("PC"), QStringLiteral("Patch"), QStringLiteral("Patch Name")});
    LearnGrid->verticalHeader()->hide();
    LearnGrid->verticalHeader()->setDefaultSectionSize(16);
    for (int c = 0; c < 3; ++c) LearnGrid->setColumnWidth(c, kWidths[c]);
    LearnGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int k = 0; k < static_cast<int>(kPcTableSize); ++k) {
        auto* pc = new QTableWidgetItem(QString::number(k));
        pc->setFlags(Qt::ItemIsEnabled);
        auto* patchName = new QTableWidgetItem();
        patchName->setFlags(Qt::ItemIsEnabled);
        LearnGrid->setItem(k, 0, pc);
        LearnGrid->setItem(k, 1, new QTableWidgetItem());
        LearnGrid->setItem(k, 2, patchName);
    }
    fill();
    // The editor stays on column 1 of whichever row is chosen.
    connect(LearnGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row < 0) return;
        if (column != 1) {
            LearnGrid->setCurrentCell(row, 1);
            return;
        }
        openEditor(row);
    });
    LearnGrid->viewport()->installEventFilter(this);
    LearnGrid->setCurrentCell(0, 1);
}

void TLearnWin::fill() {
    for (int k = 0; k < static_cast<int>(kPcTableSize); ++k) {
        const int entry = table_[static_cast<std::size_t>(k)];
        // An entry past the 100 patches (from a file or the device) is shown, kept, and has no name.
        LearnGrid->item(k, 1)->setText(QString::number(entry + 1));
        LearnGrid->item(k, 2)->setText(entry < names_.size() ? names_[entry] : QString());
    }
}

void TLearnWin::reload(QStringList names) {
    names_ = std::move(names);
    fill();
    if (QLineEdit* e = editor()) e->setText(LearnGrid->item(editedRow_, 1)->text());
}

void TLearnWin::openEditor(int row) {
    if (row == editedRow_ && editor()) return;
    if (editedRow_ >= 0) {
        LearnGrid->closePersistentEditor(LearnGrid->item(editedRow_, 1));
        if (OnRowDone) OnRowDone();
    }
    editedRow_ = row;
    LearnGrid->openPersistentEditor(LearnGrid->item(row, 1));
    if (QLineEdit* e = editor()) {
        // Undo and Redo work on the project's history, this table's rows included.
        MenuKeysFirst::install(e, MenuKeysFirst::TextKeys::ClipboardKept);
        // Escape closes the window, as its close box does (before the grid's editor takes the key).
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            LearnGrid->item(row, 1)->setText(text); // column 1 keeps what was typed
            LearnGridSetEditText(row, text);
        });
        e->setFocus();
    }
}

QLineEdit* TLearnWin::editor() const {
    if (editedRow_ < 0) return nullptr;
    return qobject_cast<QLineEdit*>(LearnGrid->indexWidget(LearnGrid->model()->index(editedRow_, 1)));
}

void TLearnWin::LearnGridSetEditText(int row, const QString& text) {
    if (row < 0 || row >= static_cast<int>(kPcTableSize)) return;
    const int slot = learnSlot(text.toStdString());
    std::uint8_t& entry = table_[static_cast<std::size_t>(row)];
    LearnGrid->item(row, 2)->setText(names_.value(slot));
    // Only a table that now holds another patch is changed (not one looked at, or given the same number).
    if (entry == slot) return;
    entry = static_cast<std::uint8_t>(slot);
    if (OnChanged) OnChanged();
}

void TLearnWin::done(int r) {
    // Closing applies the current row once more, also when it was not confirmed.
    if (editedRow_ >= 0) {
        const QLineEdit* e = editor();
        LearnGridSetEditText(editedRow_, e ? e->text() : LearnGrid->item(editedRow_, 1)->text());
        if (OnRowDone) OnRowDone();
    }
    QDialog::done(r);
}

void TLearnWin::FormResize() {
    // The name column takes the rest of the grid's client width.
    LearnGrid->setColumnWidth(2, qMax(40, LearnGrid->viewport()->width() - kWidths[0] - kWidths[1] - 2));
}

bool TLearnWin::eventFilter(QObject* watched, QEvent* e) {
    // The grid's client area has its final width only after the layout ran.
    if (watched == LearnGrid->viewport() && e->type() == QEvent::Resize) FormResize();
    if (watched == editor() && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace klv
