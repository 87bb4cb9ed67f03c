// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three mixdown types whose first byte packs a mode and an amount
// (COMP-LIM, MIC SIM, CABI SIM): one layout, each with its own radios,
// defaults, second graph and print lines.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::mixmode {

enum class Kind { CompLim, MicSim, CabiSim };

// Bytes: 3 mode and amount (0..5 first mode, 6..10 second), 4 threshold or
// presence (shown + 1), 5 EQ low and 6 EQ high (shown - 12).
constexpr int kModeByte = 3, kLevelByte = 4, kLowByte = 5, kHighByte = 6;
constexpr int kSecondMode = 6, kMaxMode = 10, kMaxLevel = 15;

const editor::Defaults& defaults(Kind kind);
const std::vector<editor::ParamDesc>& params(Kind kind);

// COMP-LIM and MIC SIM: the amber threshold level and the white transfer
// curve whose knee sits on it.
struct ThresholdCurve {
    graph::Point levelFrom, levelTo;
    graph::Polyline curve;
};
ThresholdCurve thresholdCurve(int thresholdByte, int W, int H);

// CABI SIM: a flat top that rolls off later as the presence grows.
graph::Polyline presenceLine(int presenceByte, int W, int H);

void printCompLim(std::ostream& out, const PatchData& patch);
void printMicSim(std::ostream& out, const PatchData& patch);
void printCabiSim(std::ostream& out, const PatchData& patch);

} // namespace klv::mixmode
