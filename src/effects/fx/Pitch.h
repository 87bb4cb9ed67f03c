// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PITCH editor: tone, a signed pitch interval kept in two bytes (size and
// direction), and fine tuning.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::pitch {

constexpr int kToneByte = 3, kSizeByte = 4, kFineByte = 5, kDirectionByte = 6;
constexpr int kPitchSteps = 48; // -24..+24 across the pitch slider

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The tone graph's cut-off edge: ((W - 20) / 11) * (min(byte, 10) + 1), divided first.
int toneEdge(int toneByte, int W);
// The pitch slider's position, 0 (-24) .. 48 (+24), clamped.
int pitchPosition(const PatchData& patch);
// Left edge of the fine bar: centred for 0, at the edges for +-10.
int fineBarX(int fineByte, int W, int barWidth);

} // namespace klv::pitch
