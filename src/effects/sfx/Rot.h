// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ROTARY editor: drive, two speed meters and the speed select buttons (byte 6
// keeps only its lowest bit when shown).

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::rot {

constexpr int kDriveByte = 3, kSpeed1Byte = 4, kSpeed2Byte = 5, kSelectByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

} // namespace klv::rot
