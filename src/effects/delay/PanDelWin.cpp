// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/PanDelWin.h"

#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/GraphPaint.h"
#include "effects/delay/DelayBank.h"
#include "effects/delay/PanDel.h"

#include <QPainter>

namespace klv {

namespace {
const QRect kDpRect(171, 80, 141, 48);
}

TPanDelWin::TPanDelWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("PanDelEdit"), pandel::defaults(), pandel::params()) {
    setObjectName(QStringLiteral("PanDelWin"));
    TNumEdit* time = numEdit(pandel::kTimeByte);
    // Both hooks ask synced() at each call, so a change of the flag takes effect without setting
    // them again.
    time->OnSetText = [this](int v) { return QString::fromStdString(pandel::timeText(v, synced())); };
    time->OnTextToVal = [this](const QString& t) {
        return double(pandel::timeFromText(t.toStdString(), synced()));
    };

    FBPaint = addRamp("FBPaint", QRect(16, 80, 141, 48), pandel::kFeedbackByte, 30, 31, 31);
    // At full depth the band's edge lies half the width from the middle, so the drag spreads its
    // 11 depth steps over that half and the edge keeps pace with the pointer.
    DpPaint = addGraph("DpPaint", kDpRect, {pandel::kDepthByte, pandel::kRateByte},
                       [this](QPainter& g, int W, int H) {
                           const pandel::DepthRate pic =
                               pandel::depthRate(edit()[pandel::kDepthByte], edit()[pandel::kRateByte], W, H);
                           graph::fillRect(g, pic.band);
                           graph::strokePolyline(g, pic.wave, Qt::black);
                       });
    // Sideways widens the band, downwards packs in more swings.
    new GraphDrag(DpPaint,
                  {shownChannel(pandel::kDepthByte, GraphDrag::Axis::Horizontal, 11, kDpRect.width() / 2),
                   shownChannel(pandel::kRateByte, GraphDrag::Axis::Vertical, 50, kDpRect.height(), true)});

    addTitle(QRect(16, 8, 200, 16));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(13, 33, 72, 14), QStringLiteral("DLY TIME"), right},
        {QRect(131, 33, 30, 14), QStringLiteral("ms"), Qt::AlignLeft | Qt::AlignVCenter},
        {QRect(20, 60, 84, 14), QStringLiteral("FEEDBACK"), right},
        {QRect(163, 60, 46, 14), QStringLiteral("DEPTH"), right},
        {QRect(240, 60, 40, 14), QStringLiteral("RATE"), right},
    });
}

bool TPanDelWin::synced() const {
    return edit()[delay::kSyncByte] != 0;
}

void TPanDelWin::beforeLoad() {
    // Load ends tempo sync: the time field goes back to steps of 10 ms.
    numEdit(pandel::kTimeByte)->SetMax(pandel::kMaxSteps);
}

// The time byte depends on the scale the flag selects; the other fields have one scale and take
// the base route.
void TPanDelWin::storeChange(const editor::ParamDesc& d, int shown, int mode) {
    if (d.byte == pandel::kTimeByte)
        edit()[pandel::kTimeByte] = pandel::timeByte(shown, synced());
    else
        TEditorForm::storeChange(d, shown, mode);
}

void TPanDelWin::TempoSync(int command, int value) {
    PatchData& e = edit();
    TNumEdit* time = numEdit(pandel::kTimeByte);
    switch (command) {
    // Nothing is reported but what the field stores when its value changes;
    // while synced it stores milliseconds as steps of 10 ms (timeByte), so
    // that byte 5 never leaves 0..98.
    case 1:
        if (value != 0) {
            e[delay::kSyncByte] = 1;
            time->SetMax(pandel::kMaxSyncTime);
            time->SetValue(delay::syncInterval(e, 100));
        } else {
            // The stored time is read first: lowering Max may clamp the
            // field, which stores its clamped value.
            const int steps = e[pandel::kTimeByte] + 1;
            e[delay::kSyncByte] = 0;
            time->SetMax(pandel::kMaxSteps);
            time->SetValue(steps);
        }
        break;
    case 2:
        time->SetValue(value);
        break;
    case 3:
        e[delay::kSyncValueByte] = delay::syncValue(value);
        break;
    default:
        break;
    }
}

} // namespace klv
