// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PAN DLY editor's form: time in ten-millisecond steps (milliseconds
// while tempo sync is on), feedback ramp, and the depth and rate picture
// dragged in two directions at once.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TPanDelWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TPanDelWin(EditorHost& host);

    // 1: sync on (value non-zero: the time field shows the stored interval
    // in milliseconds, up to 990) or off (steps of 10 ms again); 2: the time
    // field shows `value`; 3: byte 10 = value. Only what the field stores
    // when its value changes is reported.
    void TempoSync(int command, int value) override;

    TNewPaintBox* FBPaint;
    TNewPaintBox* DpPaint;

protected:
    void beforeLoad() override;
    void storeChange(const editor::ParamDesc& d, int shown, int mode) override;

private:
    bool synced() const;
};

} // namespace klv
