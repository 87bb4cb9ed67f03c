// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ST DLY: stereo delay up to 1486 ms, high damp, and feedback that is
// normal or crossed between the channels.

#include "effects/EditorModel.h"

#include <ostream>
#include <vector>

namespace klv::del {

constexpr int kHighDampByte = 3, kTimeByte = 4, kTimeLowByte = 5, kFeedbackByte = 6;
constexpr int kMaxTime = 1486;
constexpr int kNormalMode = 0, kCrossMode = 1;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::del
