// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PIT-DLY editor's form: pitch goal slider, feedback ramp, delay time and pitch.

#include "effects/EditorForm.h"

namespace klv {

class TPitDelWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TPitDelWin(EditorHost& host);

    TNewPaintBox* PitchPaint;
    TNewPaintBox* FBPaint;
};

} // namespace klv
