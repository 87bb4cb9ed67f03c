// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Artwork.h"

#include "look/ArtStore.h"
#include "look/Theme.h"

#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace klv::theme {

// Qt tries the families in this order, and the style hint only steers its choice when none of them
// is installed. The size is in pixels, not points, so text keeps its place in the fixed layouts
// below whatever the screen's DPI. `label` and `modelName` start from this font and replace its
// families.
QFont uiFont(int pixelSize) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                   QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("DejaVu Sans Mono"),
                   QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace klv::theme

namespace klv::artwork {

using namespace klv::theme;

// The one key for both the pixmap cache and the art store: "strip" at 800 x 52 and ratio 2 gives
// "klv:strip:800x52@2". A change of format here makes stored pictures under the old keys
// unfindable. The arg calls run one after another, so `key` must hold no place marker such as %1.
QString cacheKey(const QString& key, QSize size, qreal dpr) {
    return QStringLiteral("klv:%1:%2x%3@%4").arg(key).arg(size.width()).arg(size.height()).arg(dpr);
}

QImage render(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that `paint` works in logical coordinates at any ratio.
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised memory; whatever `paint` leaves untouched must come out
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return image;
}

namespace {

// Draws through `paint` into a pixmap of logical `size` at `dpr`, cached under
// `key`; a picture drawn when the program was built is taken as it is.
QPixmap cached(const QString& key, QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    // Only the key, size and ratio tell pictures apart. Anything else that changes what `paint`
    // draws has to be part of `key`, or a picture made for other inputs is returned.
    const QString fullKey = cacheKey(key, size, dpr);
    QPixmap pm;
    if (QPixmapCache::find(fullKey, &pm)) return pm;
    // The store is asked only after the pixmap cache misses, and gives a null image for a key it
    // does not hold.
    QImage image = artstore::find(fullKey);
    if (image.isNull()) {
        image = render(size, dpr, paint);
        // An unset recorder tests false. Pictures from either cache never get here, so a recorder
        // sees just those that were really drawn.
        if (const artstore::Recorder& record = artstore::recorder()) record(fullKey, image);
    }
    // A stored picture is read in place, at any ratio.
    image.setDevicePixelRatio(dpr);
    // The pixmap may go on using the store's bytes instead of a copy, which is why
    // `artstore::setStore` clears the pixmap cache before it lets a blob go.
    pm = QPixmap::fromImage(std::move(image));
    // The cache may refuse a picture or drop it later; the caller still gets its pixmap, and the
    // next call finds or draws the picture again.
    QPixmapCache::insert(fullKey, pm);
    return pm;
}

// Brushed dark metal with a faint horizontal grain: the shades of one column,
// worked out row by row and stretched over the width in one draw. (Drawn as a
// gradient and a line a row, a tall panel cost the raster engine a hand-over
// to its worker threads for every line.)
void metal(QPainter& p, const QRectF& r) {
    // The ratio sets how many rows the column needs: one per device row, so a height of 52 at
    // ratio 2 takes 104.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const int top = int(r.top());
    // At least one row, since an image without rows would be null.
    const int rows = std::max(1, qCeil(r.height() * dpr));
    QImage column(1, rows, QImage::Format_ARGB32_Premultiplied);
    const auto mix = [](int a, int b, qreal t) { return a + (b - a) * t; };
    for (int row = 0; row < rows; ++row) {
        // The gradient's shade at the middle of the device row.
        const qreal t = std::clamp((row + 0.5) / dpr / r.height(), 0.0, 1.0);
        qreal red = mix(kPanelTop.red(), kPanelBottom.red(), t);
        qreal green = mix(kPanelTop.green(), kPanelBottom.green(), t);
        qreal blue = mix(kPanelTop.blue(), kPanelBottom.blue(), t);
        // A grain line one pixel high on every second row.
        const int y = int(std::floor(r.top() + row / dpr));
        // Parity is counted in logical rows from the panel's top, so the grain keeps its look at
        // any whole ratio: at ratio 2, device rows 0 and 1 both give the first logical row and get
        // grain, rows 2 and 3 give the next and get none.
        if ((y - top) % 2 == 0 && y < int(r.bottom())) {
            // The product modulo 11 scatters the strength without a random source, so the same
            // panel always comes out alike. For y from 0 up, alpha runs from 1/255 to 11/255: y =
            // 0 gives 6 + 0 - 5 = 1, y = 2 gives 6 + 9 - 5 = 10.
            const qreal alpha = (6 + ((y * 7919) % 11) - 5) / 255.0;
            red += (255 - red) * alpha;
            green += (255 - green) * alpha;
            blue += (255 - blue) * alpha;
        }
        // qRgb sets full alpha, so the value is already valid in the premultiplied format.
        column.setPixel(0, row, qRgb(qRound(red), qRound(green), qRound(blue)));
    }
    // The target is in logical units, so the column's rows fall back onto device rows while its
    // single pixel is stretched sideways. Every column of the metal is therefore the same, which
    // `paintStripPanel` depends on.
    p.drawImage(r, column);
}

// A sunken window: dark inside, shadow above and left, light below and right.
void recess(QPainter& p, const QRectF& r, const QColor& inside) {
    p.save();
    // Without antialiasing the bezel lines stay one sharp pixel wide; the restore below gives the
    // caller its own setting back.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, inside);
    p.setPen(kBezelDark);
    // The bezel lies outside `r`, so callers leave room around it. The right and bottom of a
    // QRectF are its far edges: for (7, 24, 32, 21) they are 39 and 45, which puts the dark lines
    // at x 6 and y 23 and the light ones at x 40 and y 46.
    p.drawLine(r.topLeft() + QPointF(-1, -1), r.topRight() + QPointF(0, -1));
    p.drawLine(r.topLeft() + QPointF(-1, -1), r.bottomLeft() + QPointF(-1, 0));
    p.setPen(kBezelLight);
    p.drawLine(r.bottomLeft() + QPointF(-1, 1), r.bottomRight() + QPointF(1, 1));
    p.drawLine(r.topRight() + QPointF(1, -1), r.bottomRight() + QPointF(1, 1));
    p.restore();
}

// The gradient's centre is moved up and left by a third of the radius, so the light seems to come
// from there, as it does in `recess`. Pen and brush stay changed on the painter; code that draws
// after a screw sets its own.
void screw(QPainter& p, QPointF c, qreal radius) {
    QRadialGradient g(c - QPointF(radius / 3, radius / 3), radius * 1.4);
    g.setColorAt(0, QColor(170, 172, 176));
    g.setColorAt(1, QColor(40, 41, 44));
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(20, 20, 22), radius / 3));
    p.drawLine(c - QPointF(radius * 0.6, 0), c + QPointF(radius * 0.6, 0));
}

