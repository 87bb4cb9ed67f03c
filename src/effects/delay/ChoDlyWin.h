// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CHO+DLY editor's form: chorus mix slider, chorus depth band, delay
// time in ten-millisecond steps and the feedback ramp.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TChoDlyWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TChoDlyWin(EditorHost& host);

    TNewPaintBox* Mix;
    TNewPaintBox* DpPaint;
    TNewPaintBox* FbPaint;
};

} // namespace klv
