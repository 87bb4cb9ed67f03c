// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RESONANCE editor's form: the resonance peak and the LFO picture of rate and depth.

#include "effects/EditorForm.h"

namespace klv {

class TResoWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TResoWin(EditorHost& host);

    TNewPaintBox* ResoPaint;
    TNewPaintBox* DpPaint;
};

} // namespace klv
