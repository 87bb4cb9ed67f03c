// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four mixdown types built on a reverb (POWER BOOST, WIDE IMAGE, BOOST EQ,
// VOCAL PRS.): one layout, each with its own defaults, time step and
// intensity picture.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::mixverb {

enum class Kind { PowerBoost, WideImage, BoostEq, VocalPrs };

// Bytes: 3 reverb character (shown + 1), 4 reverb time (shown + 1), 5 reverb mix, 6 intensity.
constexpr int kCharacterByte = 3, kTimeByte = 4, kMixByte = 5, kIntensityByte = 6;
constexpr int kMaxTime = 29, kMaxMix = 99, kMaxIntensity = 15;

const editor::Defaults& defaults(Kind kind);
const std::vector<editor::ParamDesc>& params(Kind kind);

// Pixels per reverb-time step of a drag on the time ramp of width W.
int timeStep(Kind kind, int W);

// The intensity curve of POWER BOOST, BOOST EQ and VOCAL PRS. (empty for WIDE IMAGE).
graph::Polyline intensityLine(Kind kind, int intensityByte, int W, int H);

// WIDE IMAGE: the black rectangles that hide the stereo picture outside the
// span the intensity keeps, for a box whose left edge is at panel x `boxLeft`.
std::vector<graph::Rect> wideMask(int intensityByte, int boxLeft, int W, int H);

// The four types print alike.
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::mixverb
