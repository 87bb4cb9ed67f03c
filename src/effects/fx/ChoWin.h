// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CHORUS editor's form: the tone cut-off and the depth band with its
// rate wave, dragged in two dimensions.

#include "effects/EditorForm.h"

namespace klv {

class TChoWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TChoWin(EditorHost& host);

    TNewPaintBox* TonePaint;
    TNewPaintBox* DpPaint;
};

} // namespace klv
