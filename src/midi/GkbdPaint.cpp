// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdPaint.h"

#include "look/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace klv::gkbd {

using namespace klv::theme;

namespace {

// Draws the keyboard, the disc on a held key and the button faces with their glyphs. The keyboard
// picture is built in layers: a fill in the border colour, the white keys, then the black keys
// over them. This helper takes one pixel off each side of a key, and the strip left uncovered is
// the key's border. The disc is painted separately through the caller's painter, so the keyboard
// picture needs no redrawing when the held note changes.
QRectF inner(const KeyRect& r) { return QRectF(r.left + 1, r.top + 1, r.width() - 2, r.height() - 2); }

void whiteKey(QPainter& p, const KeyRect& r) {
    const QRectF body = inner(r);
    // A key two pixels wide or high has nothing left inside its border, so only the border colour
    // shows.
    if (body.width() <= 0 || body.height() <= 0) return;
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, kKeyIvoryShade); // in the shadow of the panel above
    g.setColorAt(0.06, kKeyIvory);
    g.setColorAt(0.9, kKeyIvory);
    g.setColorAt(1, kKeyIvoryShade); // the rounded front edge
    p.fillRect(body, g);
}

void blackKey(QPainter& p, const KeyRect& r) {
    // The whole rectangle is filled first to cover the white keys beneath; what the two faces
    // leave free remains as the border.
    p.fillRect(QRectF(r.left, r.top, r.width(), r.height()), kKeyEbonyEdge);
    const QRectF body = inner(r);
    if (body.width() <= 0 || body.height() <= 0) return;
    // The top face, then the front face where the key slopes down.
    const qreal front = std::max(1.0, std::floor(body.height() / 10));
    // The front face takes a tenth of the height, at least one pixel: a body 47 pixels high gives
    // a front of 4 and a top of 43.
    const QRectF top(body.left(), body.top(), body.width(), body.height() - front);
    QLinearGradient g(top.topLeft(), top.topRight());
    g.setColorAt(0, kKeyEbonyLight);
    g.setColorAt(0.35, kKeyEbony);
    g.setColorAt(1, kKeyEbonyEdge);
    p.fillRect(top, g);
    p.fillRect(QRectF(body.left(), top.bottom(), body.width(), front), kKeyEbonyLight);
}

} // namespace

QPixmap keyboardPixmap(const KeySize& size, qreal dpr) {
    const QSize logical(imageWidth(size), imageHeight(size));
    // Rounded up so that a fractional ratio does not cut off the last column: 701 logical pixels
    // at 1.25 are 876.25, so 877 are made.
    QPixmap pm(QSize(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr)));
    // Set before the painter is opened, so that the drawing below can use logical pixels.
    pm.setDevicePixelRatio(dpr);
    pm.fill(kKeyEbonyEdge); // the borders between the keys
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // White keys come first, because their fills would otherwise cover the black keys that overlap
    // them.
    for (int note = 0; note < kNotes; ++note)
        if (!isBlackNote(note)) whiteKey(p, keyRect(size, note));
    for (int note = 0; note < kNotes; ++note)
        if (isBlackNote(note)) blackKey(p, keyRect(size, note));
    return pm;
}

void paintHeldMarker(QPainter& p, const KeySize& size, int note) {
    const KeyRect m = heldMarker(size, note);
    if (m.width() <= 0 || m.height() <= 0) return;
    const QRectF r(m.left, m.top, m.width(), m.height());
    // The painter belongs to the caller, so its pen, brush and render hints are put back at the
    // end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The bright spot lies up and to the left of the centre: a disc of 12 pixels moves it by 2 and
    // gets a radius of 7.5.
    QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), std::max(r.width(), r.height()) / 1.6);
    g.setColorAt(0, QColor(255, 232, 150));
    g.setColorAt(0.5, kAmber);
    g.setColorAt(1, QColor(176, 128, 0));
    // Below 6 pixels the outline would take up too much of the disc, so it is left out.
    p.setPen(r.width() >= 6 ? QPen(kAmberDim, 1) : Qt::NoPen);
    p.setBrush(g);
    // Half a pixel inwards on each side keeps the one-pixel outline inside the marker's rectangle.
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

QPixmap buttonGlyph(Glyph glyph, artwork::ButtonFace face, QSize size, qreal dpr) {
    QPixmap pm = artwork::stripButton(face, size, dpr).copy();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = face == artwork::ButtonFace::Lit ? kBlack
                       : face == artwork::ButtonFace::Disabled ? kDisabledText
                                                               : kWhite;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    QPainterPath path;
    switch (glyph) {
    case Glyph::Play:
        path.moveTo(c + QPointF(-3, -5));
        path.lineTo(c + QPointF(5, 0));
        path.lineTo(c + QPointF(-3, 5));
        path.closeSubpath();
        p.fillPath(path, ink);
        break;
    case Glyph::Smaller:
    case Glyph::Bigger: {
        // Three keys, narrow or wide, over a small arrow pair pointing in or out.
        const qreal w = glyph == Glyph::Smaller ? 3 : 5;
        // The block is 9 pixels wide for Smaller and 15 for Bigger; the two black lines below
        // split it into three keys.
        const QRectF keys(c.x() - 1.5 * w, c.y() - 6, 3 * w, 8);
        p.fillRect(keys, ink);
        p.setPen(QPen(kBlack, 1));
        for (int i = 1; i < 3; ++i) p.drawLine(QPointF(keys.left() + i * w, keys.top()), QPointF(keys.left() + i * w, keys.bottom()));
        // Arrows below: pointing in for smaller keys, out for bigger ones.
        p.setPen(QPen(ink, 1.2));
        const qreal y = c.y() + 5;
        for (const qreal side : {-1.0, 1.0}) {
            const qreal in = c.x() + side * 1.5, out = c.x() + side * 7;
            const QPointF tip(glyph == Glyph::Smaller ? in : out, y);
            // The sign makes the barbs point back along the shaft. For Smaller, the left arrow has
            // its tip at -1.5 and its tail at -7, so back is -2; for Bigger the ends swap and back
            // is +2.
            const qreal back = glyph == Glyph::Smaller ? side * 2 : -side * 2; // from the tip towards the tail
            p.drawLine(QPointF(glyph == Glyph::Smaller ? out : in, y), tip);
            p.drawLine(tip, tip + QPointF(back, -2));
            p.drawLine(tip, tip + QPointF(back, 2));
        }
        break;
    }
    }
    return pm;
}

} // namespace klv::gkbd
