// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 31BAND GEQ editor's model: the shared attenuator-and-total-EQ panel,
// 31 band gains on the extended panel, their layout and the print lines.

#include "effects/EditorModel.h"
#include "effects/extra/AttEq.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::geq {

constexpr int kBands = 31;
constexpr int kFirstBandByte = 7; // band k (1..31) is byte 6 + k, lowest frequency first
constexpr int kBandSteps = 48;    // half decibels, 24 = 0 dB

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

// The extended panel (690 x 232): a fader and an edit per band (index 0..30).
constexpr atteq::Place kExtPanel{0, 0, 690, 232};
atteq::Place fader(int band);
atteq::Place bandEdit(int band);
constexpr int kBarWidth = 8, kBarHeight = 9;

// The bar's top in a fader for a band byte (clamped to 0..48).
int barY(int byte);
// The band value for a pointer at row y of a fader: 48 at the top, 0 from
// the travel (fader height - bar height) down.
int valueAt(int y);
// The band whose fader holds the point (panel coordinates), or -1.
int faderAt(int x, int y);

// The band's centre frequency as the panel labels it ("20" .. "20k").
const char* bandLabel(int band);

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::geq
