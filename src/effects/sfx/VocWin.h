// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VOCODER editor's form: band switch, attack triangle and distortion wave.

#include "effects/EditorForm.h"

namespace klv {

class TVocWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TVocWin(EditorHost& host);

    TNewPaintBox* AttPaint;
    TNewPaintBox* DistPaint;
};

} // namespace klv
