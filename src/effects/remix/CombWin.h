// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The COMB editor's form: the lit frequency bar and the feedback ramp.

#include "effects/EditorForm.h"

namespace klv {

class TCombWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TCombWin(EditorHost& host);

    TNewPaintBox* FreqPaint;
    TNewPaintBox* FBPaint;
};

} // namespace klv
