// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form of COMP-LIM, MIC SIM and CABI SIM: a mode radio pair with its
// amount, a threshold (or presence) field and graph, and the shelving EQ,
// both graphs draggable. One class, one form per type.

#include "effects/EditorForm.h"
#include "effects/mixdown/MixdownMode.h"

namespace klv {

class GraphDrag;
class TNewPaintBox;

class TMixModeWin : public TEditorForm {
    Q_OBJECT
public:
    TMixModeWin(EditorHost& host, mixmode::Kind kind);

    mixmode::Kind kind() const { return kind_; }

    // ThPaint (COMP-LIM, MIC SIM) or PrePaint (CABI SIM).
    TNewPaintBox* LevelPaint = nullptr;
    TNewPaintBox* EqPaint = nullptr;

private:
    mixmode::Kind kind_;
    GraphDrag* levelDrag_ = nullptr;
};

class TCompWin : public TMixModeWin {
    Q_OBJECT
public:
    explicit TCompWin(EditorHost& host) : TMixModeWin(host, mixmode::Kind::CompLim) {}
};

class TMicWin : public TMixModeWin {
    Q_OBJECT
public:
    explicit TMicWin(EditorHost& host) : TMixModeWin(host, mixmode::Kind::MicSim) {}
};

class TCabiWin : public TMixModeWin {
    Q_OBJECT
public:
    explicit TCabiWin(EditorHost& host) : TMixModeWin(host, mixmode::Kind::CabiSim) {}
};

} // namespace klv
