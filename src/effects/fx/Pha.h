// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PHASER editor: stage (a list of eleven), depth, rate and feedback.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::pha {

constexpr int kStageByte = 3, kDepthByte = 4, kRateByte = 5, kFeedbackByte = 6;
constexpr int kStages = 11;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The stage list's text for a byte; a byte above 10 (never written by the
// editor) takes the last stage, which the editor then shows and stores; its
// print line still gives the stored byte + 1 as the number.
const char* stageText(int byte);

} // namespace klv::pha
