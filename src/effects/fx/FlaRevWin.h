// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FLG+REV and FLG/REV editor's form: reverb mix slider and time ramp,
// and the flanger's rate wave.

#include "effects/EditorForm.h"

namespace klv {

class TFlaRevWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TFlaRevWin(EditorHost& host);

    TNewPaintBox* Mix;
    TNewPaintBox* RtPaint;
    TNewPaintBox* FrtPaint;
};

} // namespace klv
