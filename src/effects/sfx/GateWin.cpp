// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/GateWin.h"

#include "effects/sfx/Gate.h"

namespace klv {

// Builds the gate form by giving the base class the gate defaults and field table, then adding a
// time ramp, a two-band EQ graph and the panel captions.
TGateWin::TGateWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("GateEdit"), gate::defaults(), gate::params()) {
    setObjectName(QStringLiteral("GateWin"));
    addTitle(QRect(16, 10, 200, 16));
    // Time is stored as 0 to 29 and shown as 1 to 30, hence 29 beside 30.
    RevtPaint = addRamp("RevtPaint", QRect(17, 82, 141, 48), gate::kTimeByte, 29, 30, 30);
    EqPaint = addShelvingEq("EqPaint", QRect(171, 82, 141, 48), gate::kLowByte, gate::kHighByte);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Right-aligned captions end just before their fields: THRESHOLD ends at x 96, its field
    // starts at 100.
    drawPanel({
        {QRect(10, 36, 86, 14), QStringLiteral("THRESHOLD"), right},
        {QRect(30, 62, 74, 14), QStringLiteral("TIME"), right},
        {QRect(150, 62, 60, 14), QStringLiteral("EQ LOW"), right},
        {QRect(246, 62, 34, 14), QStringLiteral("HIGH"), right},
    });
}

} // namespace klv