// `letterSpacing` is a percentage of the font's normal advance: 100 leaves it alone, 130 spreads
// the letters by almost a third. Font and pen stay set on the painter afterwards.
void label(QPainter& p, const QRectF& r, const QString& text, const QColor& c, int pixelSize, bool bold,
           Qt::Alignment align = Qt::AlignCenter, qreal letterSpacing = 100) {
    QFont f = uiFont(pixelSize);
    f.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    f.setBold(bold);
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, align, text);
}

// The model name as an outline, centred on `centreX` and standing on `bottom`.
QPainterPath modelName(int pixelSize, qreal centreX, qreal bottom) {
    QFont f = uiFont(pixelSize);
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setBold(true);
    f.setItalic(true);
    QPainterPath path;
    path.addText(0, 0, f, QStringLiteral("KLV-3500"));
    // The text is laid out at the origin, measured and then moved, because its size depends on
    // which font is installed. Centring on the outline's own bounds keeps the name in place with
    // any of them.
    const QRectF b = path.boundingRect();
    path.translate(centreX - b.center().x(), bottom - b.bottom());
    return path;
}

// A metal plate with rounded corners and a light rim, over the whole of `r`.
void roundedPlate(QPainter& p, const QRectF& r) {
    QPainterPath outline;
    // Drawn half a pixel inside, so the one-pixel rim covers exactly the outermost pixels instead
    // of being half cut off by the picture's edge.
    outline.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.save();
    // The metal is a plain rectangle, so the clip is what rounds its corners. It is lifted before
    // the rim is drawn, or the outer half of the rim's pen would be cut away.
    p.setClipPath(outline);
    metal(p, r);
    p.restore();
    p.setPen(QPen(kBezelLight, 1));
    // drawPath also fills with the current brush, so the painter must arrive here with none set,
    // as a fresh one from `render` does; otherwise the metal would be covered.
    p.drawPath(outline);
}

} // namespace

