// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GATE REVERB and REVERSE editor's form: threshold, time ramp and shelving EQ.

#include "effects/EditorForm.h"

namespace klv {

class TGateWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TGateWin(EditorHost& host);

    TNewPaintBox* RevtPaint;
    TNewPaintBox* EqPaint;
};

} // namespace klv
