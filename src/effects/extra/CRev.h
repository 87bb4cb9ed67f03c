// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUSTOM REV editor's model: the four main parameters and the twelve of
// its extended panel, defaults, print lines, and the shapes of its filter
// graphs.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::crev {

// Bytes: 3 high ratio, 4 time (shown + 1), 5 and 6 the EQ gains (shown - 12),
// then the extended panel's: 7 low ratio, 8 and 9 pre delay (hundreds and
// rest of the milliseconds), 10 LPF and 11 HPF cutoff (shown + 1), 12 density,
// 13 ER level, 14 ER envelope (shown - 5), 15 post delay, 16 ER decay,
// 17 colour, 18 crossover (shown + 1), 19 diffusion.
constexpr int kHighRatio = 3, kTime = 4, kEqLow = 5, kEqHigh = 6, kLowRatio = 7, kPreDelay = 8,
              kPreDelayRest = 9, kLpf = 10, kHpf = 11, kDensity = 12, kErLevel = 13, kErEnvelope = 14,
              kPostDelay = 15, kErDecay = 16, kColor = 17, kXover = 18, kDiffusion = 19;
constexpr int kLastCutoff = 16;  // LPF and HPF bytes 0..16
constexpr int kLastXover = 9;    // crossover bytes 0..9
constexpr int kFilterSlope = 20; // pixels the filter graphs' slopes take

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

// The extended panel (622 x 239) and its three filter graphs.
constexpr int kExtWidth = 622, kExtHeight = 239;

// A pass band from the left ending in a slope that moves right as the LPF
// byte (clamped to 16) rises.
graph::Polygon lpfShape(int byte, int W, int H);
// A pass band from the right whose slope moves right as the HPF byte
// (clamped to 16) rises: byte 16 leaves (W - 20) / 17 pixels.
graph::Polygon hpfShape(int byte, int W, int H);
// A low and a high band crossing at the crossover byte (clamped to 9).
struct Crossover {
    graph::Polyline low, high;
};
Crossover crossoverShape(int byte, int W, int H);

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::crev
