#include "effects/extra/CFinWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/GraphPaint.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

namespace {

using artwork::labelAfter;
using artwork::labelBefore;

const QRect kFinRect(16, 81, 297, 49);
const QRect kThRects[3] = {QRect(318, 78, 87, 45), QRect(416, 75, 87, 48), QRect(514, 75, 87, 48)};
const QRect kPeqRect(18, 41, 243, 80);

QRect fieldOf(int byte) {
    for (const editor::ParamDesc& d : cfin::params())
        if (d.byte == byte) return QRect(d.x, d.y, d.w, d.h);
    return {};
}

} // namespace

TCFinWin::TCFinWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("CFinEdit"), cfin::defaults(), cfin::params(),
                  QSize(cfin::kExtWidth, cfin::kExtHeight)) {
    setObjectName(QStringLiteral("CFinWin"));
    GetExtPanel()->setObjectName(QStringLiteral("CFinEX"));
    addTitle(QRect(16, 6, 150, 16));

    FinPaint = addGraph(
        "FinPaint", kFinRect, {cfin::kLowMix, cfin::kMidMix, cfin::kHighMix, cfin::kLowXover, cfin::kHighXover},
        [this](QPainter& g, int W, int H) {
            g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
            const graph::FinalBands b = cfin::bands(edit(), W, H);
            graph::strokePolyline(g, b.low);
            graph::strokePolyline(g, b.mid);
            graph::strokePolyline(g, b.high);
        },
        false);

    const char* const thNames[3] = {"ThLPaint", "ThMPaint", "ThHPaint"};
    for (int b = 0; b < 3; ++b)
        ThPaint[static_cast<std::size_t>(b)] = addExtGraph(
            thNames[b], kThRects[b], {cfin::kThreshold + b, cfin::kRatio + b},
            [this, b](QPainter& g, int W, int H) {
                g.setRenderHint(QPainter::Antialiasing, false);
                const cfin::ThresholdGraph t = cfin::thresholdGraph(edit(), b, W, H);
                graph::strokePolyline(g, {{0, t.level}, {double(W), t.level}});
                graph::strokePolyline(g, t.curve, QColor(Qt::white));
            },
            false);

    drawPanel({
        labelBefore(fieldOf(cfin::kAtt), QStringLiteral("INPUT ATT"), 86),
        labelAfter(fieldOf(cfin::kAtt), QStringLiteral("dB")),
        labelBefore(fieldOf(cfin::kLowMix), QStringLiteral("LOW"), 40),
        labelBefore(fieldOf(cfin::kMidMix), QStringLiteral("MID"), 40),
        labelBefore(fieldOf(cfin::kHighMix), QStringLiteral("HIGH"), 44),
    });
}

void TCFinWin::storeChange(const editor::ParamDesc& d, int shown, int mode) {
    TEditorForm::storeChange(d, shown, mode);
    // Raising the low crossover above the high one takes the high one along,
    // and lowering the high one below the low one takes the low one.
    TNumEdit* lx = numEdit(cfin::kLowXover);
    TNumEdit* hx = numEdit(cfin::kHighXover);
    if (d.byte == cfin::kLowXover && hx->Value() < shown) hx->SetValue(shown);
    if (d.byte == cfin::kHighXover && shown < lx->Value()) lx->SetValue(shown);
}

void TCFinWin::repaintGraphics(int byte) {
    TEditorForm::repaintGraphics(byte);
    const int band = byte >= 0 ? cfin::eqBandOf(byte) : -1;
    if (band >= 0) selectBand(band);
}

void TCFinWin::selectBand(int band) {
    selected_ = band;
    if (PeqPaint) PeqPaint->update();
    for (TNewPaintBox* s : Sel)
        if (s) s->update();
}

} // namespace klv
