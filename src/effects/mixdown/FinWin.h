// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FINAL editor's form: the character list with a description per
// character, the three band mix levels and the band graph, dragged band by band.

#include "effects/EditorForm.h"

namespace klv {

class GraphDrag;
class TNewPaintBox;

class TFinWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TFinWin(EditorHost& host);

    TNewPaintBox* FinPaint = nullptr;

protected:
    QString itemHelp(const editor::ParamDesc& d, int index) const override;

private:
    GraphDrag* bandDrag_ = nullptr;
};

} // namespace klv
