// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/RingWin.h"

#include "controls/ListCombo.h"
#include "effects/GraphPaint.h"
#include "look/Sprites.h"
#include "effects/sfx/Ring.h"
#include "look/Theme.h"

namespace klv {

// Builds the ring modulator form on the controls the base class makes from the parameter table: it
// styles the mode list, then adds the frequency meter, one EQ graph for the low and high bytes,
// and the captions.
TRingWin::TRingWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("RingEdit"), ring::defaults(), ring::params()) {
    setObjectName(QStringLiteral("RingWin"));
    addTitle(QRect(16, 10, 150, 16));
    const qreal dpr = devicePixelRatioF();
    // The cast is unchecked and relies on the table declaring this byte as a Combo.
    auto* mode = static_cast<TListCombo*>(control(ring::kModeByte));
    // Room for all eleven modes, so the list opens without scrolling.
    mode->setMaxVisibleItems(11);
    mode->setTextColor(theme::kWhite); // white on black
    FreqPaint = addMeter("FreqPaint", QRect(17, 80, 141, 48), ring::kFreqByte, sprites::meter(false, {141, 49}, dpr),
                         sprites::meter(true, {133, 49}, dpr));
    EqPaint = addShelvingEq("EqPaint", QRect(171, 80, 141, 48), ring::kLowByte, ring::kHighByte);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 33, 88, 14), QStringLiteral("DELAY MODE"), right},
        {QRect(16, 60, 88, 14), QStringLiteral("FREQUENCY"), right},
        {QRect(150, 60, 60, 14), QStringLiteral("EQ LOW"), right},
        {QRect(246, 60, 34, 14), QStringLiteral("HIGH"), right},
    });
}

} // namespace klv