// Everything but the badge has a fixed place from the left. `paintStripPanel` cuts this layout at
// x 600, so anything added must keep clear of that column and stay wholly on one side of it.
void drawStripPanel(QPainter& p, QSize size) {
    const QRectF r(QPointF(0, 0), size);
    metal(p, r);
    // amber pin line along the top, dark groove along the bottom
    p.fillRect(QRectF(0, 0, r.width(), 1), kAmberDim);
    p.fillRect(QRectF(0, r.height() - 2, r.width(), 2), kBezelDark);
    label(p, QRectF(7, 7, 32, 14), QStringLiteral("No."), kAmber, 9, true,
          Qt::AlignHCenter | Qt::AlignVCenter, 110);
    label(p, QRectF(48, 7, 130, 14), QStringLiteral("PATCH NAME"), kAmber, 9, true,
          Qt::AlignLeft | Qt::AlignVCenter, 130);
    // display windows behind the patch number and name
    recess(p, QRectF(7, 24, 32, 21), kLcdBack);
    recess(p, QRectF(47, 24, 487, 21), kLcdBack);
    // the maker's badge right of the buttons
    if (r.width() > 660) {
        // The badge ends 10 short of the right edge: at width 800 it spans 650 to 790. Its texts
        // are aligned right, so they keep that distance at any width, and `paintStripPanel` can
        // move them as one piece.
        const QRectF badge(650, 6, r.width() - 660, 40);
        label(p, badge.adjusted(0, 0, 0, -18), QStringLiteral("KLV-3500"), kAmber, 15, true,
              Qt::AlignRight | Qt::AlignVCenter, 110);
        label(p, badge.adjusted(0, 22, 0, 0), QStringLiteral("LIBRARIAN / EDITOR"), QColor(170, 170, 170), 8,
              false, Qt::AlignRight | Qt::AlignVCenter, 140);
    }
}

QPixmap stripPanel(QSize size, qreal dpr) {
    return cached(QStringLiteral("strip"), size, dpr, [size](QPainter& p) { drawStripPanel(p, size); });
}

void paintStripPanel(QPainter& p, QSize size, qreal dpr) {
    // A wider strip differs from the base one only in more plain metal
    // between the displays and the right-aligned badge, and the metal is the
    // same in every column: the base strip's left part, its right part at the
    // right end, and a plain column of it stretched between. So one picture
    // (drawn when the program was built) serves every window width, painted
    // in three pieces rather than kept again at the window's width.
    constexpr int kBase = 800, kRight = 200, kPlain = 600;
    // With a fractional ratio the cuts between the pieces could fall inside a device pixel, so the
    // strip is then drawn at its full size. So are strips no wider than the base, which have
    // nothing to stretch.
    if (size.width() <= kBase || dpr != std::round(dpr)) {
        p.drawPixmap(0, 0, stripPanel(size, dpr));
        return;
    }
    const QPixmap base = stripPanel(QSize(kBase, size.height()), dpr);
    const qreal h = size.height();
    // drawPixmap takes its source rectangle in the pixmap's device pixels but its target in
    // logical units: at ratio 2 the right piece is read from x 1200, 400 wide.
    const auto source = [dpr, h](qreal x, qreal w) { return QRectF(x * dpr, 0, w * dpr, h * dpr); };
    p.drawPixmap(QRectF(0, 0, kPlain, h), base, source(0, kPlain));
    // Column 600 lies between the name window, which ends near 535, and the badge, which begins at
    // 650. For a strip 1100 wide it is stretched over 600 to 900, and the right piece then fills
    // 900 to 1100.
    p.drawPixmap(QRectF(kPlain, 0, size.width() - kPlain - kRight, h), base, source(kPlain, 1));
    p.drawPixmap(QRectF(size.width() - kRight, 0, kRight, h), base, source(kBase - kRight, kRight));
}

QPixmap toolStrip(QSize size, qreal dpr) {
    return cached(QStringLiteral("toolstrip"), size, dpr, [size](QPainter& p) {
        const QRectF r(QPointF(0, 0), size);
        metal(p, r);
        p.fillRect(QRectF(0, 0, r.width(), 1), kAmberDim);
        p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), kBezelDark);
    });
}

