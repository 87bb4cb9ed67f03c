// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TRM-PAN editor: width (tremolo to auto-pan), depth, rate and clip.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::trm {

constexpr int kWidthByte = 3, kDepthByte = 4, kRateByte = 5, kClipByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The tremolo picture: an amber band as thick as the depth, with a clip wave
// of the rate's frequency that becomes squarer as clip grows.
graph::LfoGraph picture(int depth, int rate, int clip, int W, int H);

// Top of the clip slider's bar for a travel of B pixels: it rises with clip.
int clipBarY(int clip, int B);

// Left edge of the width graph's hand: eleven whole-pixel steps.
int handX(int width, int W, int handWidth);

} // namespace klv::trm
