// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/MDelWin.h"

#include "effects/delay/MDel.h"

#include <QLabel>

namespace klv {

// Adds a feedback ramp and a title to the shared delay form, which handles damping and tempo sync
// within the time limit passed here.
TMDelWin::TMDelWin(EditorHost& host)
    : TMsDelayWin(host, QStringLiteral("DelEdit"), mdel::defaults(), mdel::params(), mdel::kMaxTime,
                  false) {
    setObjectName(QStringLiteral("MDelWin"));
    // Feedback runs 0..30, which makes 31 values.
    FBPaint = addRamp("FBPaint", QRect(16, 81, 141, 48), mdel::kFeedbackByte, 30, 31, 31);
    addTitle(QRect(16, 8, 200, 16));
    drawPanel(commonLabels());
}

} // namespace klv
