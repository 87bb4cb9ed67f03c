// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/fx/PhaWin.h"

#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "effects/fx/Pha.h"
#include "look/Theme.h"

namespace klv {

namespace {

// Builds the phaser form: it restyles the stage list that the base class has made from the
// parameter table, then adds one wave graph for depth and rate, and the labels. The list must
// exist before the body runs, which the base constructor ensures.
const QRect kPhaRect(17, 82, 295, 48);

} // namespace

TPhaWin::TPhaWin(EditorHost& host) : TEditorForm(host, QStringLiteral("PhaEdit"), pha::defaults(), pha::params()) {
    setObjectName(QStringLiteral("PhaWin"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    addTitle(QRect(16, 10, 200, 16));

    // The stage list: white on black, all eleven stages open at once.
    auto* stage = static_cast<TListCombo*>(control(pha::kStageByte));
    // Qt's default is ten rows, which would leave the eleventh stage to be scrolled to.
    stage->setMaxVisibleItems(pha::kStages);
    stage->setTextColor(theme::kWhite);

    PhaPaint = addLfo("PhaPaint", kPhaRect, pha::kDepthByte, pha::kRateByte);

    drawPanel({{QRect(16, 35, 56, 14), QStringLiteral("STAGE"), right},
               {QRect(170, 36, 86, 14), QStringLiteral("FEEDBACK"), right},
               {QRect(8, 62, 45, 14), QStringLiteral("DEPTH"), right},
               {QRect(140, 62, 48, 14), QStringLiteral("RATE"), right}});
}

} // namespace klv
