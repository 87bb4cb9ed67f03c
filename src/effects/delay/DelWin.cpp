// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelWin.h"

#include "effects/delay/Del.h"

#include <QLabel>

namespace klv {

TDelWin::TDelWin(EditorHost& host)
    : TMsDelayWin(host, QStringLiteral("DelEdit"), del::defaults(), del::params(), del::kMaxTime,
                  true) {
    setObjectName(QStringLiteral("DelWin"));
    // The ramp shows the feedback amount in either mode; dragging sets it.
    FBPaint = addRamp("FBPaint", QRect(16, 81, 141, 48), del::kFeedbackByte, 15, 16, 16);
    addTitle(QRect(171, 8, 147, 16))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    std::vector<artwork::PanelLabel> labels = commonLabels();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    labels.push_back({QRect(46, 33, 44, 14), QStringLiteral("NORM"), left});
    labels.push_back({QRect(112, 33, 44, 14), QStringLiteral("CROSS"), left});
    drawPanel(labels);
}

} // namespace klv
