// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/IsoWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/remix/Iso.h"

#include <QPainter>
#include <QRadioButton>

namespace klv {

namespace {

const QRect kIsoRect(16, 80, 297, 49);

} // namespace

TIsoWin::TIsoWin(EditorHost& host) : TEditorForm(host, QStringLiteral("IsoEdit"), iso::defaults(), iso::params()) {
    setObjectName(QStringLiteral("IsoWin"));
    IsoPaint = addGraph("IsoPaint", kIsoRect, {iso::kCharaByte, iso::kLowByte, iso::kMidByte, iso::kHighByte},
                        [this](QPainter& g, int W, int H) {
                            const iso::IsoGraph bands =
                                iso::isoGraph(edit()[iso::kCharaByte], amount(iso::kLowByte),
                                              amount(iso::kMidByte), amount(iso::kHighByte), W, H);
                            g.setClipRect(0, 0, W, H);
                            for (const graph::Polyline* line : {&bands.low, &bands.mid, &bands.high})
                                graph::strokePolyline(g, *line);
                        });

    // The band is the one under the press: its level moves up and down. In
    // variable mode the mid band also moves the character sideways.
    auto band = [this](int byte, iso::Band which) {
        GraphDrag::Channel c = shownChannel(byte, GraphDrag::Axis::Vertical, 99, kIsoRect.height());
        c.when = [this, which](const QPoint& press) {
            return iso::bandAt(press.x(), edit()[iso::kCharaByte], IsoPaint->width()) == which;
        };
        c.ownFallBack = true;
        return c;
    };
    GraphDrag::Channel character =
        shownChannel(iso::kCharaByte, GraphDrag::Axis::Horizontal, 9, kIsoRect.width() / 2);
    // d = byte at the press + the columns moved, 0..9, shown d + 1: a drag
    // reaches character 10 at most (11 only by typing), and a drag that
    // starts at 11 takes it to 10, a level-only one too. Below, the variable
    // mode's Min 2 holds it.
    character.lo = 2;
    character.hi = iso::kDragCharaMax + 1;
    character.ownFallBack = true;
    character.when = [this](const QPoint& press) {
        return modeRadio(iso::kCharaByte, 1)->isChecked() &&
               iso::bandAt(press.x(), edit()[iso::kCharaByte], IsoPaint->width()) == iso::Band::Mid;
    };
    new GraphDrag(IsoPaint,
                  {band(iso::kLowByte, iso::Band::Low), band(iso::kMidByte, iso::Band::Mid), character,
                   band(iso::kHighByte, iso::Band::High)},
                  Qt::SizeFDiagCursor);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(12, 16, 54, 14), QStringLiteral("BAND"), right},
        {QRect(89, 16, 40, 14), QStringLiteral("FIXED")},
        {QRect(151, 16, 62, 14), QStringLiteral("VARIABLE")},
        {QRect(214, 15, 62, 14), QStringLiteral("CHARA"), right},
        {QRect(36, 53, 56, 14), QStringLiteral("LOW"), right},
        {QRect(128, 53, 56, 14), QStringLiteral("MID"), right},
        {QRect(220, 53, 56, 14), QStringLiteral("HIGH"), right},
    });
}

} // namespace klv
