// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PIT-DLY editor: feedback, delay time in ten-millisecond steps, pitch and pitch goal.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::pitdel {

constexpr int kFeedbackByte = 3, kTimeByte = 4, kPitchByte = 5, kGoalByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::pitdel
