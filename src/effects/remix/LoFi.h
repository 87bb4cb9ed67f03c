// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lo-Fi EFX editor: character, color, the distortion wave and the tone cut-off.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::lofi {

constexpr int kCharaByte = 3, kColorByte = 4, kDistByte = 5, kToneByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::lofi
