/*
 * Provides ready-made graphs for editor forms: a function adds a paint box to the given form, with
 * a callback that reads the patch afresh at each repaint. Three of them also attach a drag on the
 * same bytes; the bar slider leaves that to its caller. The callbacks that read the patch hold the
 * form by reference, so the form must outlive its boxes.
 */
#include "effects/fx/FxGraphs.h"

#include "app/Artwork.h"
#include "controls/NewPaintBox.h"
#include "effects/EditorForm.h"
#include "effects/GraphPaint.h"

#include <QPainter>

#include <algorithm>

namespace klv::fxgraph {

namespace {

// Takes the pixel ratio from the device being painted, so the sprites match the screen the form is
// on at that moment.
qreal dprOf(QPainter& g) { return g.device()->devicePixelRatioF(); }

} // namespace

TNewPaintBox* addBandWave(TEditorForm& form, const QString& name, const QRect& place, int depthByte, int rateByte) {
    TNewPaintBox* box = form.addGraph(name, place, [&form, depthByte, rateByte](QPainter& g, int W, int H) {
        const PatchData& e = form.edit();
        const graph::AreaWave bw = graph::bandWave(e[depthByte], 29, e[rateByte], W, H);
        graph::fillRect(g, bw.area);
        graph::strokePolyline(g, bw.wave, Qt::black);
    });
    using Axis = GraphDrag::Axis;
    new GraphDrag(box,
                  {form.bindDrag(depthByte, {.axis = Axis::Vertical, .range = 29, .extent = place.height() / 2,
                                             .lo = 0, .hi = 29}),
                   form.bindDrag(rateByte, {.axis = Axis::Horizontal, .range = 49, .extent = place.width(), .lo = 0,
                                            .hi = 49, .invert = true})},
                  Qt::SizeBDiagCursor);
    return box;
}

TNewPaintBox* addKnobSlider(TEditorForm& form, const QString& name, const QRect& place, int byte, int steps) {
    TNewPaintBox* box = form.addGraph(name, place, [&form, byte, steps](QPainter& g, int W, int) {
        // A byte above steps draws the knob at the end of its track; the stored byte stays as it
        // is.
        graph::drawSlider(g, artwork::sliderKnob(kMixKnob, dprOf(g)), std::min<int>(form.edit()[byte], steps), steps,
                          W);
    });
    new GraphDrag(box, {form.bindDrag(byte, {.axis = GraphDrag::Axis::Horizontal, .range = steps,
                                             .extent = place.width(), .lo = 0, .hi = steps})});
    return box;
}

TNewPaintBox* addTimeRamp(TEditorForm& form, const QString& name, const QRect& place, int byte) {
    TNewPaintBox* box = form.addGraph(name, place, [&form, byte](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::ramp(form.edit()[byte], 29, 30, W, H));
    });
    // This drag counts in shown values, 1 to 30, whereas the ramp above is drawn from the stored
    // byte, which is why its limits differ from those of the other drags.
    new GraphDrag(box, {form.bindDrag(byte, {.axis = GraphDrag::Axis::Horizontal, .range = 30,
                                             .extent = place.width(), .lo = 1, .hi = 30},
                                      TEditorForm::DragScale::Shown)});
    return box;
}

TNewPaintBox* addBarSlider(TEditorForm& form, const QString& name, const QRect& place,
                           std::function<int(int travel)> barY) {
    // The function is moved into the callback because painting happens long after this call has
    // returned.
    return form.addGraph(name, place, [barY = std::move(barY)](QPainter& g, int, int H) {
        g.setRenderHint(QPainter::Antialiasing, false);
        // The travel is the box height less the bar's own 5 pixels, 48 - 5 = 43 for example, so a
        // bar at the far end still fits in the box.
        graph::drawBarSlider(g, artwork::sliderFrame(kManuFrame, dprOf(g)), artwork::sliderBar(kManuBar, dprOf(g)),
                             barY(H - kManuBar.height()));
    });
}

} // namespace klv::fxgraph
