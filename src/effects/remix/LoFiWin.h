// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lo-Fi EFX editor's form: the distortion wave and the tone cut-off, both draggable.

#include "effects/EditorForm.h"

namespace klv {

class TLoFiWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TLoFiWin(EditorHost& host);

    TNewPaintBox* DistPaint;
    TNewPaintBox* TonePaint;
};

} // namespace klv
