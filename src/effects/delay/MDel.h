// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MN DLY: monaural delay up to 2972 ms with high damp and feedback.

#include "effects/EditorModel.h"

#include <ostream>
#include <vector>

namespace klv::mdel {

constexpr int kHighDampByte = 3, kTimeByte = 4, kTimeLowByte = 5, kFeedbackByte = 6;
constexpr int kMaxTime = 2972;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::mdel
