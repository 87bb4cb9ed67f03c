// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchWin.h"

#include "controls/MenuKeys.h"
#include "controls/NewStringGrid.h"
#include "effects/EffectTypeTable.h"
#include "library/Captions.h"
#include "library/FieldText.h"
#include "library/LibraryHost.h"
#include "library/PatchMoves.h"
#include "library/SysExImport.h"
#include "library/TextFields.h"
#include "look/Hints.h"
#include "look/Prompt.h"
#include "look/Theme.h"
#include "look/UiText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace klv {

namespace {

// Shows the project's entries in a grid and turns clicks, keys and drags into changes of them.
// project_ is the record and the cells are a view of it: a drag preview rewrites cells alone, and
// refreshAll brings the real rows back. Mouse events go from eventFilter to gridMouse, then
// through startDrag and dragTo to drop, which moves the entry or hands over to another window's
// dropFrom. Changes go into project_ before the cells and the host hear of them. List rows count
// from 1, with 0 for none, while slots and grid rows count from 0.
constexpr int kDragThreshold = 5;
// Interval of the header timer and also the least time between two scroll steps in dragOverOwn.
constexpr int kScrollStepMs = 30;
// The name's 154 is a starting width; FormResize works it out again from the viewport.
constexpr int kColumnWidths[3] = {30, 154, 95};

} // namespace

TPatchWin::TPatchWin(LibraryHost* host, Project project)
    : QWidget(nullptr, Qt::Window), PatchGrid(new TNewStringGrid(static_cast<int>(kSlotCount), 3, this)),
      PopupMenu(new QMenu(this)), host_(host), project_(std::move(project)), headerScroll_(new QTimer(this)) {
    setObjectName(QStringLiteral("PatchWin"));
    // An accepted close deletes the window and with it the project it owns, so references from
    // project() end there.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true); // SysEx files to import
    setWindowTitle(qs(project_.Title));
    history_.reset(project_, 0);
    setFont(theme::uiFont(13));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PatchGrid);

    PatchGrid->setObjectName(QStringLiteral("PatchGrid"));
    PatchGrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Type")});
    PatchGrid->verticalHeader()->hide();
    PatchGrid->verticalHeader()->setDefaultSectionSize(16);
    PatchGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PatchGrid->horizontalHeader()->setSectionsClickable(false);
    PatchGrid->setEditTriggers(QAbstractItemView::NoEditTriggers); // names open with Enter
    PatchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PatchGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < 3; ++c) PatchGrid->setColumnWidth(c, kColumnWidths[c]);
    // The cells must exist before a press, a preview or selectRow, which use item() without
    // testing for null.
    refreshAll();
    resize(310, 207);

    connect(PatchGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { PatchGridSelectCell(row + 1, column); });
    connect(PatchGrid, &TNewStringGrid::editorOpened, this, [this](QLineEdit* editor) {
        MenuKeysFirst::install(editor);
        auto* validator = new CodePageValidator(host_->textCodePage(), fieldRoom(TextField::Name), editor);
        validator->OnLeftOut = [this](const TextFit& fit) {
            host_->showHint(
                qs(leftOutMessage(fit, TextField::Name, host_->textCodePage(), host_->japaneseUI())));
        };
        editor->setValidator(validator);
    });
    // The record takes the name when it is confirmed; Escape leaves it as it was.
    connect(PatchGrid, &TNewStringGrid::editConfirmed, this,
            [this](int row, int column, const QString& text) {
                if (column == 1) PatchGridSetEditText(row, text);
            });
    // Keys arrive at the grid, mouse and resize events at its viewport, so both are watched.
    PatchGrid->installEventFilter(this);
    PatchGrid->viewport()->installEventFilter(this);

    headerScroll_->setInterval(kScrollStepMs);
    connect(headerScroll_, &QTimer::timeout, this, [this] {
        // A pointer resting on the header sends no moves, so the timer repeats the step for it.
        if (dragging_ && overHeader_) dragOverOwn(0);
    });

    // The pop-up menu. Its shortcuts are those of the main menu's same
    // commands, which work in every window: they are shown here, not taken twice.
    auto add = [this](const char* name, const char* caption, const char* shortcut, auto handler) {
        QAction* a = PopupMenu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    add("CopyMenu", "&Copy", "Ctrl+C", [this] { host_->CopyMenuClick(); });
    add("PasteMenu", "&Paste", "Ctrl+V", [this] { host_->PasteMenuClick(); });
    PopupMenu->addSeparator();
    add("AddFavorMenu", "&Add to MyFavorate", "Ctrl+A", [this] { host_->AddFavorMenuClick(); });
    add("SysExBankMenu", "SysEx &Bank", "Ctrl+B", [this] { host_->SysExBankMenuClick(); });
    // This window has no status bar: the items' hints go to the main window's.
    PopupMenu->installEventFilter(this);
    PatchGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PatchGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu->popup(PatchGrid->viewport()->mapToGlobal(pos)); });
    applyLanguage(host_->japaneseUI());

    PatchGrid->setCurrentCell(0, 1);
}

