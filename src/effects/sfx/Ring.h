// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RING-MOD editor: delay mode, frequency meter and shelving EQ.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::ring {

constexpr int kModeByte = 3, kFreqByte = 4, kLowByte = 5, kHighByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::ring
