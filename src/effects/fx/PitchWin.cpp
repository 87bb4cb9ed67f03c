#include "effects/fx/PitchWin.h"

#include "app/Artwork.h"
#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/fx/FxGraphs.h"
#include "effects/fx/Pitch.h"

#include <QPainter>

namespace klv {

namespace {

const QRect kPitchRect(14, 38, 304, 15);
const QRect kToneRect(171, 83, 141, 45);
const QRect kFineRect(16, 80, 141, 49);

// Marks under the pitch slider's knob centres at every octave, and the fine
// graph's centre line.
void decorate(QPainter& p) {
    const qreal half = fxgraph::kCoaseKnob.width() / 2.0;
    const char* marks[] = {"-24", "-12", "0", "+12", "+24"};
    for (int i = 0; i <= 4; ++i) {
        const qreal x = kPitchRect.left() + graph::sliderX(i * 12, 48, kPitchRect.width(), fxgraph::kCoaseKnob.width()) + half;
        p.setPen(QPen(QColor(110, 110, 116), 1));
        p.drawLine(QPointF(x, kPitchRect.top() + 1), QPointF(x, kPitchRect.top() + 3));
        p.drawLine(QPointF(x, kPitchRect.bottom() - 2), QPointF(x, kPitchRect.bottom()));
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter;
        const QRectF r = i == 0 ? QRectF(x - half, 27, 30, 10)
                         : i == 4 ? QRectF(x + half - 30, 27, 30, 10)
                                  : QRectF(x - 15, 27, 30, 10);
        artwork::panelText(p, r, QString::fromLatin1(marks[i]), align | Qt::AlignVCenter);
    }
    p.setPen(QPen(QColor(70, 70, 76), 1));
    const qreal cy = kPitchRect.top() + kPitchRect.height() / 2.0;
    p.drawLine(QPointF(kPitchRect.left() + 2, cy), QPointF(kPitchRect.right() - 1, cy));
    const qreal cx = kFineRect.left() + kFineRect.width() / 2 + 0.5;
    p.setPen(QPen(QColor(70, 70, 76), 1, Qt::DotLine));
    p.drawLine(QPointF(cx, kFineRect.top() + 2), QPointF(cx, kFineRect.bottom() - 1));
}

} // namespace

TPitchWin::TPitchWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("PitchEdit"), pitch::defaults(), pitch::params()) {
    setObjectName(QStringLiteral("PitchWin"));
    using artwork::PanelLabel;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setArtwork({{QRect(190, 12, 66, 14), QStringLiteral("PITCH"), right},
                {QRect(40, 60, 64, 14), QStringLiteral("FINE"), right},
                {QRect(190, 60, 67, 14), QStringLiteral("TONE"), right}},
               {kPitchRect, kToneRect, kFineRect}, decorate);
    // No title: the type's name would repeat the label of its main value.

    PitchPaint = addGraph(QStringLiteral("PitchPaint"), kPitchRect, [this](QPainter& g, int W, int) {
        graph::drawSlider(g, artwork::sliderKnob(fxgraph::kCoaseKnob, g.device()->devicePixelRatioF()),
                          pitch::pitchPosition(edit()), pitch::kPitchSteps, W);
    });
    TonePaint = addGraph(QStringLiteral("TonePaint"), kToneRect, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::cutoff(pitch::toneEdge(edit()[pitch::kToneByte], W), H));
    });
    FinePaint = addGraph(QStringLiteral("FinePaint"), kFineRect, [this](QPainter& g, int W, int) {
        const QPixmap bar = artwork::fineBar(fxgraph::kFineBar, g.device()->devicePixelRatioF());
        g.drawPixmap(pitch::fineBarX(edit()[pitch::kFineByte], W, fxgraph::kFineBar.width()), 0, bar);
    });

    using Axis = GraphDrag::Axis;
    new GraphDrag(TonePaint, {bindDrag(pitch::kToneByte, {.axis = Axis::Horizontal, .range = 11,
                                                          .extent = kToneRect.width() - 20, .lo = 0, .hi = 10})});
    // The pitch drag works on the signed value the edit shows.
    new GraphDrag(PitchPaint, {bindDrag(pitch::kSizeByte, {.axis = Axis::Horizontal, .range = 48,
                                                           .extent = kPitchRect.width(), .lo = -24, .hi = 24},
                                        DragScale::Shown)});
    new GraphDrag(FinePaint, {bindDrag(pitch::kFineByte, {.axis = Axis::Horizontal, .range = 20,
                                                          .extent = kFineRect.width(), .lo = 0, .hi = 20})});
}

void TPitchWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == pitch::kSizeByte || byte == pitch::kDirectionByte) PitchPaint->update();
    if (byte < 0 || byte == pitch::kToneByte) TonePaint->update();
    if (byte < 0 || byte == pitch::kFineByte) FinePaint->update();
}

} // namespace klv
