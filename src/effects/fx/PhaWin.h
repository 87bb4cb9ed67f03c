// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PHASER editor's form: the stage list and the depth band with its rate
// wave, dragged in two dimensions.

#include "effects/EditorForm.h"

namespace klv {

class TPhaWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TPhaWin(EditorHost& host);

    TNewPaintBox* PhaPaint;
};

} // namespace klv
