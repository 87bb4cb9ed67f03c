// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FLANGER editor: feedback, depth, rate and manual.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::fla {

constexpr int kFeedbackByte = 3, kDepthByte = 4, kRateByte = 5, kManualByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The flanger picture: the depth sets the height of the amber area and the
// wave's swing, the rate its frequency (one to fifty cycles), and the manual
// value shifts the wave down.
graph::LfoGraph picture(int depth, int rate, int manual, int W, int H);

// Top of the manual slider's bar for a travel of B pixels: it moves down as
// the manual value rises.
int manualBarY(int manual, int B);

} // namespace klv::fla
