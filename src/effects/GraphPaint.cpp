// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/GraphPaint.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

namespace klv::graph {

namespace {

// Draws the computed shapes and the sprites with QPainter. Shapes pass through toQt, and the shape
// painters that change pen or brush restore them, so calls do not affect each other. Positions are
// in logical pixels, while source rectangles inside a pixmap are scaled by its device pixel ratio.
// paintGraph ties it together: it prepares an off-screen pixmap, lets the caller's draw function
// paint on it, then copies it to the box in one go.
QPolygonF toQt(const std::vector<Point>& pts) {
    QPolygonF poly;
    poly.reserve(static_cast<int>(pts.size()));
    for (const Point& pt : pts) poly << QPointF(pt.x, pt.y);
    return poly;
}

} // namespace

void fillPolygon(QPainter& p, const Polygon& poly, const QColor& c) {
    p.save();
    // The outline has the fill's colour, so a polygon of zero width still shows as a line.
    p.setPen(c);
    p.setBrush(c);
    p.drawPolygon(toQt(poly));
    p.restore();
}

void strokePolyline(QPainter& p, const Polyline& line, const QColor& c) {
    p.save();
    p.setPen(c);
    p.drawPolyline(toQt(line));
    p.restore();
}

void strokePolyline(QPainter& p, const Polyline& line, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.drawPolyline(toQt(line));
    p.restore();
}

void fillRect(QPainter& p, const Rect& r, const QColor& c) {
    // QRect's corner constructor takes inclusive corners, hence the - 1: right = 141 ends on
    // column 140.
    p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), c);
}

void drawShelvingEq(QPainter& p, const ShelvingEq& eq) {
    p.save();
    p.setPen(Qt::white);
    p.drawLine(QPointF(eq.centreFrom.x, eq.centreFrom.y), QPointF(eq.centreTo.x, eq.centreTo.y));
    p.restore();
    strokePolyline(p, eq.low);
    strokePolyline(p, eq.high);
}

void drawSlider(QPainter& p, const QPixmap& knob, int position, int steps, int W, int y) {
    // sliderX works in logical pixels: a knob 20 pixels wide at ratio 2 counts as 10.
    const int knobWidth = qRound(knob.deviceIndependentSize().width());
    p.drawPixmap(sliderX(position, steps, W, knobWidth), y, knob);
}

namespace {

// A null pixmap counts as width 0, for which revealWidth returns 0.
qreal logicalWidth(const QPixmap& pm) { return pm.isNull() ? 0 : pm.deviceIndependentSize().width(); }

} // namespace

void drawReveal(QPainter& p, const QPixmap& grey, const QPixmap& lit, int width) {
    if (!grey.isNull()) p.drawPixmap(0, 0, grey);
    if (lit.isNull()) return;
    const QSizeF size = lit.deviceIndependentSize();
    const qreal w = std::clamp<qreal>(width, 0, size.width());
    const qreal dpr = lit.devicePixelRatio();
    // The target is logical, the source physical: a width of 30 at ratio 2 copies 60 source
    // pixels, so the lit part stays aligned with the grey one.
    p.drawPixmap(QRectF(0, 0, w, size.height()), lit, QRectF(0, 0, w * dpr, size.height() * dpr));
}

void drawMeter(QPainter& p, const QPixmap& grey, const QPixmap& coloured, int v, int W, int) {
    drawReveal(p, grey, coloured, revealWidth(v, 50, W, qRound(logicalWidth(coloured))));
}

void drawLfo(QPainter& p, const LfoGraph& g) {
    fillRect(p, g.band);
    strokePolyline(p, g.wave, Qt::black);
}

void drawFilter(QPainter& p, const FilterShape& s) {
    if (s.block.right > s.block.left) fillRect(p, s.block);
    fillPolygon(p, s.peak);
}

void drawBarSlider(QPainter& p, const QPixmap& frame, const QPixmap& bar, int y) {
    p.drawPixmap(0, 0, frame);
    p.drawPixmap(2, y, bar);
}

void drawKeyedSprite(QPainter& p, const QPoint& at, const QPixmap& sprite, QPoint keyAt) {
    if (sprite.isNull()) return;
    const QImage img = sprite.toImage();
    const qreal dpr = sprite.devicePixelRatio();
    // Scaled to image pixels, then clamped, because img.pixel() needs a position inside the image.
    keyAt = QPoint(std::clamp(qRound(keyAt.x() * dpr), 0, img.width() - 1),
                   std::clamp(qRound(keyAt.y() * dpr), 0, img.height() - 1));
    QPixmap keyed = sprite;
    // Masks out every pixel of exactly the key colour, also inside the figure. The mask goes on a
    // copy, so the caller's sprite keeps its own.
    keyed.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(keyAt), Qt::MaskInColor)));
    p.drawPixmap(at, keyed);
}

void paintGraph(QWidget* box, QPainter& boxPainter, const QPixmap& background, const QPoint& boxInPanel,
                const std::function<void(QPainter&, int, int)>& draw, QPixmap* kept) {
    const qreal dpr = box->devicePixelRatioF();
    const int W = box->width(), H = box->height();
    QPixmap own;
    QPixmap& pm = kept ? *kept : own;
    // Both tests are needed: a screen with another ratio needs a new pixmap even if the box keeps
    // its logical size.
    if (pm.size() != QSize(W, H) * dpr || pm.devicePixelRatio() != dpr) {
        pm = QPixmap(QSize(W, H) * dpr);
        pm.setDevicePixelRatio(dpr);
    }
    // A kept pixmap still holds the previous picture, so it is cleared for every paint.
    pm.fill(Qt::black);
    {
        // The inner scope ends this painter before pm is drawn onto the box.
        QPainter p(&pm);
        if (!background.isNull()) {
            const qreal bgDpr = background.devicePixelRatio();
            // The source is scaled by the background's own ratio: a box at (10, 80) reads from
            // (20, 160) when that ratio is 2.
            p.drawPixmap(QRectF(0, 0, W, H), background,
                         QRectF(boxInPanel.x() * bgDpr, boxInPanel.y() * bgDpr, W * bgDpr, H * bgDpr));
        }
        draw(p, W, H);
    }
    boxPainter.drawPixmap(0, 0, pm);
}

} // namespace klv::graph
