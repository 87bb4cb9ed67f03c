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
