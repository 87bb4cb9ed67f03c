// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FLG+REV and FLG/REV editor (one form, one remembered patch): reverb mix
// and time, flanger rate and feedback.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::flarev {

constexpr int kReverbMixByte = 3, kReverbTimeByte = 4, kRateByte = 5, kFeedbackByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::flarev
