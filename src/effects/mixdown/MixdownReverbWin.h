// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form of the four mixdown types built on a reverb: reverb character,
// time, mix and intensity, with the time ramp, the mix slider and the
// intensity picture, all draggable. One class, one form per type.

#include "effects/EditorForm.h"
#include "effects/mixdown/MixdownReverb.h"

namespace klv {

class GraphDrag;
class TNewPaintBox;

class TMixReverbWin : public TEditorForm {
    Q_OBJECT
public:
    TMixReverbWin(EditorHost& host, mixverb::Kind kind);

    mixverb::Kind kind() const { return kind_; }

    TNewPaintBox* RtPaint = nullptr;
    TNewPaintBox* IntPaint = nullptr;
    TNewPaintBox* MixPaint = nullptr;
    QPixmap MixImage; // the slider knob

private:
    mixverb::Kind kind_;
    GraphDrag* timeDrag_ = nullptr;
    GraphDrag* mixDrag_ = nullptr;
    GraphDrag* intensityDrag_ = nullptr;
};

class TPowWin : public TMixReverbWin {
    Q_OBJECT
public:
    explicit TPowWin(EditorHost& host) : TMixReverbWin(host, mixverb::Kind::PowerBoost) {}
};

class TWideWin : public TMixReverbWin {
    Q_OBJECT
public:
    explicit TWideWin(EditorHost& host) : TMixReverbWin(host, mixverb::Kind::WideImage) {}
};

class TBoostWin : public TMixReverbWin {
    Q_OBJECT
public:
    explicit TBoostWin(EditorHost& host) : TMixReverbWin(host, mixverb::Kind::BoostEq) {}
};

class TVocalWin : public TMixReverbWin {
    Q_OBJECT
public:
    explicit TVocalWin(EditorHost& host) : TMixReverbWin(host, mixverb::Kind::VocalPrs) {}
};

} // namespace klv
