// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The STEP CRY editor: the wave balance knob, the depth and step-rate LFO picture, resonance.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::cry {

constexpr int kBalanceByte = 3, kDepthByte = 4, kRateByte = 5, kResoByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::cry
