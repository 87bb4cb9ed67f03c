// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MULTI EFX editor's form: the connection diagram and the three mix
// sliders on the control panel; the modulation, delay and reverb fields with
// their graphs on the extended panel.

#include "effects/EditorForm.h"

namespace klv {

class TNewPaintBox;

class TMultiWin : public TEditorForm {
    Q_OBJECT
public:
    explicit TMultiWin(EditorHost& host);

    TNewPaintBox* ConePaint;
    TNewPaintBox* MixName;
    TNewPaintBox* ModMix;
    TNewPaintBox* DelMix;
    TNewPaintBox* RevMix;
    TNewPaintBox* ModName;
    TNewPaintBox* DpPaint;
    TNewPaintBox* FbPaint;
    TNewPaintBox* RevtPaint;

    // The picture of a connection byte: the diagram, and the two name pictures.
    QPixmap ConeImage(int connectionByte) const;
    QPixmap MixImage() const;
};

} // namespace klv
