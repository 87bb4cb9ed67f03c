// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ST DLY and MN DLY share on their panels: the delay time in
// milliseconds over two bytes, the draggable high-damp graph, and tempo sync.

#include "effects/EditorForm.h"

#include <chrono>
#include <cstdint>

namespace klv {

class TNewPaintBox;

class TMsDelayWin : public TEditorForm {
    Q_OBJECT
public:
    // The bytes are the same in both editors: 3 high damp, 4 and 5 the time, 6 feedback.
    static constexpr int kHighDampByte = 3, kTimeByte = 4, kTimeLowByte = 5, kFeedbackByte = 6;

    // `reportsSyncValue`: whether command 3 of TempoSync is reported (ST DLY's is, MN DLY's not).
    TMsDelayWin(EditorHost& host, const QString& panelName, const editor::Defaults& defaults,
                const std::vector<editor::ParamDesc>& params, int timeLimit, bool reportsSyncValue);

    // 1: sync on (value non-zero: the note time of the stored interval,
    // reported) or off (the stored time again); 2: the note time of interval
    // `value`; 3: byte 10 = value. A time the field then shows anew is stored
    // and reported as any change of the field.
    void TempoSync(int command, int value) override;

    TNewPaintBox* HDPaint;

protected:
    // The labels every such panel has; the editor adds its own.
    std::vector<artwork::PanelLabel> commonLabels() const;

private:
    int timeLimit_;
    bool reportsSyncValue_;
};

// The labels of the panels of an effect followed by a delay in ten-millisecond
// steps (CHO+DLY, DLY+FLG, DLY+REV): two of the first effect's fields, then
// the delay time (byte 5) and the feedback (byte 6).
std::vector<artwork::PanelLabel> seriesLabels(const TEditorForm& form, int firstByte, const QString& first,
                                              int firstWidth, int secondByte, const QString& second,
                                              int secondWidth);

// The system's monotonic millisecond tick count, as taps and timers read it.
inline std::uint32_t tickCountMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace klv
