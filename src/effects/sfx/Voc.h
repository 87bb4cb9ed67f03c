// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VOCODER editor: band type and attack packed in byte 3, chorus mix,
// distortion and sens; the attack triangle.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::voc {

// Byte 3: 0..4 the 18-band type with attack 1..5, 5..10 the 10-band type with attack 1..6.
constexpr int kBandByte = 3, kChorusByte = 4, kDistByte = 5, kSensByte = 6;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The attack triangle through (0, H), (x, 0), (2x, H), x = (attack + 1) * W / 14.
graph::Polygon attackTriangle(int attack, int W, int H);

} // namespace klv::voc
