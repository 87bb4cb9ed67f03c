// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The STEP CRY editor's form: the wave balance knob and the LFO picture of depth and step rate.

#include "effects/EditorForm.h"

namespace klv {

class TCryWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TCryWin(EditorHost& host);

    TNewPaintBox* BalPaint;
    TNewPaintBox* DpPaint;
};

} // namespace klv
