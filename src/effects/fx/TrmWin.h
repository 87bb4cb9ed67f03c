// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TRM-PAN editor's form: the width hand, the tremolo picture (depth and
// rate, dragged in two dimensions) and the clip slider.

#include "effects/EditorForm.h"

namespace klv {

class TTrmWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TTrmWin(EditorHost& host);

    TNewPaintBox* DpPaint;
    TNewPaintBox* WidthPaint;
    TNewPaintBox* ClipPaint;
};

} // namespace klv