TPatchWin::~TPatchWin() = default;

void TPatchWin::applyLanguage(bool japanese) {
    if (!japanese) return;
    struct Text {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Text texts[] = {
        {"CopyMenu", "コピー(&C)", "コピー|現在のパッチをコピーバッファにコピーします"},
        {"PasteMenu", "貼り付け(&P)", "貼り付け|パッチをコピーバッファから現在のパッチに貼り付けます"},
        {"AddFavorMenu", "お気に入りに追加(&A)", "お気に入りに追加|現在のパッチをお気に入りに追加します"},
        {"SysExBankMenu", nullptr, "SysEx Bank|現在のパッチをSysEx Bankファイルとして出力します"},
    };
    for (const Text& t : texts) {
        QAction* a = PopupMenu->findChild<QAction*>(QString::fromLatin1(t.name));
        if (!a) continue;
        // A null caption, as for SysExBankMenu, keeps the text the item has; its hint is still
        // set.
        if (t.caption) a->setText(QString::fromUtf8(t.caption));
        a->setStatusTip(qs(longHint(t.hint)));
    }
}

// ---------------------------------------------------------------- rows

int TPatchWin::currentRow() const { return PatchGrid->currentRow() + 1; }

namespace {

// The SysEx files among dropped URLs.
QStringList sysExPaths(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && isSysExFileName(ss(url.toLocalFile()))) paths << url.toLocalFile();
    return paths;
}

} // namespace

void TPatchWin::dragEnterEvent(QDragEnterEvent* e) {
    if (!sysExPaths(e->mimeData()).isEmpty() && !host_->isBusy()) e->acceptProposedAction();
}

void TPatchWin::dropEvent(QDropEvent* e) {
    const QStringList paths = sysExPaths(e->mimeData());
    if (paths.isEmpty()) return;
    e->acceptProposedAction();
    for (const QString& path : paths) host_->importSysExFile(this, path);
}

void TPatchWin::selectRow(int row) {
    if (row < 1 || row > static_cast<int>(kSlotCount)) return;
    // If this changes the current cell, the grid's signal runs PatchGridSelectCell, which shows
    // the patch when the window is active.
    PatchGrid->setCurrentCell(row - 1, 1);
    PatchGrid->scrollToItem(PatchGrid->item(row - 1, 1));
}

void TPatchWin::refreshRow(int slot) {
    const PatchEntry& e = project_.Entries.at(static_cast<std::size_t>(slot));
    const QString cells[3] = {qs(slotLabel(slot)), displayText(e.Name, host_->textCodePage()),
                              qs(typeName(e.Data.bank(), e.Data.type()))};
    for (int c = 0; c < 3; ++c) {
        if (auto* item = PatchGrid->item(slot, c)) item->setText(cells[c]);
        else PatchGrid->setItem(slot, c, new QTableWidgetItem(cells[c]));
    }
}

void TPatchWin::refreshAll() {
    for (int slot = 0; slot < static_cast<int>(kSlotCount); ++slot) refreshRow(slot);
}

// No window is active while another application is in front; then the host's choice decides. With
// another window of this program in front the answer is false.
bool TPatchWin::isActiveForm() const {
    const QWidget* active = QApplication::activeWindow();
    return active == this || (active == nullptr && host_->activePatchWindow() == this);
}

