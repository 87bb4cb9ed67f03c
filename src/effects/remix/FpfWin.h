// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LPF, BPF and HPF editor's form: the filter shape of the type, and the LFO picture.

#include "effects/EditorForm.h"

namespace klv {

class TFpfWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TFpfWin(EditorHost& host);

    TNewPaintBox* FreqPaint;
    TNewPaintBox* DpPaint;
};

} // namespace klv
