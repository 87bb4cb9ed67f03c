#include "look/Sprites.h"

#include "look/Artwork.h"
#include "look/Theme.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>

namespace klv::sprites {

using namespace klv::theme;

namespace {

// The colour of a lit bar at fraction t of the width: green, then amber.
QColor litColour(qreal t) {
    const QColor from(90, 200, 40), to = kAmber;
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

} // namespace

QPixmap meter(bool lit, QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("meter%1").arg(lit), size, dpr, [lit, size](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(QPoint(0, 0), size), kBlack);
        const int W = size.width(), H = size.height();
        // Bars 3 pixels wide on a 4-pixel pitch, rising from a third of the height to the top.
        for (int x = 1; x + 3 <= W; x += 4) {
            const qreal t = W > 4 ? qreal(x) / (W - 4) : 0;
            const int h = qRound(H / 3.0 + (H - 4 - H / 3.0) * t);
            const QRect bar(x, H - 2 - h, 3, h);
            if (lit) {
                QLinearGradient g(bar.topLeft(), bar.bottomLeft());
                g.setColorAt(0, litColour(t).lighter(130));
                g.setColorAt(1, litColour(t).darker(140));
                p.fillRect(bar, g);
            } else {
                p.fillRect(bar, QColor(38, 40, 44));
                p.fillRect(QRect(bar.left(), bar.top(), 3, 1), QColor(60, 62, 68));
            }
        }
    });
}

QPixmap combBar(bool lit, QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("comb%1").arg(lit), size, dpr, [lit, size](QPainter& p) {
        const int W = size.width(), H = size.height();
        p.fillRect(QRect(QPoint(0, 0), size), kBlack);
        const QColor tooth = lit ? kAmber : QColor(44, 46, 50);
        const QColor tip = lit ? QColor(255, 226, 130) : QColor(70, 72, 78);
        // Notches of a comb filter: rounded teeth with valleys between them.
        const qreal pitch = W / 30.0;
        for (int i = 0; i < 30; ++i) {
            const qreal x = i * pitch;
            QPainterPath path;
            path.moveTo(x, H - 1);
            path.cubicTo(x + pitch * 0.2, H - 1, x + pitch * 0.25, 4, x + pitch * 0.5, 4);
            path.cubicTo(x + pitch * 0.75, 4, x + pitch * 0.8, H - 1, x + pitch, H - 1);
            path.closeSubpath();
            QLinearGradient g(0, 4, 0, H);
            g.setColorAt(0, tip);
            g.setColorAt(0.35, tooth);
            g.setColorAt(1, tooth.darker(lit ? 180 : 120));
            p.fillPath(path, g);
        }
    });
}

QPixmap sliderKnob(QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("knob"), size, dpr, [size](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(220, 222, 226));
        g.setColorAt(0.5, QColor(140, 142, 148));
        g.setColorAt(1, QColor(70, 72, 76));
        QPainterPath cap;
        cap.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        p.fillPath(cap, g);
        p.setPen(QPen(kBezelDark, 1));
        p.drawPath(cap);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(1, r.height() / 2 - 0.5, r.width() - 2, 1), kAmber);
    });
}

QPixmap signPicture(bool plus, bool lit, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("sign%1%2").arg(plus).arg(lit), QSize(16, 16), dpr,
                                [plus, lit](QPainter& p) {
                                    const QRectF r(0.5, 0.5, 15, 15);
                                    QLinearGradient g(r.topLeft(), r.bottomLeft());
                                    g.setColorAt(0, lit ? QColor(255, 214, 90) : QColor(78, 80, 86));
                                    g.setColorAt(1, lit ? QColor(176, 128, 0) : QColor(26, 27, 30));
                                    QPainterPath face;
                                    face.addRoundedRect(r, 3, 3);
                                    p.fillPath(face, g);
                                    p.setPen(QPen(kBezelDark, 1));
                                    p.drawPath(face);
                                    p.setPen(QPen(lit ? kBlack : QColor(170, 172, 176), 2, Qt::SolidLine, Qt::FlatCap));
                                    p.drawLine(QPointF(4, 8), QPointF(12, 8));
                                    if (plus) p.drawLine(QPointF(8, 4), QPointF(8, 12));
                                });
}

QPixmap tapDot(bool selected, int size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("tapdot%1").arg(selected), QSize(size, size), dpr,
                                [selected, size](QPainter& p) {
                                    p.setRenderHint(QPainter::Antialiasing);
                                    const QColor c = selected ? kAmber : kAqua;
                                    QRadialGradient g(size * 0.4, size * 0.35, size * 0.6);
                                    g.setColorAt(0, c.lighter(150));
                                    g.setColorAt(1, c.darker(130));
                                    p.setPen(QPen(kBlack, 1));
                                    p.setBrush(g);
                                    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
                                });
}

} // namespace klv::sprites
