#include "effects/GraphPaint.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

namespace klv::graph {

namespace {

QPolygonF toQt(const std::vector<Point>& pts) {
    QPolygonF poly;
    poly.reserve(static_cast<int>(pts.size()));
    for (const Point& pt : pts) poly << QPointF(pt.x, pt.y);
    return poly;
}

} // namespace

void fillPolygon(QPainter& p, const Polygon& poly, const QColor& c) {
    p.save();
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

void drawSlider(QPainter& p, const QPixmap& knob, int position, int steps, int W) {
    const int knobWidth = qRound(knob.deviceIndependentSize().width());
    p.drawPixmap(sliderX(position, steps, W, knobWidth), 0, knob);
}

void drawMeter(QPainter& p, const QPixmap& grey, const QPixmap& coloured, int v, int W, int H) {
    p.drawPixmap(0, 0, grey);
    const int w = std::clamp(meterWidth(v, W), 0, W);
    const qreal dpr = coloured.devicePixelRatio();
    p.drawPixmap(QRectF(0, 0, w, H), coloured, QRectF(0, 0, w * dpr, H * dpr));
}

void drawKeyedSprite(QPainter& p, const QPoint& at, const QPixmap& sprite, QPoint keyAt) {
    if (sprite.isNull()) return;
    const QImage img = sprite.toImage();
    const qreal dpr = sprite.devicePixelRatio();
    keyAt = QPoint(std::clamp(qRound(keyAt.x() * dpr), 0, img.width() - 1),
                   std::clamp(qRound(keyAt.y() * dpr), 0, img.height() - 1));
    QPixmap keyed = sprite;
    keyed.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(keyAt), Qt::MaskInColor)));
    p.drawPixmap(at, keyed);
}

void paintGraph(QWidget* box, QPainter& boxPainter, const QPixmap& background, const QPoint& boxInPanel,
                const std::function<void(QPainter&, int, int)>& draw) {
    const qreal dpr = box->devicePixelRatioF();
    const int W = box->width(), H = box->height();
    QPixmap pm(QSize(W, H) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::black);
    {
        QPainter p(&pm);
        if (!background.isNull()) {
            const qreal bgDpr = background.devicePixelRatio();
            p.drawPixmap(QRectF(0, 0, W, H), background,
                         QRectF(boxInPanel.x() * bgDpr, boxInPanel.y() * bgDpr, W * bgDpr, H * bgDpr));
        }
        draw(p, W, H);
    }
    boxPainter.drawPixmap(0, 0, pm);
}

} // namespace klv::graph
