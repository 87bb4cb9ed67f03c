// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's patch display: ShowPatch, ShowEditor with the borrowed
// panels, the bank and type selectors, the mix fader and the change marks.

#include "app/MainWin.h"

#include "app/MenuTable.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/ScrollPaint.h"
#include "effects/EditorForm.h"
#include "effects/GraphPaint.h"
#include "library/Captions.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "look/Artwork.h"
#include "look/Theme.h"
#include "look/UiText.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace klv {

namespace {

constexpr int kMixBarHeight = 13;

} // namespace

// ---------------------------------------------------------------- painting

void TMainWin::paintSelector(TNewPaintBox* box, QPainter& p, bool banks) {
    graph::paintGraph(box, p, QPixmap(), QPoint(), [&](QPainter& b, int W, int H) {
        b.setFont(font());
        const QFontMetrics fm(font());
        const int rows = banks ? kBankCount : kTypesPerBank;
        const int rowHeight = H / rows;
        const int selected = banks ? EditBuffer.bank() : EditBuffer.type();
        const int hover = (banks ? HoverBank : HoverType) - 1;
        for (int i = 0; i < rows; ++i) {
            const QString text = banks ? qs(bankName(i)) : TypeName(EditBuffer.bank(), i);
            const int x = W / 2 - fm.horizontalAdvance(text) / 2;
            const int y = rowHeight * i + 1;
            b.setPen(i == selected ? theme::kYellow : i == hover ? theme::kAqua : theme::kGreen);
            b.drawText(x, y + fm.ascent(), text);
        }
    });
}

void TMainWin::MixPaint(QPainter& p) {
    // Over the part of the background picture under the control.
    graph::paintGraph(Mix, p, MixBG->pixmap(), Mix->pos() - MixBG->pos(), [&](QPainter& b, int, int H) {
        const int mix = EditBuffer.mix(); // mixBarTop clamps a byte above 99
        const int barTop = mixBarTop(mix, H, kMixBarHeight);
        graph::drawKeyedSprite(b, QPoint(0, barTop), mixBarSprite_, QPoint(50, 7));
        b.setFont(font());
        b.setPen(theme::kYellow);
        b.drawText(6, barTop + 1 + QFontMetrics(font()).ascent(), QString::asprintf("%2u", unsigned(mix)));
    });
}

void TMainWin::ScrollPaintPaint(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), ScrollPaint->surface()->size().expandedTo(size())), artwork::backdropBrush());
    // An extended panel covers most of the logo: then none of it shows. Nor
    // is it fetched while it lies out of view (below a window of the usual
    // height): it is a picture of 219 kB.
    const QRect logo(QPoint(71, 237), artwork::kLogoSize);
    const QRect inView(-ScrollPaint->surface()->pos(), ScrollPaint->viewport()->size());
    if (!ExtPanel && logo.intersects(inView)) p.drawPixmap(logo.topLeft(), artwork::logo(devicePixelRatioF()));
}

// ---------------------------------------------------------------- patch display

QString TMainWin::TypeName(int bank, int type) const { return qs(typeName(bank, type)); }

void TMainWin::showHint(const QString& hint) { statusBar()->showMessage(qs(longHint(ss(hint)))); }

void TMainWin::commitPendingEdit() {
    if (TEditorForm* form = Editors.formFor(CurrentInfo)) form->commitTypedValue();
}

void TMainWin::ShowPatch(int index) {
    // What was typed belongs to the patch shown so far.
    commitPendingEdit();
    if (MemoWin) MemoWin->flush();
    // What was done so far is one undo step, before another patch is shown.
    endUndoSteps();
    CurrentSlot = index;
    if (index < 0 || index >= static_cast<int>(kSlotCount)) {
        CurrentSlot = -1;
        PatchNum->setText(QStringLiteral("--"));
        PatchName->setText(QString());
        memoWin()->showMemo(nullptr, -1);
        Compare.select(nullptr, -1, EditBuffer);
        updateHistoryCommands();
        return;
    }
    if (!ActivePatchWindow) return;
    TEditorForm* shown = Editors.formFor(CurrentInfo);
    CurrentInfo = nullptr; // what was typed is taken already
    const PatchEntry& entry = ActivePatchWindow->project().Entries[static_cast<std::size_t>(index)];
    EditBuffer = entry.Data;
    // The editor shown so far saves the buffer once it holds the patch
    // selected now: a type chosen next starts from that patch's bytes.
    if (shown) shown->Save();
    PatchNum->setText(qs(patchNumberLabel(index)));
    ShowEditor();
    PatchName->setText(displayText(entry.Name, TextCodePage));
    memoWin()->showMemo(ActivePatchWindow, index);
    PendingSend = true;
    // Values the editor corrected while showing the patch are no edit to undo.
    ActivePatchWindow->history().settle(ActivePatchWindow->project(), index);
    Compare.select(ActivePatchWindow, index, EditBuffer);
    updateHistoryCommands();
}