void TPatchWin::PatchGridSelectCell(int row, int column) {
    if (row < 1) return;
    if (column != 1) {
        // Only the name column takes the cell; the row is selected all the same.
        PatchGrid->setCurrentCell(row - 1, 1);
        // setCurrentCell has already called this method again through the signal, with column 1,
        // so going on would show the patch twice.
        return;
    }
    if (isActiveForm()) host_->ShowPatch(row - 1);
}

// The active project is left to the host. For one in the background, as the target of a drop from
// another list can be, the flag and the title are set here.
void TPatchWin::markChanged() {
    if (host_->activePatchWindow() == this) {
        host_->MarkChanged();
        return;
    }
    project_.Changed = true;
    setWindowTitle(qs(changedCaptions(ss(windowTitle())).project));
}

// ---------------------------------------------------------------- renaming

bool TPatchWin::isEditingName() const { return PatchGrid->EditorMode(); }

QLineEdit* TPatchWin::nameEditor() const { return PatchGrid->InplaceEditor(); }

void TPatchWin::endNameEditing() { PatchGrid->SetEditorMode(false); }

void TPatchWin::PatchGridSetEditText(int slot, const QString& text) {
    if (slot < 0 || slot >= static_cast<int>(kSlotCount)) return;
    PatchEntry& e = project_.Entries[static_cast<std::size_t>(slot)];
    // The name as shown is no change, also where its bytes have no character.
    if (text != displayText(e.Name, host_->textCodePage())) {
        e.Name = typedBytes(text, host_->textCodePage());
        markChanged(); // a renamed patch is a change to save
    }
    // Fills the cell from the record, so it shows the name as stored, not as typed.
    refreshRow(slot);
    host_->patchRenamed(this, slot, PatchGrid->item(slot, 1)->text());
}

// ---------------------------------------------------------------- window

void TPatchWin::FormActivate() {
    if (currentRow() >= 1) host_->PatchWindowActivated(this);
}

namespace {

// What a save would write: the entries, the reserved bytes and the table.
bool sameContent(const Project& a, const Project& b) {
    return a.Entries == b.Entries && a.Reserved1 == b.Reserved1 && a.Reserved2 == b.Reserved2 &&
           a.pcTable == b.pcTable;
}

} // namespace

bool TPatchWin::FormCloseQuery() {
    // Changed stays true after No, so the copy in letGo_ is what spares a second question. An edit
    // makes the two differ and the question comes back; undoing that edit quiets it again.
    if (!project_.Changed || (letGo_ && sameContent(*letGo_, project_))) return true;
    const QString path = qs(project_.FilePath);
    const QString text = host_->japaneseUI()
                             ? QStringLiteral("プロジェクト") + path + QStringLiteral("は保存されていません。\n保存しますか？")
                             : QStringLiteral("This Project ") + path + QStringLiteral(" has not been saved.\nSave this?");
    switch (ask(this, PromptIcon::Question, QString::fromUtf8(kAppTitle), text, PromptButtons::YesNoCancel)) {
    case PromptAnswer::No:
        letGo_ = project_; // asked no more while it stays so
        return true;
    case PromptAnswer::Yes: return host_->saveProjectAs(this); // a cancelled dialog keeps the window
    default: return false;
    }
}

