// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MULTI EFX: a chorus or flanger, a delay and a reverb in one of eleven
// connections; the connection decides which of the two modulations it is.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::multi {

constexpr int kConnectionByte = 3;
constexpr int kModMixByte = 4, kDelayMixByte = 5, kReverbMixByte = 6; // + slider tag 0, 1, 2
constexpr int kDepthByte = 8, kRateByte = 9, kModFeedbackByte = 10, kModPreDelayByte = 11;
constexpr int kDelayTimeByte = 12, kDelayTimeLowByte = 13, kDelayFeedbackByte = 14;
constexpr int kReverbTimeByte = 15, kReverbToneByte = 16, kReverbPreDelayByte = 17;
constexpr int kConnections = 11;
constexpr int kMixSteps = 99;

// The connection picture for a connection byte: 0..10, a byte past the last
// connection showing the last one.
int connectionIndex(int connectionByte);
// Whether the connection's modulation is a flanger (connections 2, 4 .. 10)
// rather than a chorus.
bool isFlanger(int connectionByte);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The reverb pre-delay's text: the stored value doubled; typed text is read
// as a whole number (0 when it is none) and halved.
std::string preDelayText(int v);
double preDelayValue(const std::string& text);

} // namespace klv::multi