// The face goes into the key as its number, so reordering the `ButtonFace` values changes which
// stored picture each one finds.
QPixmap stripButton(ButtonFace face, QSize size, qreal dpr) {
    return cached(QStringLiteral("button%1").arg(int(face)), size, dpr, [face, size](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        switch (face) {
        case ButtonFace::Up:
            g.setColorAt(0, QColor(92, 95, 102));
            g.setColorAt(0.5, QColor(52, 54, 59));
            g.setColorAt(1, QColor(30, 31, 34));
            break;
        case ButtonFace::Down:
            g.setColorAt(0, QColor(18, 18, 20));
            g.setColorAt(1, QColor(48, 50, 54));
            break;
        case ButtonFace::Disabled:
            g.setColorAt(0, QColor(40, 41, 44));
            g.setColorAt(1, QColor(28, 29, 31));
            break;
        case ButtonFace::Lit:
            // A deep amber lamp: the black caption of a lit button and the
            // yellow one of a pointed-at button both read on it.
            g.setColorAt(0, QColor(222, 122, 24));
            g.setColorAt(0.5, QColor(184, 84, 0));
            g.setColorAt(1, QColor(134, 58, 0));
            break;
        }
        QPainterPath path;
        path.addRoundedRect(r, 3, 3);
        p.fillPath(path, g);
        p.setPen(QPen(kBezelDark, 1));
        p.drawPath(path);
        if (face == ButtonFace::Up || face == ButtonFace::Lit) {
            p.setPen(QPen(QColor(255, 255, 255, face == ButtonFace::Lit ? 150 : 70), 1));
            // The highlight starts and ends 3 in from the sides, the corner radius, so it stays on
            // the straight part of the top edge.
            p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
        }
        if (face == ButtonFace::Lit) {
            // a soft glow from the lamp behind the cap
            QRadialGradient glow(r.center(), r.width() / 2);
            glow.setColorAt(0, QColor(255, 150, 40, 40));
            glow.setColorAt(1, QColor(255, 150, 40, 0));
            // Painted last and through the same path, so the glow tints the edge and highlight too
            // but does not spill past the rounded corners. It fades to nothing at half the
            // button's width.
            p.fillPath(path, glow);
        }
    });
}

QPixmap selectorBackground(const QString& title, QSize size, QRect window, qreal dpr, bool faderTrack) {
    // The title and the window's place are drawn into the picture, so both are in the key: another
    // language or layout gets a picture of its own. The flag is written as 0 or 1.
    const QString key = QStringLiteral("sel:%1:%2,%3,%4,%5:%6")
                            .arg(title)
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())
                            .arg(faderTrack);
    return cached(key, size, dpr, [=](QPainter& p) {
        const QRectF r(QPointF(0, 0), size);
        roundedPlate(p, r);
        label(p, QRectF(0, 6, r.width(), 16), title, kAmber, 10, true, Qt::AlignCenter, 130);
        p.fillRect(QRectF(10, 22, r.width() - 20, 1), kAmberDim);
        // Grown by 2 on each side, so that the bezel stands clear of whatever fills `window`.
        recess(p, QRectF(window).adjusted(-2, -2, 2, 2), kBlack);
        if (faderTrack) {
            // the slot the fader cap rides in, with a scale on its right
            const qreal x = window.left() + 23;
            p.fillRect(QRectF(x - 1.5, window.top() + 4, 3, window.height() - 8), QColor(40, 40, 44));
            p.setPen(QColor(90, 90, 96));
            for (int i = 0; i <= 10; ++i) {
                const qreal y = window.top() + 6 + i * (window.height() - 12) / 10.0;
                // Eleven marks divide the height less 12 into ten steps: a window 212 high has one
                // every 20. Marks 0, 5 and 10 are 8 long, the others 4, and all begin 12 in from
                // the right.
                p.drawLine(QPointF(window.right() - 12, y), QPointF(window.right() - (i % 5 ? 8 : 4), y));
            }
        }
        screw(p, QPointF(6, r.height() - 6), 2.5);
        screw(p, QPointF(r.width() - 6, r.height() - 6), 2.5);
    });
}

QPixmap mixBar(qreal dpr) {
    return cached(QStringLiteral("mixbar"), QSize(59, 13), dpr, [](QPainter& p) {
        // Antialiasing would blend edge pixels with the key colour, and a blended pixel no longer
        // matches it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(0, 0, 59, 13), kSpriteKey);
        // the fader cap on the left, the key colour under x 50 stays see-through
        QLinearGradient g(0, 0, 0, 13);
        g.setColorAt(0, QColor(210, 212, 216));
        g.setColorAt(0.45, QColor(120, 122, 128));
        g.setColorAt(1, QColor(60, 62, 66));
        p.fillRect(QRect(0, 0, 46, 13), g);
        p.setPen(kBezelDark);
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height, so 45 x 12 just encloses the 46 x 13 fill.
        p.drawRect(QRect(0, 0, 45, 12));
        p.fillRect(QRect(28, 6, 15, 1), kAmber);
    });
}

QPixmap mixKnob(qreal dpr) {
    return cached(QStringLiteral("mixknob"), QSize(7, 19), dpr, [](QPainter& p) {
        const QRectF r(0, 0, 7, 19);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(215, 217, 222));
        g.setColorAt(0.5, QColor(140, 142, 148));
        g.setColorAt(1, QColor(62, 64, 68));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, g);
        p.setPen(kBezelDark);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.fillRect(QRectF(3, 2, 1, 12), kAmber); // the index line
    });
}

