// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CHO+REV editor's form: reverb mix slider and time ramp, chorus depth
// band and chorus mix slider.

#include "effects/EditorForm.h"

namespace klv {

class TChoRevWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TChoRevWin(EditorHost& host);

    TNewPaintBox* Mix;
    TNewPaintBox* RtPaint;
    TNewPaintBox* DpPaint;
    TNewPaintBox* CMix;
};

} // namespace klv
