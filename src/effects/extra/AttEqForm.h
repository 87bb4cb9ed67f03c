// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form of the EXTRA equalizer types (5BAND PEQ, 31BAND GEQ, and EARLY
// REF. later): their shared control panel with the input attenuator and the
// Mid, Low and High gain faders, each fader dragged vertically and tied to
// its edit under it. The extended panel is the subclass's own.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TAttEqForm : public TEditorForm {
    Q_OBJECT
public:
    struct Captions {
        QString title;       // the type, in the panel's corner
        QString gains;       // under the gain edits: "GAIN" or "TOTAL EQ"
    };
    TAttEqForm(EditorHost& host, const QString& panelName, const Captions& captions, const editor::Defaults& defaults,
               std::vector<editor::ParamDesc> params, QSize extPanelSize);

    TNewPaintBox* AttPaint;
    TNewPaintBox* MidPaint;
    TNewPaintBox* LoPaint;
    TNewPaintBox* HiPaint;
    // The fader knob picture; its top-left colour is see-through.
    QPixmap BtnImage() const;
};

} // namespace klv
