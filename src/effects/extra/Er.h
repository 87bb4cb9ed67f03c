// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EARLY REF.: ten early reflections, each with a time in fifths of a
// millisecond, a pan and a level, behind the input attenuator and the total
// EQ; the reflections are edited one at a time on the extended panel.

#include "effects/EditorModel.h"
#include "effects/extra/TapGraph.h"
#include "library/PatchData.h"

#include <ostream>
#include <string>
#include <vector>

namespace klv::er {

constexpr int kReflections = 10;
constexpr int kFirstReflectionByte = 7; // time, pan, mix of reflection j at [7 + 3j] ..
constexpr int kMaxTime = 127;           // 0.2 .. 25.6 ms
constexpr int kMaxSigned = 100;         // pan and mix: -100 .. +100 in steps of 2

int timeByte(int reflection);
int panByte(int reflection);
int mixByte(int reflection);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The bytes of the fields that show reflection j: time, pan, mix.
std::vector<int> itemBytes(int reflection);
// The selector's items "1" .. "10".
const std::vector<const char*>& itemNames();

// A time byte as "%4.1f" milliseconds: (v + 1) x 0.2.
std::string timeText(int v);
// The time byte a typed number of milliseconds gives: (number + 0.01) / 0.2
// truncated, at least 1, less one, at most 127.
double timeValue(const std::string& text);
// A pan or mix byte as v x 2 - 100.
std::string signedText(int v);
// (typed whole number + 100) / 2, truncated toward zero; 0 for text that is none.
double signedValue(const std::string& text);

// The reflection graph: each reflection at its time (of 128 steps across
// W - 8), standing up from the centre line by its mix (down when negative).
std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H);

} // namespace klv::er