void TPatchWin::closeEvent(QCloseEvent* e) {
    // A transfer may be filling this project: it stays open until that ends.
    if (host_->isBusy() || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    // The window and its project still exist here: the deletion set by WA_DeleteOnClose comes
    // after this handler returns.
    host_->PatchWindowClosed(this);
}

void TPatchWin::changeEvent(QEvent* e) {
    // The event comes on losing activation too; isActiveWindow picks out the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(e);
}

void TPatchWin::FormResize() {
    // The name column takes what the number and type columns leave.
    const int client = PatchGrid->viewport()->width();
    // With a viewport of 293 the name gets 293 - 30 - 95 - 3 = 165; at 150 the result is 22 and
    // the minimum of 40 holds.
    if (client < width()) PatchGrid->setColumnWidth(1, qMax(40, client - kColumnWidths[0] - kColumnWidths[2] - 3));
}

// ---------------------------------------------------------------- keys and mouse

bool TPatchWin::eventFilter(QObject* watched, QEvent* e) {
    if (watched == PopupMenu && e->type() == QEvent::StatusTip) {
        host_->showHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    if (watched == PatchGrid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (MenuKeysFirst::openMenuByKey(PatchGrid, k)) return true;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !isEditingName() && currentRow() >= 1) {
            PatchGrid->setCurrentCell(currentRow() - 1, 1);
            PatchGrid->SetEditorMode(true);
            return true;
        }
    }
    if (watched == PatchGrid->viewport()) {
        // The grid's client area has its final size only after the window's layout ran.
        if (e->type() == QEvent::Resize) FormResize();
        // True keeps the event from the grid and false lets it go on, so a resize handled above
        // still reaches the viewport.
        return gridMouse(e);
    }
    return QWidget::eventFilter(watched, e);
}

// A left press on a row arms, a move past the threshold starts the drag, and the release drops. A
// press and release without a drag still reach the grid, so plain clicks select as usual.
bool TPatchWin::gridMouse(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        if (isEditingName()) {
            // A click keeps the name editor open: it reopens once the click is through.
            QMetaObject::invokeMethod(this, [this] {
                if (!isEditingName() && currentRow() >= 1) PatchGrid->SetEditorMode(true);
            }, Qt::QueuedConnection);
        }
        const int row = PatchGrid->rowAt(m->position().toPoint().y()) + 1;
        if (row >= 1) {
            armed_ = true;
            pressAt_ = m->globalPosition().toPoint();
            originRow_ = targetRow_ = row;
            lastScroll_.start();
            // The names are taken before a preview can rewrite the cells, since showPreview looks
            // them up by their original row.
            nameSnapshot_.clear();
            for (int r = 0; r < static_cast<int>(kSlotCount); ++r) nameSnapshot_ << PatchGrid->item(r, 1)->text();
        } else {
            targetRow_ = 0;
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (!armed_) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint g = m->globalPosition().toPoint();
        // 3 across and 2 down make 5 and start the drag; 2 and 2 do not.
        if (!dragging_ && (g - pressAt_).manhattanLength() >= kDragThreshold) startDrag();
        if (dragging_) dragTo(g);
        return true; // the grid must not drag its selection along
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        armed_ = false;
        if (!dragging_) {
            targetRow_ = 0;
            return false;
        }
        drop(m->globalPosition().toPoint());
        return true;
    }
    default: return false;
    }
}

// ---------------------------------------------------------------- dragging

int TPatchWin::rowAtGlobal(const QPoint& global) const {
    // The header lies outside the viewport, so it is tested first; otherwise it would count as no
    // row.
    const QHeaderView* header = PatchGrid->horizontalHeader();
    if (header->rect().contains(header->mapFromGlobal(global))) return 0;
    const QPoint p = PatchGrid->viewport()->mapFromGlobal(global);
    if (!PatchGrid->viewport()->rect().contains(p)) return -1;
    const int row = PatchGrid->rowAt(p.y());
    return row >= 0 ? row + 1 : -1;
}

void TPatchWin::startDrag() {
    dragging_ = true;
    leftWindow_ = false;
    PatchGrid->viewport()->setCursor(Qt::DragMoveCursor);
}

void TPatchWin::dragTo(const QPoint& global) {
    // The pressed viewport gets the moves until the button is released, also outside the window,
    // so the window under the pointer has to be looked up. The cast gives null for other kinds of
    // window.
    auto* over = qobject_cast<TPatchWin*>(QApplication::topLevelAt(global));
    if (over == this) {
        leftWindow_ = false;
        const int row = rowAtGlobal(global);
        overHeader_ = row == 0;
        // Starting a running timer would begin its interval anew, and steady movement would keep
        // it from firing.
        if (overHeader_ && !headerScroll_->isActive()) headerScroll_->start();
        if (!overHeader_) headerScroll_->stop();
        dragOverOwn(row);
        return;
    }
    headerScroll_->stop();
    overHeader_ = false;
    // The flag limits the reset to the first move after leaving, while dragTo runs for each move.
    if (!leftWindow_) {
        // Leaving the window shows every row as it is again.
        leftWindow_ = true;
        if (targetRow_ != originRow_) resetPreview();
        // Coming back over another row then counts as a new target and draws the preview again.
        targetRow_ = originRow_;
    }
    if (over) over->endNameEditing(); // another list takes the drag as it is
}

