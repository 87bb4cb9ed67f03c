#pragma once
// The mark of the control that has the keyboard focus: a dotted amber frame,
// the same on every painted control.

class QPainter;
class QRect;

namespace klv {

void drawFocusFrame(QPainter& p, const QRect& r);

} // namespace klv
