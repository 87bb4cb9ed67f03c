// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reverb editor's form: character list, time and EQ fields, the
// reverb-time ramp and the shelving-EQ graph, both draggable.

#include "effects/EditorForm.h"

class QLabel;

namespace klv {

class TNewPaintBox;

class THallWin : public TEditorForm {
    Q_OBJECT
public:
    explicit THallWin(EditorHost& host);

    TNewPaintBox* RevtPaint;
    TNewPaintBox* EqPaint;
    QLabel* TitleLabel;

protected:
    void beforeLoad() override;
    QString itemHelp(const editor::ParamDesc& d, int index) const override;
};

} // namespace klv
