// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 31BAND GEQ editor's form: the shared attenuator-and-total-EQ panel, and
// the extended panel with a fader and an edit per band. With the button held,
// moving over the faders sets each one passed to the pointer's height, so a
// curve is drawn in one stroke.

#include "effects/extra/AttEqForm.h"
#include "effects/extra/Geq.h"

#include <array>

namespace klv {

class TGeqWin : public TAttEqForm {
    Q_OBJECT
public:
    explicit TGeqWin(EditorHost& host);

    std::array<TNewPaintBox*, geq::kBands> PaintBox{}; // PaintBox1 .. PaintBox31
    // The band bar picture.
    QPixmap BarImage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A move with the left button held, at `at` on the extended panel.
    void sweep(const QPoint& at);
};

} // namespace klv
