// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/AppStyle.h"

#include "look/Artwork.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace klv {

namespace {

// Two chevrons pointing along the bar, as the platform draws them.
QPixmap overflowArrow(bool vertical, QColor colour, qreal dpr) {
    // The text differs for each orientation and colour, the two values the drawing depends on, so
    // that different arrows never share a name.
    return artwork::drawnPixmap(QStringLiteral("overflow%1:%2").arg(vertical).arg(colour.name()),
                                QSize(12, 12), dpr, [vertical, colour](QPainter& p) {
                                    if (vertical) {
                                        // Turning by 90 degrees maps (x, y) to (-y, x), left of
                                        // the pixmap; the shift by its width of 12 brings it back.
                                        // The tip at (5.5, 6) lands on (6, 5.5), pointing down.
                                        p.translate(12, 0);
                                        p.rotate(90);
                                    }
                                    p.setPen(QPen(colour, 1.5));
                                    // The chevrons span 2.5 to 5.5 and 6.5 to 9.5, leaving 2.5
                                    // free on either side of the 12.
                                    for (const qreal x : {2.5, 6.5}) {
                                        QPainterPath chevron;
                                        chevron.moveTo(x, 3);
                                        chevron.lineTo(x + 3, 6);
                                        chevron.lineTo(x, 9);
                                        p.drawPath(chevron);
                                    }
                                });
}

} // namespace

AppStyle::AppStyle() : QProxyStyle() {}

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    // Only the two tool bar overflow arrows are drawn here; every other icon comes from the base
    // style.
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const bool vertical = which == SP_ToolBarVerticalExtensionButton;
    // `widget` may be null, and then the style's standard palette gives the colour.
    const QColor colour = (widget ? widget->palette() : standardPalette()).color(QPalette::ButtonText);
    QIcon icon;
    // One pixmap for each of two pixel ratios, so that the icon has a sharp one for a doubled
    // display too.
    for (const qreal dpr : {1.0, 2.0})
        icon.addPixmap(overflowArrow(vertical, colour, dpr));
    return icon;
}

} // namespace klv
