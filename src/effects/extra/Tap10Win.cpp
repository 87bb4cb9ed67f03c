// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Tap10Win.h"

#include "effects/extra/Tap10.h"

namespace klv {

// Configures the shared tap delay form for ten single taps. The layout hands over tap10's item
// names, byte lookup and mark function, and TTapDlyForm builds the panels, the selector and the
// graph from them. Only the extended panel's captions are left to add here.
TTap10Win::TTap10Win(EditorHost& host)
    : TTapDlyForm(host, tap10::defaults(), tap10::params(),
                  {.panelName = QStringLiteral("Tap10Edit"),
                   .extName = QStringLiteral("Tap10EX"),
                   .items = &tap10::itemNames(),
                   .itemBytes = &tap10::itemBytes,
                   .selector = QRect(tapdly::kSelector10.x, tapdly::kSelector10.y, tapdly::kSelector10.w,
                                     tapdly::kSelector10.h),
                   .tapPaint = QRect(131, 15, 452, 196),
                   .marks = &tap10::marks}) {
    setObjectName(QStringLiteral("Tap10Win"));
    // Works only once the base constructor has created the controls.
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    // The caption is 92 wide and starts 26 left of the field, which centres it over a field 40
    // wide.
    const auto above = [&at](int byte, const char* text) {
        const QRect f = at(byte);
        return artwork::PanelLabel{QRect(f.left() - 26, f.top() - 17, 92, 14), QString::fromLatin1(text),
                                   Qt::AlignCenter};
    };
    // Tap 0 can stand for every tap because their fields share one place. The scale ends at
    // kGraphTime, not at the slightly longer kMaxTime.
    drawExt({above(tap10::timeByte(0), "TIME (ms)"), above(tapdly::levelByte(0), "LEVEL")},
            QStringLiteral("1480 ms"));
}

} // namespace klv
