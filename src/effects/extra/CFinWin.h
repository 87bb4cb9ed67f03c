// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUSTOM FINAL editor's form: input attenuator, band levels and the band
// graph on the control panel; on the extended panel the crossovers (the high
// one never below the low one when the user sets them), the compressor's
// bands with their threshold graphs, and the four-band equalizer with its
// response graph and band selectors.

#include "effects/EditorForm.h"
#include "effects/extra/CFin.h"

#include <array>

namespace klv {

class TEqBandView;
class TNewPaintBox;

class TCFinWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TCFinWin(EditorHost& host);

    TNewPaintBox* FinPaint;
    std::array<TNewPaintBox*, 3> ThPaint{}; // ThLPaint, ThMPaint, ThHPaint
    TNewPaintBox* PeqPaint = nullptr;
    std::array<TNewPaintBox*, cfin::kEqBands> Sel{}; // LoSel, LoMSel, HiMSel, HiSel

    int selectedBand() const;
    int pressedButton() const;

protected:
    // The crossovers keep high >= low when the user moves one of them.
    void storeChange(const editor::ParamDesc& d, int shown, int mode) override;
    // A change the user makes to a band's value also selects that band.
    void repaintGraphics(int byte) override;
    // So does a change Load makes: the band of the last control it changed.
    void loaded(const std::vector<int>& changedBytes) override;

private:
    TEqBandView* bands_ = nullptr;
};

} // namespace klv
