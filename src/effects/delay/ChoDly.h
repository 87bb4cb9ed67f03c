// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CHO+DLY: chorus, then delay in ten-millisecond steps.

#include "effects/EditorModel.h"

#include <ostream>
#include <vector>

namespace klv::chodly {

constexpr int kMixByte = 3, kDepthByte = 4, kTimeByte = 5, kFeedbackByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::chodly