void TPatchWin::dragOverOwn(int row) {
    endNameEditing();
    // Mouse moves and timer ticks both lead here, so the elapsed time keeps them from scrolling
    // faster together. The row above becomes current, which also brings it into view.
    if (row == 0 && lastScroll_.elapsed() > kScrollStepMs) {
        if (currentRow() > 1) selectRow(currentRow() - 1);
        lastScroll_.restart();
    }
    if (row < 1) {
        if (targetRow_ != originRow_) resetPreview();
        targetRow_ = originRow_;
        return;
    }
    if (row == targetRow_) return;
    targetRow_ = row;
    // Back on the origin row, moveOrder returns the unchanged order, so this shows the rows as
    // they were.
    showPreview(row);
}

// Dragging row 2 to row 4 shows the old 3 and 4 in rows 2 and 3 and the old 2 in row 4. The
// entries have not moved yet, so types come from them and names from the snapshot. Numbers belong
// to the rows and stay.
void TPatchWin::showPreview(int target) {
    const auto order = moveOrder(originRow_ - 1, target - 1, static_cast<int>(kSlotCount));
    for (int r = 0; r < static_cast<int>(kSlotCount); ++r) {
        const int from = order[static_cast<std::size_t>(r)];
        const PatchData& d = project_.Entries[static_cast<std::size_t>(from)].Data;
        PatchGrid->item(r, 1)->setText(nameSnapshot_.value(from));
        PatchGrid->item(r, 2)->setText(qs(typeName(d.bank(), d.type())));
    }
}

void TPatchWin::resetPreview() { refreshAll(); }

void TPatchWin::drop(const QPoint& global) {
    headerScroll_->stop();
    overHeader_ = false;
    dragging_ = false;
    PatchGrid->viewport()->unsetCursor();
    auto* over = qobject_cast<TPatchWin*>(QApplication::topLevelAt(global));
    if (over == this) {
        const int target = targetRow_;
        // The target equals the origin when the pointer is on no row or has come back, so there is
        // nothing to move.
        if (target < 1 || target == originRow_) {
            resetPreview();
        } else {
            moveEntry(project_.Entries, originRow_ - 1, target - 1);
            refreshAll();
            markChanged(); // a move is a change to save
            // The two slots are passed as dragged, so the first can be the larger: row 5 to row 2
            // gives 4 and 1. The rows between hold other entries now as well.
            host_->patchesReplaced(this, originRow_ - 1, target - 1);
            makeCurrent(target);
        }
    } else {
        // The preview is taken back before the other list copies the entry. Over no patch window
        // the drag ends without a change.
        resetPreview();
        if (over) over->dropFrom(this, over->rowAtGlobal(global));
    }
    endDrag();
}

void TPatchWin::dropFrom(TPatchWin* source, int row) {
    if (row < 1 || !source || source->currentRow() < 1) {
        if (source) source->endDrag();
        return;
    }
    const PatchEntry& from = source->project().Entries[static_cast<std::size_t>(source->currentRow() - 1)];
    PatchEntry& to = project_.Entries[static_cast<std::size_t>(row - 1)];
    to.Data = from.Data;
    to.Name = from.Name; // the memo stays
    refreshRow(row - 1);
    targetRow_ = 0;
    markChanged();
    host_->patchesReplaced(this, row - 1, row - 1);
    makeCurrent(row);
}

void TPatchWin::makeCurrent(int row) {
    // Read before selectRow: for a row already current the grid sends no signal, so the patch is
    // shown from here. For another row the signal does it, and showing it here as well would do it
    // twice.
    const int before = currentRow();
    selectRow(row);
    // The entry now in the row is the current patch, also when the row was current already.
    if (before == row && isActiveForm()) host_->ShowPatch(row - 1);
}

} // namespace klv
