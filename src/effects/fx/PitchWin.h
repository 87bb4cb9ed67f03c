// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PITCH editor's form: the pitch slider, the fine bar and the tone
// cut-off, each dragged sideways.

#include "effects/EditorForm.h"

namespace klv {

class TPitchWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TPitchWin(EditorHost& host);

    TNewPaintBox* PitchPaint;
    TNewPaintBox* TonePaint;
    TNewPaintBox* FinePaint;
};

} // namespace klv