QPixmap logo(qreal dpr) {
    return cached(QStringLiteral("logo"), kLogoSize, dpr, [](QPainter& p) {
        const QRectF r(QPointF(0, 0), kLogoSize);
        const QPainterPath text = modelName(64, r.center().x(), 66);
        p.setPen(QPen(QColor(239, 183, 0, 80), 1.2));
        // Fill and outline are both mostly transparent and no background is painted, so whatever
        // lies under the logo shows through.
        p.setBrush(QColor(239, 183, 0, 18));
        p.drawPath(text);
        label(p, QRectF(0, 74, 513, 20), QStringLiteral("DIGITAL MULTI EFFECTS PROCESSOR"),
              QColor(239, 183, 0, 70), 12, true, Qt::AlignCenter, 180);
    });
}

QPixmap splash(qreal dpr) {
    return cached(QStringLiteral("splash"), QSize(377, 246), dpr, [](QPainter& p) {
        const QRectF r(0, 0, 377, 246);
        metal(p, r);
        p.setPen(QPen(kBezelLight, 1));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        // rack ears
        for (qreal x : {14.0, 363.0}) {
            // The screws mirror each other: 377 - 14 = 363 across, and 246 - 20 = 226 down.
            screw(p, QPointF(x, 20), 5);
            screw(p, QPointF(x, 226), 5);
        }
        label(p, QRectF(0, 22, 377, 14), QStringLiteral("ORVO"), QColor(200, 200, 200), 11, true,
              Qt::AlignCenter, 220);
        const QPainterPath title = modelName(44, 188.5, 92);
        // The gradient ends at 92, where `modelName` stands the letters, so the full amber falls
        // on their feet.
        QLinearGradient gold(0, 50, 0, 92);
        gold.setColorAt(0, QColor(255, 222, 110));
        gold.setColorAt(1, kAmber);
        p.setPen(QPen(QColor(60, 40, 0), 1));
        p.setBrush(gold);
        p.drawPath(title);
        label(p, QRectF(0, 98, 377, 16), QStringLiteral("LIBRARIAN / EDITOR"), QColor(220, 220, 220), 11,
              true, Qt::AlignCenter, 200);
        // an LCD window with the program's name and version
        const QRectF lcd(60, 130, 257, 44);
        recess(p, lcd, kLcdBack);
        QFont mono = uiFont(15);
        p.setFont(mono);
        p.setPen(kLime);
        // The window is 44 high and holds two lines of 19: this one from y 133 to 152, the version
        // from 152 to 171.
        p.drawText(lcd.adjusted(10, 3, -10, -22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("KLV-3500ED"));
        // KLV_VERSION must expand to a string literal. It is not in the key, so a stored splash
        // shows the version it was drawn with.
        p.drawText(lcd.adjusted(10, 22, -10, -3), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Ver %1").arg(QStringLiteral(KLV_VERSION)));
        // lamps
        for (int i = 0; i < 5; ++i) {
            QRadialGradient g(QPointF(130 + i * 29, 196), 5);
            g.setColorAt(0, i == 0 ? QColor(255, 230, 140) : QColor(90, 70, 20));
            g.setColorAt(1, i == 0 ? kAmber : QColor(40, 30, 8));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(130 + i * 29, 196), 4, 4);
        }
        label(p, QRectF(0, 212, 377, 14), QStringLiteral("MIDI SYSTEM EXCLUSIVE PATCH LIBRARIAN"),
              QColor(150, 150, 150), 8, false, Qt::AlignCenter, 150);
    });
}

namespace {

// Draws the groove and the scale for a knob whose centre moves from half a knob below the box's
// top to half a knob above its bottom. With a box 111 high, a knob of 11 and 10 divisions, the
// travel is 100 and the marks stand at 5.5, 15.5 and so on to 105.5 from the top.
void faderSlot(QPainter& p, const FaderSlot& f) {
    const QRectF box(f.box);
    const qreal half = f.knobHeight / 2.0;
    // The groove the knob rides in, from the knob's top centre to its bottom one.
    const QRectF groove(box.center().x() - 1.5, box.top() + half - 2, 3, box.height() - f.knobHeight + 4);
    recess(p, groove, QColor(10, 10, 12));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int travel = f.box.height() - f.knobHeight;
    // No divisions means no marks; the test also keeps the division below from being by zero.
    for (int i = 0; f.divisions > 0 && i <= f.divisions; ++i) {
        const qreal y = box.top() + half + qreal(travel) * i / f.divisions;
        // Both ends are major, and the middle only when the number of divisions is even: of 10 it
        // is mark 5, of 5 there is none.
        const bool major = i == 0 || i == f.divisions || 2 * i == f.divisions;
        p.setPen(major ? kAmberDim : QColor(110, 110, 116));
        const qreal len = major ? 5 : 3;
        p.drawLine(QPointF(box.left() - 2 - len, y), QPointF(box.left() - 3, y));
        p.drawLine(QPointF(box.right() + 3, y), QPointF(box.right() + 2 + len, y));
    }
    p.restore();
}

} // namespace

void drawPanelLabel(QPainter& p, const PanelLabel& l) {
    label(p, QRectF(l.rect), l.text, kAmber, 9, true, l.align, 120);
}

QPixmap editorPanel(const QString& key, QSize size, const std::vector<PanelLabel>& labels,
                    const std::vector<QRect>& windows, qreal dpr,
                    const std::function<void(QPainter&)>& pictures) {
    // Capturing by reference is enough, since `cached` runs the function before it returns and
    // keeps no hold on it. Labels, windows and pictures are not in the key by themselves: `key`
    // has to stand for all of them.
    return cached(QStringLiteral("panel:") + key, size, dpr, [&](QPainter& p) {
        const QRectF r(QPointF(0, 0), size);
        // Fills the corners that the rounded plate leaves open, so the panel has no see-through
        // pixels and can be stored as an opaque picture.
        p.fillRect(r, kBlack);
        roundedPlate(p, r);
        for (const PanelLabel& l : labels)
            drawPanelLabel(p, l);
        for (const QRect& w : windows)
            recess(p, QRectF(w), kBlack);
        // Calling an empty std::function would throw. The save and restore around the call keep
        // its transform, clip or pens from reaching the screws.
        if (pictures) {
            p.save();
            pictures(p);
            p.restore();
        }
        screw(p, QPointF(6, 6), 2.5);
        screw(p, QPointF(r.width() - 6, 6), 2.5);
        screw(p, QPointF(6, r.height() - 6), 2.5);
        screw(p, QPointF(r.width() - 6, r.height() - 6), 2.5);
    });
}

// Rules come first, then faders, then texts, so a later kind lies over an earlier one where they
// meet. The dotted pen is dropped again before the faders are drawn.
void drawPanelMarks(QPainter& p, const PanelMarks& marks) {
    p.save();
    p.setPen(QPen(QColor(150, 150, 156, 70), 1, Qt::DotLine));
    for (const QLineF& l : marks.rules)
        p.drawLine(l);
    p.restore();
    for (const FaderSlot& f : marks.faders)
        faderSlot(p, f);
    for (const PanelLabel& l : marks.scaleTexts)
        label(p, QRectF(l.rect), l.text, QColor(170, 170, 176), 8, false, l.align, 100);
}

QPixmap faderKnob(qreal dpr) {
    return cached(QStringLiteral("faderknob"), QSize(10, 11), dpr, [](QPainter& p) {
        // Square edges only, so that the key colour stays exact at any pixel ratio.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(0, 0, 10, 11), kSpriteKey);
        QLinearGradient g(0, 0, 0, 11);
        g.setColorAt(0, QColor(226, 228, 232));
        g.setColorAt(0.5, QColor(140, 142, 148));
        g.setColorAt(1, QColor(70, 72, 76));
        // This fill and the next overlap in a cross that leaves out the four corner pixels, where
        // the key colour remains: a rounded cap without antialiasing.
        p.fillRect(QRect(1, 0, 8, 11), g);
        p.fillRect(QRect(0, 1, 10, 9), g);
        p.fillRect(QRect(0, 10, 10, 1), QColor(40, 41, 44));
        p.fillRect(QRect(1, 10, 8, 1), QColor(40, 41, 44));
        // The dark bottom row has just covered the two lower corners, so they get the key colour
        // back. These fills must stay after it.
        p.fillRect(QRect(0, 10, 1, 1), kSpriteKey);
        p.fillRect(QRect(9, 10, 1, 1), kSpriteKey);
        p.fillRect(QRect(1, 5, 8, 1), kAmber); // the index line
    });
}

QPixmap bandBar(qreal dpr) {
    return cached(QStringLiteral("bandbar"), QSize(8, 9), dpr, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QLinearGradient g(0, 0, 0, 9);
        g.setColorAt(0, QColor(255, 222, 110));
        g.setColorAt(0.5, kAmber);
        g.setColorAt(1, QColor(150, 108, 0));
        p.fillRect(QRect(0, 0, 8, 9), g);
        p.fillRect(QRect(0, 4, 8, 1), QColor(60, 40, 0));
        p.setPen(QColor(80, 56, 0));
        p.drawRect(QRectF(0.5, 0.5, 7, 8));
    });
}

