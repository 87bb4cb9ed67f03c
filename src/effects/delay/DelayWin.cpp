// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/DelayWin.h"

#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/GraphPaint.h"
#include "effects/delay/DelayBank.h"

#include <QPainter>

namespace klv {

namespace {
// Gives two delay editors their high-damp graph, their common labels and their tempo sync, and
// places labels for the panels of the series effects. Graph and drag both work on the damping byte
// of the patch. TempoSync computes a time from interval and note, then passes it through the time
// field, whose change handling does the storing.
const QRect kHDRect(171, 84, 141, 45);
}

TMsDelayWin::TMsDelayWin(EditorHost& host, const QString& panelName, const editor::Defaults& defaults,
                         const std::vector<editor::ParamDesc>& params, int timeLimit, bool reportsSyncValue)
    : TEditorForm(host, panelName, defaults, params), timeLimit_(timeLimit), reportsSyncValue_(reportsSyncValue) {
    // With W at 141, a damping byte of 0 puts the edge at 121 and a byte of 10 puts it at 11.
    HDPaint = addGraph("HDPaint", kHDRect, {kHighDampByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::cutoff(delay::dampingEdge(edit()[kHighDampByte], W), H));
    });
    // Dragging left damps more: 11 steps over the width less the fall-off.
    new GraphDrag(HDPaint,
                  {shownChannel(kHighDampByte, GraphDrag::Axis::Horizontal, 11, kHDRect.width() - 20, true)});
}

std::vector<artwork::PanelLabel> TMsDelayWin::commonLabels() const {
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    return {
        artwork::labelBefore(at(kTimeByte), QStringLiteral("DLY TIME"), 72),
        artwork::labelAfter(at(kTimeByte), QStringLiteral("ms")),
        artwork::labelBefore(at(kFeedbackByte), QStringLiteral("FEEDBACK"), 84),
        artwork::labelBefore(at(kHighDampByte), QStringLiteral("HIGH DAMP"), 84),
    };
}

std::vector<artwork::PanelLabel> seriesLabels(const TEditorForm& form, int firstByte, const QString& first,
                                              int firstWidth, int secondByte, const QString& second,
                                              int secondWidth) {
    const auto at = [&form](int byte) { return form.control(byte)->geometry(); };
    // The series effects keep the delay time in byte 5, whereas TMsDelayWin has it in byte 4, so
    // the two sets of constants must not be mixed.
    constexpr int kTimeByte = 5, kFeedbackByte = 6;
    return {
        artwork::labelBefore(at(firstByte), first, firstWidth),
        artwork::labelBefore(at(secondByte), second, secondWidth),
        artwork::labelBefore(at(kTimeByte), QStringLiteral("DLY TIME"), 76),
        artwork::labelAfter(at(kTimeByte), QStringLiteral("ms")),
        artwork::labelBefore(at(kFeedbackByte), QStringLiteral("FEEDBACK"), 84),
    };
}

void TMsDelayWin::TempoSync(int command, int value) {
    PatchData& e = edit();
    TNumEdit* time = numEdit(kTimeByte);
    switch (command) {
    case 1:
        if (value != 0) {
            e[delay::kSyncByte] = 1;
            // Bytes 8 and 9 holding 3 and 116 give an interval of 500; note index 5 (factor 1024)
            // halves it to 250 ms.
            time->SetValue(delay::noteTime(delay::syncInterval(e, 128), e[delay::kNoteByte], timeLimit_));
            host().ParameterChanged();
        } else {
            e[delay::kSyncByte] = 0;
            // Byte 4 counts hundreds, so 4 and 0 bring back 400 ms.
            time->SetValue(e[kTimeByte] * 100 + e[kTimeLowByte]);
        }
        break;
    case 2:
        // The interval is used without being written to bytes 8 and 9. For a limit of 2972,
        // interval 2000 at note index 10 gives 4000, which is halved to 2000.
        time->SetValue(delay::noteTime(value, e[delay::kNoteByte], timeLimit_));
        break;
    case 3:
        // A value of 300 is stored as 255.
        e[delay::kSyncValueByte] = delay::syncValue(value);
        if (reportsSyncValue_) host().ParameterChanged();
        break;
    default:
        break;
    }
}

} // namespace klv
