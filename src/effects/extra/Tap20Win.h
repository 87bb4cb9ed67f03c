// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 20TAP DLY editor's form: the tap delays' main panel, and a pair of
// taps at a time on the extended panel.

#include "effects/extra/TapDlyWin.h"

namespace klv {

class TTap20Win : public TTapDlyForm {
    Q_OBJECT
public:
    explicit TTap20Win(EditorHost& host);

    // The chosen pair's fields.
    TNumEdit* Time1() const { return itemField(0); }
    TNumEdit* Time2() const { return itemField(1); }
    TNumEdit* Mix() const { return itemField(2); }
};

} // namespace klv
