// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ROTARY editor's form: drive, two speed meters and the speed select buttons.

#include "effects/EditorForm.h"

namespace klv {

class TRotWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TRotWin(EditorHost& host);

    TNewPaintBox* Sp1Paint;
    TNewPaintBox* Sp2Paint;
};

} // namespace klv
