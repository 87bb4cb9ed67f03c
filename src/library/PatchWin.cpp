#include "library/PatchWin.h"

#include "app/MainWin.h"
#include "app/Prompt.h"
#include "app/Theme.h"
#include "app/UiText.h"
#include "controls/NewStringGrid.h"
#include "effects/EffectTypeTable.h"
#include "library/Captions.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace klv {

TPatchWin::TPatchWin(TMainWin* main, Project project)
    : QWidget(nullptr, Qt::Window), PatchGrid(new TNewStringGrid(static_cast<int>(kSlotCount), 3, this)),
      main_(main), project_(std::move(project)) {
    setObjectName(QStringLiteral("PatchWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(project_.Title));
    setFont(theme::uiFont(13));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PatchGrid);
    PatchGrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Type")});
    PatchGrid->verticalHeader()->hide();
    PatchGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PatchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PatchGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PatchGrid->setColumnWidth(0, 30);
    PatchGrid->setColumnWidth(1, 154);
    PatchGrid->setColumnWidth(2, 95);
    PatchGrid->verticalHeader()->setDefaultSectionSize(16);
    PatchGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int slot = 0; slot < static_cast<int>(kSlotCount); ++slot) refreshRow(slot);
    PatchGrid->selectRow(0);
    resize(310 + PatchGrid->verticalScrollBar()->sizeHint().width() - 20, 207);
}

TPatchWin::~TPatchWin() = default;

void TPatchWin::refreshRow(int slot) {
    const PatchEntry& e = project_.Entries.at(static_cast<std::size_t>(slot));
    const QString cells[3] = {qs(slotLabel(slot)), displayText(e.Name, main_->JapaneseUI),
                              qs(typeName(e.Data.bank(), e.Data.type()))};
    for (int c = 0; c < 3; ++c) {
        if (auto* item = PatchGrid->item(slot, c)) item->setText(cells[c]);
        else PatchGrid->setItem(slot, c, new QTableWidgetItem(cells[c]));
    }
}

bool TPatchWin::FormCloseQuery() {
    if (!project_.Changed) return true;
    const QString path = qs(project_.FilePath);
    const QString text = main_->JapaneseUI
                             ? QStringLiteral("プロジェクト") + path + QStringLiteral("は保存されていません。\n保存しますか？")
                             : QStringLiteral("This Project ") + path + QStringLiteral(" has not been saved.\nSave this?");
    switch (ask(this, PromptIcon::Question, QString::fromUtf8(kAppTitle), text, PromptButtons::YesNoCancel)) {
    case PromptAnswer::No: return true;
    case PromptAnswer::Yes: return main_->saveProjectAs(this); // a cancelled dialog keeps the window
    default: return false;
    }
}

void TPatchWin::FormClose() { main_->PatchWindowClosed(this); }

void TPatchWin::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    FormClose();
}

void TPatchWin::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) main_->PatchWindowActivated(this);
    QWidget::changeEvent(e);
}

} // namespace klv
