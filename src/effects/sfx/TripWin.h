#pragma once
// The TIME TRIP editor's form: depth and sensitivity box, feedback ramp and polarity buttons.

#include "effects/EditorForm.h"

namespace klv {

class TTripWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TTripWin(EditorHost& host);

    TNewPaintBox* DpPaint;
    TNewPaintBox* FbPaint;
};

} // namespace klv
