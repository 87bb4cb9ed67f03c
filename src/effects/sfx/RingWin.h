// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RING-MOD editor's form: delay mode list, frequency meter and shelving EQ.

#include "effects/EditorForm.h"

namespace klv {

class TRingWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TRingWin(EditorHost& host);

    TNewPaintBox* FreqPaint;
    TNewPaintBox* EqPaint;
};

} // namespace klv
