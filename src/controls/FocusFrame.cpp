// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FocusFrame.h"

#include "look/Theme.h"

#include <QPainter>

namespace klv {

// Draws a one-pixel dotted amber outline just inside the rectangle, then gives the painter back
// with its pen, brush and hints unchanged.
void drawFocusFrame(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme::kAmber, 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace klv
