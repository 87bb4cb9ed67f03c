// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 5BAND PEQ editor's model: its parameters on both panels, defaults, the
// five bands the response graph draws, the layout of the extended panel and
// the print lines.

#include "effects/EditorModel.h"
#include "effects/EqMath.h"
#include "effects/extra/AttEq.h"
#include "library/PatchData.h"

#include <array>
#include <ostream>
#include <vector>

namespace klv::peq {

// Bytes: 3 attenuator and 4..6 the fader gains (shared panel), then the rest.
constexpr int kMidG = 4, kLowG = 5, kHighG = 6;
constexpr int kLowF = 7, kLoMidF = 8, kLoMidG = 9, kLoMidQ = 10, kMidF = 11, kMidQ = 12, kHiMidF = 13,
              kHiMidG = 14, kHiMidQ = 15, kHighF = 16, kEqLevel = 17;
constexpr int kHighFBase = 57; // High F is stored as its table index - 57 (500 Hz .. 20 kHz)

// Bands as the editor numbers them: 0 Low shelf, 1 Low-Mid, 2 Mid, 3 High-Mid
// peaks, 4 High shelf.
constexpr int kBands = 5;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

// The five bands of a patch, each byte clamped first as the graph takes it.
std::array<eq::Band, kBands> bands(const PatchData& patch);

// The band whose control shows `byte` (editing it selects that band), or -1.
int bandOf(int byte);
// The band selected after a Load that changed the controls of `changed`:
// each changed control selects its band, in the order Load sets them (the
// fader gains with their twins, Low-Mid and High-Mid gains, frequencies,
// Qs); `selected` when none of a band's changed.
int bandAfterLoad(const std::vector<int>& changed, int selected);

// The extended panel (508 x 239): the response graph and the band selectors.
constexpr atteq::Place kExtPanel{0, 0, 508, 239};
constexpr atteq::Place kGraph{38, 40, 432, 92};
atteq::Place selector(int band);
constexpr const char* kBandNames[kBands] = {"LOW", "LO-MID", "MID", "HI-MID", "HIGH"};

// The picture a selector shows: 0 normal, 1 pressed, 2 selected, 3 both.
// `pressed` is the pressed button, 0 for none or band + 1.
int selectorImage(int band, int selected, int pressed);

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::peq
