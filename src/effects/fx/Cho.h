// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CHORUS editor: tone, depth, rate and pre-delay.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::cho {

constexpr int kToneByte = 3, kDepthByte = 4, kRateByte = 5, kPreDelayByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The tone graph's cut-off edge: (W - 20) * (min(byte, 10) + 1) / 11, multiplied first.
int toneEdge(int toneByte, int W);

} // namespace klv::cho
