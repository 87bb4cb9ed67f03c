// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DLY+FLG editor's form: flanger feedback and rate wave, delay time in
// ten-millisecond steps and the feedback ramp.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TDelFlaWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TDelFlaWin(EditorHost& host);

    TNewPaintBox* RtPaint;
    TNewPaintBox* FbPaint;
};

} // namespace klv
