// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUSTOM REV editor's form: high ratio, time and the shelving EQ on the
// control panel with the time and EQ graphs; the extended panel's twelve
// inner parameters with the LPF, HPF and crossover graphs, each dragged
// sideways.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TCRevWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TCRevWin(EditorHost& host);

    TNewPaintBox* RevtPaint;
    TNewPaintBox* EqPaint;
    TNewPaintBox* LfcPaint = nullptr;
    TNewPaintBox* HfcPaint = nullptr;
    TNewPaintBox* XfcPaint = nullptr;

private:
    // A filter graph of the extended panel over `byte`, dragged sideways:
    // `steps` steps over the width less the slope.
    TNewPaintBox* addFilter(const char* name, const QRect& place, int byte, int steps, GraphDraw draw);
};

} // namespace klv
