// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FLANGER editor's form: the flanger picture (depth and rate, dragged in
// two dimensions) and the manual slider.

#include "effects/EditorForm.h"

namespace klv {

class TFlgWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TFlgWin(EditorHost& host);

    TNewPaintBox* FlaPaint;
    TNewPaintBox* ManuPaint;
};

} // namespace klv
