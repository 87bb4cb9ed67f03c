// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ST DLY editor's form: time, high damp, and feedback stored as normal
// or cross feedback by two radio buttons, with the feedback ramp.

#include "effects/delay/DelayWin.h"

namespace klv {

class TDelWin : public TMsDelayWin {
    Q_OBJECT
public:
    explicit TDelWin(EditorHost& host);

    TNewPaintBox* FBPaint;
};

} // namespace klv
