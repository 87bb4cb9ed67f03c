// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TIME TRIP editor's form: depth and sensitivity box, feedback ramp and polarity buttons.

#include "effects/EditorForm.h"

namespace klv {

class TTripWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TTripWin(EditorHost& host);

    TNewPaintBox* DpPaint;
    TNewPaintBox* FbPaint;
};

} // namespace klv
