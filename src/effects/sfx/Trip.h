// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TIME TRIP editor: depth and sensitivity box, feedback ramp, polarity buttons.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::trip {

constexpr int kDepthByte = 3, kSensByte = 4, kFeedbackByte = 5, kPolarityByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// Depth sets the box's height, sensitivity its width (both clamped).
graph::Rect depthBox(int depth, int sens, int W, int H);

} // namespace klv::trip