QPixmap selectorButton(const QString& caption, int image, QSize size, qreal dpr) {
    // `image` is a pair of bits: 0 is plain, 1 pressed, 2 selected and 3 both.
    const bool pressed = image & 1, selected = image & 2;
    return cached(QStringLiteral("bandsel:%1:%2").arg(caption).arg(image), size, dpr, [=](QPainter& p) {
        const QRectF r = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        if (pressed) {
            g.setColorAt(0, QColor(16, 16, 18));
            g.setColorAt(1, QColor(46, 48, 52));
        } else {
            g.setColorAt(0, QColor(92, 95, 102));
            g.setColorAt(0.5, QColor(52, 54, 59));
            g.setColorAt(1, QColor(30, 31, 34));
        }
        QPainterPath path;
        path.addRoundedRect(r, 3, 3);
        p.fillPath(path, g);
        p.setPen(QPen(selected ? kAmber : kBezelDark, 1));
        p.drawPath(path);
        if (!pressed) {
            p.setPen(QPen(QColor(255, 255, 255, 60), 1));
            p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
        }
        // A lamp at the left that lights for the selected band.
        const QPointF lamp(r.left() + 5, r.center().y());
        QRadialGradient lg(lamp, 3);
        lg.setColorAt(0, selected ? QColor(255, 236, 150) : QColor(70, 56, 20));
        lg.setColorAt(1, selected ? kAmber : QColor(34, 28, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(lg);
        p.drawEllipse(lamp, 2.2, 2.2);
        // Top and bottom move together, so the caption sinks by one pixel when pressed without
        // changing its height. The 8 on the left clears the lamp, which reaches 5 + 2.2 = 7.2.
        const QRectF text = r.adjusted(8, pressed ? 1 : 0, 0, pressed ? 1 : 0);
        label(p, text, caption, selected ? kYellow : QColor(200, 200, 204), 8, true, Qt::AlignCenter, 100);
    });
}

void panelText(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align, int pixelSize) {
    label(p, r, text, kAmber, pixelSize, true, align, 110);
}

// Gives other code the same cache and store. Its keys share one space with those used here, such
// as "logo" or "splash", so a caller needs a name of its own.
QPixmap drawnPixmap(const QString& key, QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    return cached(key, size, dpr, paint);
}

// Leaves four free pixels before the field and centres on its height. For a field at (100, 50), 40
// x 20, and width 60, the label is at x 100 - 4 - 60 = 36 and y 59 - 7 + 1 = 53, so it covers x 36
// to 95. The 1 makes up for QRect's centre being rounded down.
PanelLabel labelBefore(const QRect& field, const QString& text, int width) {
    const int h = 14;
    return {QRect(field.left() - 4 - width, field.center().y() - h / 2 + 1, width, h), text,
            Qt::AlignRight | Qt::AlignVCenter};
}

// QRect's right() is the last column inside, so 5 leaves the same four-pixel gap as `labelBefore`:
// a field covering x 100 to 139 puts the label at 144.
PanelLabel labelAfter(const QRect& field, const QString& text, int width) {
    const int h = 14;
    return {QRect(field.right() + 5, field.center().y() - h / 2 + 1, width, h), text,
            Qt::AlignLeft | Qt::AlignVCenter};
}

QPixmap tapButton(bool pressed, qreal dpr) {
    return cached(QStringLiteral("tap%1").arg(pressed), QSize(54, 31), dpr, [pressed](QPainter& p) {
        const QRectF well(0, 0, 54, 31);
        p.fillRect(well, kBlack);
        // a rubber pad in a dark well; pressed, it sinks and its lamp lights
        const QRectF pad = well.adjusted(3.5, 3.5, -3.5, -3.5).translated(0, pressed ? 1 : 0);
        QPainterPath path;
        path.addRoundedRect(pad, 4, 4);
        QLinearGradient g(pad.topLeft(), pad.bottomLeft());
        if (pressed) {
            g.setColorAt(0, QColor(30, 31, 34));
            g.setColorAt(1, QColor(58, 60, 64));
        } else {
            g.setColorAt(0, QColor(104, 107, 114));
            g.setColorAt(0.5, QColor(60, 62, 68));
            g.setColorAt(1, QColor(34, 35, 39));
        }
        p.fillPath(path, g);
        p.setPen(QPen(pressed ? kBezelDark : kBezelLight, 1));
        p.drawPath(path);
        if (!pressed) {
            p.setPen(QPen(QColor(255, 255, 255, 60), 1));
            p.drawLine(QPointF(pad.left() + 4, pad.top() + 1.5), QPointF(pad.right() - 4, pad.top() + 1.5));
        }
        // The lamp takes x 6 to 11 of the pad, and the caption is centred in what remains from 12
        // on. Both are placed from the pad, so they sink with it when pressed.
        const QRectF lamp(pad.left() + 6, pad.center().y() - 2.5, 5, 5);
        QRadialGradient lit(lamp.center(), 4);
        lit.setColorAt(0, pressed ? QColor(255, 236, 150) : QColor(90, 70, 20));
        lit.setColorAt(1, pressed ? kAmber : QColor(40, 30, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawEllipse(lamp);
        label(p, pad.adjusted(12, 0, 0, 0), QStringLiteral("TAP"), pressed ? kAmber : QColor(220, 220, 220),
              10, true, Qt::AlignCenter, 130);
    });
}

void drawNote(QPainter& p, const QRectF& cell, int index, const QColor& colour) {
    // How each note is drawn: flags on the stem, a dot, a triplet's 3, an open head.
    struct Shape {
        int flags;
        bool dotted, triplet, open, stem;
    };
    // Rows run from the shortest note to the longest: thirty-second, sixteenth triplet, sixteenth,
    // eighth triplet, dotted sixteenth and so on up to the half note. The row number is the
    // `index` callers pass, so the order must not change.
    static constexpr Shape kShapes[] = {
        {3, false, false, false, true}, {2, false, true, false, true}, {2, false, false, false, true},
        {1, false, true, false, true},  {2, true, false, false, true}, {1, false, false, false, true},
        {0, false, true, false, true},  {1, true, false, false, true}, {0, false, false, false, true},
        {0, true, false, false, true},  {0, false, false, true, true},
    };
    // An index out of range takes the nearest end. The 10 is the last row's number and has to
    // follow the table's length.
    const Shape& s = kShapes[std::clamp(index, 0, 10)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A triplet's note stands a little left, to leave its 3 room beside the flags.
    const qreal cx = cell.center().x() - (s.triplet ? 5 : 3), bottom = cell.bottom() - 6.5;
    // the head, tilted as printed notes are
    p.translate(cx, bottom);
    // The tilt is undone right after the head, so that stem, flags and dot stand upright.
    p.save();
    p.rotate(-22);
    p.setPen(QPen(colour, s.open ? 1.3 : 1));
    p.setBrush(s.open ? Qt::NoBrush : QBrush(colour));
    p.drawEllipse(QRectF(-3.6, -2.5, 7.2, 5));
    p.restore();
    // From here on the origin is the head's centre and y grows downwards, so the stem rises to
    // -15.5. Each further flag hangs 3.4 lower: -15.5, -12.1, -8.7.
    const qreal stemX = 3.1, top = -15.5;
    p.setPen(QPen(colour, 1.1));
    p.drawLine(QPointF(stemX, -1), QPointF(stemX, top));
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < s.flags; ++i) {
        QPainterPath flag;
        const qreal y = top + i * 3.4;
        flag.moveTo(stemX, y);
        flag.cubicTo(stemX + 1, y + 2.5, stemX + 5.5, y + 3, stemX + 4, y + 7);
        p.setBrush(Qt::NoBrush);
        p.drawPath(flag);
    }
    if (s.dotted) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(7.5, -1), 1.4, 1.4);
    }
    // The 3 is placed by the cell's own coordinates, so the move to the head has to be undone
    // first.
    p.restore();
    if (s.triplet)
        label(p, QRectF(cell.right() - 9, cell.top() + 1, 8, 10), QStringLiteral("3"), colour, 8, true);
}

// Sixteen dots, at odd x and odd y from 1 to 7. Their spacing of 2 divides the tile's 8, so copies
// laid side by side show no seam.
QImage backdropTile() {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(kBlack);
    for (int y = 1; y < 8; y += 2)
        for (int x = 1; x < 8; x += 2)
            img.setPixelColor(x, y, kBackdropDot);
    return img;
}

// A brush made from an image repeats it over the filled area, starting from the painter's brush
// origin.
QBrush backdropBrush() {
    return QBrush(backdropTile());
}

} // namespace klv::artwork
