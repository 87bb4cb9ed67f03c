// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Sprites.h"

#include "look/Artwork.h"
#include "look/Theme.h"

#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace klv::sprites {

using namespace klv::theme;

namespace {

// The colour of a lit bar at fraction t of the width: green, then amber.
QColor litColour(qreal t) {
    // Mixes each channel on its own: t = 0 gives the green, t = 1 gives kAmber, and t = 0.25 lies
    // a quarter of the way between them.
    const QColor from(90, 200, 40), to = kAmber;
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

} // namespace

// The lit and unlit pictures share the same bar geometry, so one can be shown over part of the
// other and the bars line up. The key holds the state because both are cached at the same size and
// ratio.
QPixmap meter(bool lit, QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("meter%1").arg(lit), size, dpr, [lit, size](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(QPoint(0, 0), size), kBlack);
        const int W = size.width(), H = size.height();
        // Bars 3 pixels wide on a 4-pixel pitch, rising from a third of the height to the top.
        for (int x = 1; x + 3 <= W; x += 4) {
            // A width of 4 still fits one bar, at x = 1, where W - 4 would divide by zero; that
            // bar takes t = 0.
            const qreal t = W > 4 ? qreal(x) / (W - 4) : 0;
            // With H = 30 and t = 0.5 the height is 10 + 16 * 0.5 = 18, so the bar covers rows 10
            // to 27 and two black rows stay below it.
            const int h = qRound(H / 3.0 + (H - 4 - H / 3.0) * t);
            const QRect bar(x, H - 2 - h, 3, h);
            if (lit) {
                // The gradient spans this bar's own height, so short bars run through the full
                // range from light to dark as well.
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

// Draws 30 teeth across the whole width, whatever it is. The pitch is fractional, so a width of
// 160 gives teeth of 5.33 pixels and no gap is left over at the right.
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
            // Control points level with the ends make the curve flat in the valley and at the tip.
            // With a pitch of 5, tooth 4 starts at x = 20, peaks at 22.5 and ends at 25, where
            // tooth 5 starts.
            path.cubicTo(x + pitch * 0.2, H - 1, x + pitch * 0.25, 4, x + pitch * 0.5, 4);
            path.cubicTo(x + pitch * 0.75, 4, x + pitch * 0.8, H - 1, x + pitch, H - 1);
            path.closeSubpath();
            QLinearGradient g(0, 4, 0, H);
            g.setColorAt(0, tip);
            g.setColorAt(0.35, tooth);
            // The unlit tooth is nearly black already, so it is darkened less than the lit one.
            g.setColorAt(1, tooth.darker(lit ? 180 : 120));
            p.fillPath(path, g);
        }
    });
}

// The cap is shaded from a light left edge to a dark right one, with an amber line across its
// middle.
QPixmap sliderKnob(QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("knob"), size, dpr, [size](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(220, 222, 226));
        g.setColorAt(0.5, QColor(140, 142, 148));
        g.setColorAt(1, QColor(70, 72, 76));
        QPainterPath cap;
        // The half-pixel inset puts the centre of the 1-pixel outline on pixel centres, so that at
        // ratio 1 its straight sides are sharp and stay inside the picture.
        cap.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        p.fillPath(cap, g);
        p.setPen(QPen(kBezelDark, 1));
        p.drawPath(cap);
        // For an even height such as 10 the line starts at y = 4.5; without antialiasing it is not
        // smeared over two rows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(1, r.height() / 2 - 0.5, r.width() - 2, 1), kAmber);
    });
}

// Both flags go into the key, which gives four separate cached pictures.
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
                                    // The flat cap ends the strokes exactly at 4 and 12; QPen's
                                    // default square cap would lengthen them by a pixel at each
                                    // end. Two pixels wide and centred on 8, a stroke fills rows
                                    // or columns 7 and 8 at ratio 1.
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
                                    // The centre lies up and left of the middle, which makes the
                                    // dot look like a lit ball. For size 10 it is at (4, 3.5) with
                                    // radius 6; beyond that radius the darker colour continues.
                                    QRadialGradient g(size * 0.4, size * 0.35, size * 0.6);
                                    g.setColorAt(0, c.lighter(150));
                                    g.setColorAt(1, c.darker(130));
                                    p.setPen(QPen(kBlack, 1));
                                    p.setBrush(g);
                                    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
                                });
}

