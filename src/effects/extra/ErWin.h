// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The EARLY REF. editor's form: the attenuator and total-EQ panel of the
// equalizers, and one reflection at a time on the extended panel over the
// graph of all ten.

#include "effects/extra/AttEqForm.h"

namespace klv {

class TListCombo;
class TNewPaintBox;
class TNumEdit;
class TTapSelector;

class TErWin : public TAttEqForm {
    Q_OBJECT
public:
    explicit TErWin(EditorHost& host);

    TNewPaintBox* TapPaint;
    TListCombo* TapSel() const;
    // The reflection whose fields are shown; kept across loads.
    int selectedItem() const;
    void selectItem(int reflection);
    // The chosen reflection's fields.
    TNumEdit* Time() const;
    TNumEdit* Pan() const;
    TNumEdit* Mix() const;

    // The reflection markers: normal and selected.
    QPixmap NormImage() const;
    QPixmap SelImage() const;

protected:
    bool fieldShown(int byte) const override;

private:
    TTapSelector* selector_ = nullptr;
};

} // namespace klv
