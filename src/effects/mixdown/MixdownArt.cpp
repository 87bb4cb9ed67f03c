// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownArt.h"

#include "look/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace klv::mixdown {

// Draws the fixed decoration of the mixdown panels straight onto the given painter, in the
// coordinates of the rectangle passed in. Each function saves the painter first and restores it
// last, so pens, hints and clipping don't leak into what the caller draws next. The scale leaves
// out its outer edges, so a single row or column adds no line.
void drawScale(QPainter& p, const QRect& r, int rows, int cols) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(64, 64, 64));
    pen.setDashPattern({1, 2});
    p.setPen(pen);
    for (int i = 1; i < rows; ++i) {
        const int y = r.top() + r.height() * i / rows;
        p.drawLine(r.left(), y, r.right(), y);
    }
    for (int i = 1; i < cols; ++i) {
        const int x = r.left() + r.width() * i / cols;
        p.drawLine(x, r.top(), x, r.bottom());
    }
    p.restore();
}

void drawSliderTrack(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int y = r.center().y() + 1;
    p.fillRect(QRect(r.left() + 3, y - 1, r.width() - 6, 3), QColor(30, 30, 30));
    p.setPen(QColor(90, 90, 96));
    p.drawLine(r.left() + 3, y + 2, r.right() - 3, y + 2);
    // a tick every tenth of the travel
    p.setPen(theme::kAmberDim);
    for (int i = 0; i <= 10; ++i) {
        // Taking 7 off the width puts the last tick at left + width - 4, the groove's last pixel.
        // Ticks 0, 5 and 10 are the longer ones.
        const int x = r.left() + 3 + (r.width() - 7) * i / 10;
        p.drawLine(x, r.top() + 2, x, r.top() + (i % 5 == 0 ? 6 : 4));
    }
    p.restore();
}

void drawStereoPicture(QPainter& p, const QRect& r, double centreX) {
    p.save();
    p.setClipRect(r);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies below the rectangle, so the clip set above cuts off the foot of every arc.
    const QPointF source(centreX, r.bottom() + 6);
    // Wave fronts that spread wider the further they travel.
    for (int i = 1; i <= 9; ++i) {
        const double rx = 8.0 * i, ry = 5.0 * i;
        QColor c = theme::kAmber;
        // The arcs fade outwards, from an alpha of 237 for the first to 93 for the ninth.
        c.setAlpha(255 - i * 18);
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse.
        p.drawArc(QRectF(source.x() - rx, source.y() - ry, 2 * rx, 2 * ry), 0, 180 * 16);
    }
    // The two speakers of the stereo image at the outer edges.
    for (double side : {-1.0, 1.0}) {
        const QPointF at(centreX + side * (r.width() / 2.0 - 9), r.top() + 12);
        QPainterPath cone;
        cone.addRect(QRectF(at.x() - 3, at.y() - 5, 6, 10));
        p.fillPath(cone, theme::kWhite);
        QPainterPath horn;
        // The minus sign turns each horn towards the centre: it leaves the box's inner edge and
        // widens from 10 to 18 pixels.
        horn.moveTo(at + QPointF(-side * 3, -5));
        horn.lineTo(at + QPointF(-side * 8, -9));
        horn.lineTo(at + QPointF(-side * 8, 9));
        horn.lineTo(at + QPointF(-side * 3, 5));
        horn.closeSubpath();
        p.fillPath(horn, QColor(200, 200, 200));
    }
    p.restore();
}

} // namespace klv::mixdown
