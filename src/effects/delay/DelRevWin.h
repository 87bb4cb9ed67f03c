// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's form of DLY+REV and DLY/REV: reverb mix slider, reverb time
// ramp, delay time in ten-millisecond steps and the feedback ramp. Both
// types show this one panel and share its remembered patch.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TDelRevWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TDelRevWin(EditorHost& host);

    TNewPaintBox* Mix;
    TNewPaintBox* RtPaint;
    TNewPaintBox* FbPaint;
};

} // namespace klv
