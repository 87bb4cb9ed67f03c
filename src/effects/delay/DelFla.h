// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DLY+FLG: delay in ten-millisecond steps, then flanger.

#include "effects/EditorModel.h"

#include <ostream>
#include <vector>

namespace klv::delfla {

constexpr int kFlangerFeedbackByte = 3, kRateByte = 4, kTimeByte = 5, kFeedbackByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::delfla
