// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUSTOM FINAL editor's model: the input attenuator and band levels of
// its control panel, the compressor and equalizer of its extended panel,
// the crossover table with its text, the band levels' "-infi" text, the
// threshold text, defaults, print lines and the geometry of its graphs.

#include "effects/EditorModel.h"
#include "effects/EqMath.h"
#include "effects/FinalBandGraph.h"
#include "library/PatchData.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace klv::cfin {

// Bytes: 3 input attenuator (shown - 10), 4..6 the band levels (50 is 0 dB,
// 0 is off), 7 and 8 the crossovers (crossover table [7] and [8] + 3),
// 9..11 ratios, 12..14 attack and 15..17 release times (shown + 1),
// 18..20 thresholds (the control shows 50 - byte), 21 side-chain delay,
// 22 compressor level, 23 compressor on; then the equalizer: 24 low F,
// 25 low G, 26..28 lo-mid F, G, Q, 29..31 hi-mid F, G, Q, 32 high F (table
// index - 57), 33 high G, 34 level, 35 on.
constexpr int kAtt = 3, kLowMix = 4, kMidMix = 5, kHighMix = 6, kLowXover = 7, kHighXover = 8, kRatio = 9,
              kAttack = 12, kRelease = 15, kThreshold = 18, kSideChain = 21, kCompLevel = 22, kCompOn = 23,
              kLowF = 24, kLowG = 25, kLoMidF = 26, kLoMidG = 27, kLoMidQ = 28, kHiMidF = 29, kHiMidG = 30,
              kHiMidQ = 31, kHighF = 32, kHighG = 33, kEqLevel = 34, kEqOn = 35;
constexpr int kMaxMix = 50;
constexpr int kMaxThreshold = 50;
constexpr int kLastXoverByte = 26;
constexpr int kHighXoverShift = 3; // the high crossover sits three table steps (an octave) up
constexpr int kHighFBase = 57;

// The 31 crossover frequencies in Hz, a third of an octave apart.
constexpr int kXoverCount = 31;
const std::array<double, kXoverCount>& crossoverTable();
// Entry `index`, taken as the nearest entry when outside 0..30, so that any
// byte (plus the high crossover's shift) names a frequency.
double crossover(int index);

// The low and high crossover edits' values from what the user types: from
// index 0, advance while the number is at least the mean of this entry and
// the next (the high one over the table shifted by three), up to 26.
int lowXoverValue(const std::string& text);
int highXoverValue(const std::string& text);
// The shortest decimal form of an entry: 20, 31.5, 1000.
std::string xoverText(double hz);

// A band level: "-infi" for 0, else "%+5.1f" of (v - 50) x 0.5. Typed text
// with anything but digits, blanks, signs and points is 0 ("-infi"); else
// the number x 2 truncated, clamped to -50..0, plus 50.
std::string mixText(int v);
int mixValue(const std::string& text);

// A threshold control's value (50 - byte): "%+5.1f" of (v - 50) x 0.5; typed,
// the number x 2 truncated, clamped to -50..0, plus 50.
std::string thresholdText(int v);
int thresholdValue(const std::string& text);

extern const editor::ValueText kMixText;
extern const editor::ValueText kLowXoverText;
extern const editor::ValueText kHighXoverText;
extern const editor::ValueText kThresholdText;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

// The panels: the control panel's band graph; the extended panel (622 x 260)
// with its three threshold graphs, the equalizer graph and the band selectors.
constexpr int kExtWidth = 622, kExtHeight = 260;

// The band graph: unit width / 34, crossovers at ([7] + 2) and ([8] + 7)
// units (bytes clamped to 26), levels standing 5 pixels above the floor.
graph::FinalBands bands(const PatchData& patch, int W, int H);

// A threshold graph of band `band` (0..2): the threshold byte clamped to 50
// and the ratio byte.
struct ThresholdGraph {
    double level = 0;      // the amber line's y
    graph::Polyline curve; // the white transfer curve
};
ThresholdGraph thresholdGraph(const PatchData& patch, int band, int W, int H);

// The equalizer: 0 low shelf, 1 lo-mid and 2 hi-mid peaks, 3 high shelf.
constexpr int kEqBands = 4;
std::array<eq::Band, kEqBands> eqBands(const PatchData& patch);
// The band whose controls show `byte` (editing it selects that band), or -1.
int eqBandOf(int byte);
// The equalizer band selected after a Load that changed the controls of
// `changed`: the band of the one Load sets last (it sets them in byte
// order); `selected` when none of a band's changed.
int eqBandAfterLoad(const std::vector<int>& changed, int selected);

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::cfin
