// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control panel the EXTRA equalizer types share (5BAND PEQ, 31BAND GEQ,
// EARLY REF.): the input attenuator and three gain faders with their edits.

#include "effects/EditorModel.h"
#include "library/PatchData.h"

#include <array>
#include <ostream>
#include <vector>

namespace klv::atteq {

// Byte 3 attenuator (stored 0..10, shown stored - 10); bytes 4, 5, 6 the
// gains of Mid, Low and High (stored 0..24, shown stored - 12 dB).
constexpr int kAttByte = 3;
constexpr int kFirstGainByte = 4; // + tag: 0 Mid, 1 Low, 2 High
constexpr int kGainCount = 3;
constexpr int kAttSteps = 10;
constexpr int kGainSteps = 24;

// The faders: paint boxes of 10 x 76 with a 10 x 11 knob.
struct Place {
    int x, y, w, h;
};
constexpr Place kAttFader{89, 25, 10, 76};
constexpr std::array<Place, kGainCount> kGainFaders{{{191, 25, 10, 76}, {224, 25, 10, 76}, {257, 25, 10, 76}}};
constexpr int kKnobWidth = 10, kKnobHeight = 11;

// The four edits: AttEdit, then MidEdit, LoEdit, HiEdit (by tag).
std::vector<editor::ParamDesc> params();

// "    Edit 1  : Input Att %+3d[dB] (%2u)\n": the attenuation as a positive
// number and the stored byte + 1; then the three gain lines, each label
// padded as its type prints it ("Mid G      " or "Total EQ Mid  ").
void print(std::ostream& out, const PatchData& patch, const std::array<const char*, kGainCount>& labels);

} // namespace klv::atteq
