#pragma once
// The 5BAND PEQ editor's form: the shared attenuator-and-gain panel, and the
// extended panel with every band's frequency, gain and Q, the five band
// selectors and the response graph of each band.

#include "effects/extra/AttEqForm.h"
#include "effects/extra/Peq.h"

#include <array>

namespace klv {

class TPeqWin : public TAttEqForm {
    Q_OBJECT
public:
    explicit TPeqWin(EditorHost& host);

    TNewPaintBox* PeqPaint;
    std::array<TNewPaintBox*, peq::kBands> Sel{}; // LoSel, LoMSel, MidSel, HiMSel, HiSel

    int selectedBand() const { return selected_; }
    int pressedButton() const { return pressed_; }

protected:
    // A change the user makes to a band's value also selects that band.
    void repaintGraphics(int byte) override;

private:
    void selectBand(int band);
    void PeqPaintPaint(QPainter& g, int W, int H);
    void SelPaint(int band, QPainter& p);

    int selected_ = 0;
    int pressed_ = 0; // 0 none, band + 1 while a selector is held down
};

} // namespace klv
