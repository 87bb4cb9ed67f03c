#pragma once
// Graphs that several EFFECTS editors share: each builds the paint box on the
// form's panel, draws it and attaches its drag.

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace klv {

class TEditorForm;
class TNewPaintBox;

namespace fxgraph {

// Sprite sizes of the bank's forms.
inline constexpr QSize kMixKnob{7, 19};    // MixImage
inline constexpr QSize kCoaseKnob{8, 15};  // CoaseImage
inline constexpr QSize kFineBar{6, 48};    // BarImage
inline constexpr QSize kManuFrame{22, 53}; // ManuImage
inline constexpr QSize kManuBar{18, 5};    // ManuBar
inline constexpr QSize kHand{11, 10};      // WHandImage

// A band of `depthByte` (clamp 29) with a black rate wave of `rateByte`;
// a two-dimensional drag (north-east/south-west): up deepens over half the
// height, left quickens over the width.
TNewPaintBox* addBandWave(TEditorForm& form, const QString& name, const QRect& place, int depthByte, int rateByte);

// A horizontal slider of `byte` over `steps` (position min(byte, steps)) with
// the mix knob; dragging right raises it, `steps` across the width.
TNewPaintBox* addKnobSlider(TEditorForm& form, const QString& name, const QRect& place, int byte, int steps);

// The reverb-time ramp of `byte` (clamp 29, divisor 30); the drag computes the
// shown time 1..30, 30 across the width.
TNewPaintBox* addTimeRamp(TEditorForm& form, const QString& name, const QRect& place, int byte);

// A vertical slider drawn from the frame sprite, its bar at the y that
// `barY(travel)` gives; the caller attaches the drag.
TNewPaintBox* addBarSlider(TEditorForm& form, const QString& name, const QRect& place,
                           std::function<int(int travel)> barY);

} // namespace fxgraph
} // namespace klv
