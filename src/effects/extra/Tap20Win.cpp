// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Tap20Win.h"

#include "effects/extra/Tap20.h"

namespace klv {

// Configures the shared tap delay form for twenty taps edited in pairs. The layout hands over
// tap20's item names, byte lookup and mark function, and TTapDlyForm builds the panels, the
// selector and the graph from them. Only the extended panel's captions are left to add here.
TTap20Win::TTap20Win(EditorHost& host)
    : TTapDlyForm(host, tap20::defaults(), tap20::params(),
                  {.panelName = QStringLiteral("Tap20Edit"),
                   .extName = QStringLiteral("Tap20EX"),
                   .items = &tap20::itemNames(),
                   .itemBytes = &tap20::itemBytes,
                   .selector = QRect(tapdly::kSelector20.x, tapdly::kSelector20.y, tapdly::kSelector20.w,
                                     tapdly::kSelector20.h),
                   .tapPaint = QRect(98, 25, 520, 187),
                   .marks = &tap20::marks}) {
    setObjectName(QStringLiteral("Tap20Win"));
    // Works only once the base constructor has created the controls.
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    // The caption is 92 wide and starts 26 left of the field, which centres it over a field 40
    // wide.
    const auto above = [&at](int byte, const char* text) {
        const QRect f = at(byte);
        return artwork::PanelLabel{QRect(f.left() - 26, f.top() - 17, 92, 14), QString::fromLatin1(text),
                                   Qt::AlignCenter};
    };
    // Taps 0 and 1 stand for the first and second tap of every pair, since later pairs reuse their
    // places. The scale end is kMaxTime, 128 steps of 10 ms.
    drawExt({above(tap20::timeByte(0), "TIME 1 (ms)"), above(tap20::timeByte(1), "TIME 2 (ms)"),
             above(tapdly::levelByte(0), "LEVEL")},
            QStringLiteral("1280 ms"));
}

} // namespace klv
