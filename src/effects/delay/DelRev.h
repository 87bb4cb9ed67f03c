// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DLY+REV and DLY/REV (delay then reverb, or delay left and reverb right):
// one editor and one remembered patch for both types.

#include "effects/EditorModel.h"

#include <ostream>
#include <vector>

namespace klv::delrev {

constexpr int kMixByte = 3, kReverbTimeByte = 4, kTimeByte = 5, kFeedbackByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::delrev
