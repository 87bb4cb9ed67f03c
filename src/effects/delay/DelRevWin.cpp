// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelRevWin.h"

#include "controls/NewPaintBox.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/DelayWin.h"

#include <QLabel>

namespace klv {

// Lays a mix slider and two ramps over the number fields that the base class makes from the
// parameter table. Slider, ramp and field work on the same patch byte.
TDelRevWin::TDelRevWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("DelRevEdit"), delrev::defaults(), delrev::params()) {
    setObjectName(QStringLiteral("DelRevWin"));
    Mix = addSlider("Mix", QRect(10, 32, 141, 19), delrev::kMixByte, 10,
                    artwork::mixKnob(devicePixelRatioF()));
    // Reverb time is stored as 0..29 (30 values) but feedback as 0..30 (31 values), so the two
    // ramps take different figures.
    RtPaint = addRamp("RtPaint", QRect(9, 80, 141, 48), delrev::kReverbTimeByte, 29, 30, 30);
    FbPaint = addRamp("FbPaint", QRect(178, 80, 141, 48), delrev::kFeedbackByte, 30, 31, 30);
    addTitle(QRect(178, 8, 140, 16))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Labels are placed from the fields' geometry, so the fields must exist by now.
    std::vector<artwork::PanelLabel> labels =
        seriesLabels(*this, delrev::kMixByte, QStringLiteral("REVERB MIX"), 100, delrev::kReverbTimeByte,
                     QStringLiteral("REV TIME"), 76);
    drawPanel(labels);
}

} // namespace klv