void TMainWin::giveBack(QWidget*& panel, QWidget*& home) {
    if (panel && home) {
        panel->hide();
        panel->setParent(home);
    }
    panel = nullptr;
    home = nullptr;
}

void TMainWin::borrow(QWidget*& panel, QWidget*& home, QWidget* newPanel, const QPoint& at) {
    giveBack(panel, home);
    if (!newPanel) return;
    panel = newPanel;
    panel->hide();
    home = panel->parentWidget();
    panel->setParent(ScrollPaint->surface());
    panel->move(at);
    panel->show();
}

void TMainWin::fitToExtPanel() {
    if (!ExtPanel) {
        if (ExtGrowth > 0) setHeightKeepingWindowsBelow(qMax(minimumHeight(), height() - ExtGrowth));
        ExtGrowth = 0;
        return;
    }
    const int margin = 4;
    int missing = ExtPanel->geometry().bottom() + 1 + margin - ScrollPaint->height();
    if (const QScreen* s = screen()) missing = qMin(missing, s->availableGeometry().height() - frameGeometry().height());
    if (missing <= 0) return;
    ExtGrowth += missing;
    setHeightKeepingWindowsBelow(height() + missing);
}

void TMainWin::ShowEditor() {
    BankSel->update();
    TypeSel->update();
    Mix->update();
    if (TEditorForm* form = Editors.formFor(CurrentInfo)) {
        form->commitTypedValue();
        form->Save();
    }
    CurrentInfo = nullptr;

    const int bank = EditBuffer.bank(), type = EditBuffer.type();
    const EffectTypeInfo* info = effectType(bank, type);
    TEditorForm* form = Editors.formFor(info);
    if (!info || !form) {
        // No editor: no panel, and no extended panel of another type left behind.
        giveBack(EditorPanel, EditorPanelHome);
        giveBack(ExtPanel, ExtPanelHome);
        ScrollPaint->fitToChildren();
        fitToExtPanel();
        return;
    }
    CurrentInfo = info;
    if (form->GetPanel() != EditorPanel) {
        borrow(EditorPanel, EditorPanelHome, form->GetPanel(), QPoint(297, 1));
        if (bank == kExtraBank) borrow(ExtPanel, ExtPanelHome, Editors.GetExtPanel(type), QPoint(5, 148));
        else giveBack(ExtPanel, ExtPanelHome);
        ScrollPaint->fitToChildren();
        fitToExtPanel();
    }
    form->Load();
}

void TMainWin::ParameterChanged() {
    PendingSend = true;
    if (showingCompare_) return; // showing a patch for comparison changes no slot
    if (Compare.comparing()) {
        // An edit that reached the panel while comparing: what is heard is edited on.
        Compare.leave(EditBuffer);
        updateHistoryCommands();
    }
    if (ActivePatchWindow && CurrentSlot >= 0) {
        ActivePatchWindow->project().Entries[static_cast<std::size_t>(CurrentSlot)].Data = EditBuffer;
        MarkChanged();
    }
}

// ---------------------------------------------------------------- selectors

void TMainWin::BankSelMouseMove(const QPoint& pos) {
    HoverBank = selectorRow(pos.y(), kBankCount, BankSel->height()) + 1;
    BankSel->update();
    showHint(qs(bankHelp(HoverBank - 1, JapaneseUI)));
}

void TMainWin::TypeSelMouseMove(const QPoint& pos) {
    HoverType = selectorRow(pos.y(), kTypesPerBank, TypeSel->height()) + 1;
    TypeSel->update();
    if (const EffectTypeInfo* info = effectType(EditBuffer.bank(), HoverType - 1))
        showHint(QString::fromUtf8(JapaneseUI ? info->HelpJa : info->HelpEn));
}

