// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MN DLY editor's form: time up to 2972 ms, high damp and feedback.

#include "effects/delay/DelayWin.h"

namespace klv {

class TMDelWin : public TMsDelayWin {
    Q_OBJECT
public:
    explicit TMDelWin(EditorHost& host);

    TNewPaintBox* FBPaint;
};

} // namespace klv
