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

    TNewPaintBox* FinPaint;

protected:
    QString itemHelp(const editor::ParamDesc& d, int index) const override;
    void repaintGraphics(int byte) override;

private:
    void FinPaintPaint(QPainter& p);
    GraphDrag* bandDrag_;
};

} // namespace klv
