// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ISOLATOR editor's form: fixed or variable bands, and the band graph whose band is chosen by the press.

#include "effects/EditorForm.h"

namespace klv {

class TIsoWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TIsoWin(EditorHost& host);

    TNewPaintBox* IsoPaint;
};

} // namespace klv
