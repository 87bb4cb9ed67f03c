// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 10TAP DLY editor's form: the tap delays' main panel, and one tap at a
// time on the extended panel.

#include "effects/extra/TapDlyWin.h"

namespace klv {

class TTap10Win : public TTapDlyForm {
    Q_OBJECT
public:
    explicit TTap10Win(EditorHost& host);

    // The chosen tap's fields.
    TNumEdit* Time() const { return itemField(0); }
    TNumEdit* Mix() const { return itemField(1); }
};

} // namespace klv