// Shaded across its width, brightest at the left edge, so that the bar looks round.
QPixmap fineBar(QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("finebar"), size, dpr, [size](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(255, 226, 120));
        g.setColorAt(0.45, kAmber);
        g.setColorAt(1, QColor(150, 110, 0));
        QPainterPath bar;
        bar.addRoundedRect(r, 2, 2);
        p.fillPath(bar, g);
        p.setPen(QPen(QColor(60, 40, 0), 1));
        p.drawPath(bar);
    });
}

QPixmap sliderFrame(QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("sliderframe"), size, dpr, [size](QPainter& p) {
        const QRectF r(QPointF(0, 0), size);
        p.fillRect(r, kBlack);
        p.setPen(QPen(kBezelLight, 1));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        // the slot the cap rides in, with marks on both sides
        const qreal cx = r.width() / 2.0;
        // Three pixels wide about the centre, and 3 short of the top and bottom. A width of 17
        // puts it on columns 7 to 9 exactly.
        p.fillRect(QRectF(cx - 1.5, 3, 3, r.height() - 6), QColor(46, 46, 50));
        p.setPen(QPen(QColor(110, 110, 116), 1));
        for (int i = 0; i <= 8; ++i) {
            // Nine marks at equal steps, the first and last 4.5 from the edges: a height of 99
            // puts them 11.25 apart, from 4.5 to 94.5.
            const qreal y = 4.5 + i * (r.height() - 9) / 8.0;
            // Marks 0, 4 and 8, the two ends and the middle, are the long ones.
            const qreal len = i % 4 == 0 ? 5 : 3;
            p.drawLine(QPointF(2.5, y), QPointF(2.5 + len, y));
            p.drawLine(QPointF(r.width() - 2.5 - len, y), QPointF(r.width() - 2.5, y));
        }
    });
}

QPixmap sliderBar(QSize size, qreal dpr) {
    return artwork::drawnPixmap(QStringLiteral("sliderbar"), size, dpr, [size](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(225, 227, 231));
        g.setColorAt(1, QColor(80, 82, 88));
        p.setPen(QPen(kBezelDark, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 1, 1);
        p.setPen(QPen(kAmber, 1));
        // An odd height centres this line on a pixel row: for 11 it lies at 5.5 and fills row 5 at
        // ratio 1.
        p.drawLine(QPointF(3, size.height() / 2.0), QPointF(size.width() - 3, size.height() / 2.0));
    });
}

QPixmap pointingHand(qreal dpr) {
    const QSize size(11, 10);
    return artwork::drawnPixmap(QStringLiteral("hand"), size, dpr, [size, dpr](QPainter& out) {
        // Drawn smooth, then every pixel is made either the key colour or
        // opaque: a keyed sprite has no half-transparent edge.
        QImage img(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)), QImage::Format_ARGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            // This painter must end with its block, before the loop below reads and rewrites the
            // image's pixels.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath hand;
            hand.setFillRule(Qt::WindingFill); // fist and finger as one outline
            hand.addRoundedRect(QRectF(1.5, 0.5, 8.5, 5), 1.5, 1.5);  // the fist
            hand.addRoundedRect(QRectF(3.8, 3, 3, 6.8), 1.3, 1.3);    // the finger, pointing down
            p.setPen(QPen(QColor(40, 40, 40), 0.8));
            p.setBrush(kWhite);
            p.drawPath(hand.simplified());
            p.setPen(QPen(QColor(150, 150, 150), 0.6));
            for (qreal x : {4.0, 6.2, 8.2}) p.drawLine(QPointF(x, 1.2), QPointF(x, 3.6));
            // Painted after the finger lines to cover their tops: they start at y = 1.2 and the
            // cuff reaches down to 1.7.
            p.fillRect(QRectF(1.5, 0.5, 8.5, 1.2), kAmber); // the cuff
        }
        // Runs over device pixels, since width() and height() of an image ignore its ratio.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // An edge pixel of alpha 100 becomes the key colour; one of alpha 128 keeps its
                // red, green and blue and turns fully opaque.
                img.setPixelColor(x, y, c.alpha() < 110 ? kSpriteKey : QColor(c.red(), c.green(), c.blue()));
            }
        // The top-left pixel holds the key colour at every ratio, whatever the drawing left there.
        img.setPixelColor(0, 0, kSpriteKey);
        out.setRenderHint(QPainter::Antialiasing, false);
        // Source mode replaces the pixels underneath instead of blending with them. The target
        // rectangle is the logical size, so an image that was rounded up is fitted back into 11 x
        // 10.
        out.setCompositionMode(QPainter::CompositionMode_Source);
        out.drawImage(QRectF(QPointF(0, 0), size), img);
    });
}

} // namespace klv::sprites
