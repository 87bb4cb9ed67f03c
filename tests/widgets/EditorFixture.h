// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window with every editor form, driven as a user would: what the
// bank editor tests share.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorForm.h"
#include "effects/EditorSet.h"
#include "library/PatchWin.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class EditorFixture {
public:
    // A new main window with an untitled project, shown.
    bool start() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<klv::TMainWin>(quietSetup(dir_));
        klv::createEditorForms(main_->Editors, *main_);
        main_->show();
        return QTest::qWaitForWindowExposed(main_.get());
    }

    void stop() {
        if (main_) {
            for (klv::TPatchWin* w : main_->PatchWindows) w->project().Changed = false;
            main_->close();
        }
        main_.reset();
        prompter_.reset();
    }

    klv::TMainWin& main() { return *main_; }
    klv::PatchData& slot(int i) {
        return main_->ActivePatchWindow->project().Entries[static_cast<std::size_t>(i)].Data;
    }
    bool changed() const { return main_->ActivePatchWindow->project().Changed; }

    template <class Form> Form* form(klv::EditorUnit unit) {
        return static_cast<Form*>(main_->Editors.form(unit));
    }

    static void clickRow(klv::TNewPaintBox* box, int row, int rows) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, row * box->height() / rows + 2));
    }

    // Picks a bank, then a type, on the selectors.
    void pick(int bank, int type) {
        clickRow(main_->BankSel, bank, klv::kBankCount);
        clickRow(main_->TypeSel, type, klv::kTypesPerBank);
    }

    // Puts `patch` into slot `i` as a file would bring it, then selects the slot.
    void showSlot(int i, const klv::PatchData& patch) {
        slot(i) = patch;
        main_->ShowPatch(i);
    }

    // A drag on a graph from `from` to `to`, released there.
    static void drag(klv::TNewPaintBox* box, QPoint from, QPoint to) {
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    }

    // Types `text` into a numeric edit and confirms it with Enter.
    static void type(klv::TNumEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<klv::TMainWin> main_;
};

// A patch of bank `bank`, type `type` with bytes 3..6.
inline klv::PatchData patchOf(int bank, int type, int b3, int b4, int b5, int b6, int mix = 50) {
    klv::PatchData p;
    p.setBank(static_cast<std::uint8_t>(bank));
    p.setType(static_cast<std::uint8_t>(type));
    p.setMix(static_cast<std::uint8_t>(mix));
    const int bytes[] = {b3, b4, b5, b6};
    for (int i = 0; i < 4; ++i) p[static_cast<std::size_t>(3 + i)] = static_cast<std::uint8_t>(bytes[i]);
    return p;
}
