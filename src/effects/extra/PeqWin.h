// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 5BAND PEQ editor's form: the shared attenuator-and-gain panel, and the
// extended panel with every band's frequency, gain and Q, the five band
// selectors and the response graph of each band.

#include "effects/extra/AttEqForm.h"
#include "effects/extra/Peq.h"

#include <array>

namespace klv {

class TEqBandView;

class TPeqWin : public TAttEqForm {
    Q_OBJECT
public:
    explicit TPeqWin(EditorHost& host);

    TNewPaintBox* PeqPaint;
    std::array<TNewPaintBox*, peq::kBands> Sel{}; // LoSel, LoMSel, MidSel, HiMSel, HiSel

    int selectedBand() const;
    int pressedButton() const;

protected:
    // A change the user makes to a band's value also selects that band.
    void repaintGraphics(int byte) override;
    // So does a change Load makes: the band of the last control it changed.
    void loaded(const std::vector<int>& changedBytes) override;

private:
    TEqBandView* bands_ = nullptr; // the selectors and the curves' colours
};

} // namespace klv
