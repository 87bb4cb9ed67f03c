// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RHYTHM editor's form: tempo field with tap button, the note grid and
// the feedback ramp.

#include "effects/EditorForm.h"
#include "effects/delay/Rhy.h"

#include <QPoint>

#include <cstdint>
#include <functional>

namespace klv {

class TNewPaintBox;

class TRhyWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TRhyWin(EditorHost& host);

    TNewPaintBox* FBPaint;
    TNewPaintBox* TapBtn;
    TNewPaintBox* Beats;

    // The millisecond tick count the taps read; tests give their own clock.
    std::function<std::uint32_t()> TickCount;

    int hoveredCell() const { return hovered_; }

protected:
    void beforeLoad() override;

private:
    void BeatsPaint(QPainter& g);
    void BeatsMouseMove(const QPoint& pos);
    void BeatsClick();
    void TapBtnMouseDown();

    QPoint lastPos_{-1, -1}; // the pointer's last position over the grid
    int hovered_ = -1;
    bool tapDown_ = false;
    rhy::TapTempo tap_;
};

} // namespace klv