void TMainWin::BankSelLeave() {
    HoverBank = 0;
    BankSel->update();
    statusBar()->clearMessage();
}

void TMainWin::TypeSelLeave() {
    HoverType = 0;
    TypeSel->update();
    statusBar()->clearMessage();
}

void TMainWin::BankSelClick(const QPoint& pos) { selectorClicked(true, pos); }

void TMainWin::TypeSelClick(const QPoint& pos) { selectorClicked(false, pos); }

void TMainWin::selectorClicked(bool banks, const QPoint& pos) {
    const int rows = banks ? kBankCount : kTypesPerBank;
    selectRow(banks, selectorRow(pos.y(), rows, (banks ? BankSel : TypeSel)->height()));
}

void TMainWin::selectorStepped(bool banks, int step) {
    // Up is the row above; a byte outside the rows (from a file) steps back in.
    const int rows = banks ? kBankCount : kTypesPerBank;
    const int row = EditBuffer[banks ? PatchData::kBank : PatchData::kType];
    selectRow(banks, std::clamp(row - step, 0, rows - 1));
}

void TMainWin::selectRow(bool banks, int row) {
    const std::size_t byte = banks ? PatchData::kBank : PatchData::kType;
    if (row == EditBuffer[byte]) return;
    commitPendingEdit();
    EditBuffer[byte] = static_cast<std::uint8_t>(row);
    ShowEditor();
    if (!ActivePatchWindow || ActivePatchWindow->currentRow() < 1) return;
    const int slot = ActivePatchWindow->currentRow() - 1;
    PatchData& stored = ActivePatchWindow->project().Entries[static_cast<std::size_t>(slot)].Data;
    stored[byte] = static_cast<std::uint8_t>(row);
    if (TEditorForm* form = Editors.formFor(CurrentInfo)) form->Init();
    // The chosen type starts from its editor's remembered values: the whole
    // buffer goes to the slot, whether or not showing it changed a control.
    stored = EditBuffer;
    ActivePatchWindow->refreshRow(slot);
    Mix->update();
    PendingSend = true;
    MarkChanged();
}

// ---------------------------------------------------------------- mix fader

void TMainWin::MixMouseDown(const QPoint& pos) {
    MixDrag = std::min<int>(EditBuffer.mix(), 99) + 1;
    EditBuffer.setMix(static_cast<std::uint8_t>(mixFromY(pos.y(), Mix->height(), kMixBarHeight)));
    Mix->update();
    ParameterChanged(); // sends at the next tick and writes through
}

void TMainWin::MixMouseMove(const QPoint& pos) {
    if (MixDrag == 0) return;
    // Sideways off the fader shows the value the drag started from.
    const bool inside = pos.x() >= 0 && pos.x() <= Mix->width() - 1;
    const int candidate = inside ? mixFromY(pos.y(), Mix->height(), kMixBarHeight) : std::clamp(MixDrag - 1, 0, 99);
    if (candidate == EditBuffer.mix()) return;
    EditBuffer.setMix(static_cast<std::uint8_t>(candidate));
    Mix->update();
    ParameterChanged();
}

void TMainWin::MixMouseUp() { MixDrag = 0; }

void TMainWin::MixStepped(int step) {
    const int mix = std::clamp(int(EditBuffer.mix()) + step, 0, 99);
    if (mix == EditBuffer.mix()) return;
    EditBuffer.setMix(static_cast<std::uint8_t>(mix));
    Mix->update();
    ParameterChanged();
}

// ---------------------------------------------------------------- change marks

void TMainWin::applyCaptions(bool changed) {
    if (!ActivePatchWindow) return;
    const std::string current = ss(ActivePatchWindow->windowTitle());
    const Captions c = changed ? changedCaptions(current) : savedCaptions(current);
    setWindowTitle(qs(c.main));
    ActivePatchWindow->setWindowTitle(qs(c.project));
}

void TMainWin::MarkChanged() {
    if (!ActivePatchWindow) return;
    ActivePatchWindow->project().Changed = true;
    applyCaptions(true);
}

void TMainWin::MarkSaved() {
    if (!ActivePatchWindow) return;
    ActivePatchWindow->project().Changed = false;
    applyCaptions(false);
}

} // namespace klv
