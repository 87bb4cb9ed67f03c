// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Geq.h"

#include "effects/CFormat.h"
#include "effects/EqText.h"
#include "effects/GraphGeometry.h"

#include <array>
#include <string>

namespace klv::geq {

namespace {

// Describes the graphic equalizer: its defaults, its parameter table, the fader geometry and the
// printout. Drawing and mouse handling share the constants here, so a fader is hit where it is
// drawn, and barY and valueAt convert over the same travel. Band indexes count from 0 in the code,
// while control names and print lines count from 1. The band rows follow the attenuator and total
// EQ rows taken from atteq.
constexpr int kFaderLeft = 25, kFaderStep = 21, kFaderTop = 30, kFaderHeight = 145;
constexpr int kTravel = kFaderHeight - kBarHeight; // 136 rows for 48 steps

// Names of the controls, built once so that descriptors can point at them.
const std::array<std::string, kBands>& bandNames() {
    // Must stay static: the descriptors keep the c_str() pointers, which would dangle if the
    // strings were destroyed.
    static const std::array<std::string, kBands> names = [] {
        std::array<std::string, kBands> n;
        for (int k = 0; k < kBands; ++k) n[static_cast<std::size_t>(k)] = "Band" + std::to_string(k + 1);
        return n;
    }();
    return names;
}

constexpr std::array<const char*, kBands> kLabels = {
    "20",   "25",   "31.5", "40",   "50",  "63",   "80",   "100",  "125", "160", "200",
    "250",  "315",  "400",  "500",  "630", "800",  "1k",   "1.25k", "1.6k", "2k",  "2.5k",
    "3.15k", "4k",  "5k",   "6.3k", "8k",  "10k",  "12.5k", "16k", "20k",
};

} // namespace

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults v;
        v.mix = 99;
        v.params[0] = 10;
        for (int i = 1; i <= 3; ++i) v.params[static_cast<std::size_t>(i)] = 12;
        // 24 is the middle of the 48 half-dB steps, so every band starts at 0 dB.
        for (int k = 0; k < kBands; ++k) v.params[static_cast<std::size_t>(kFirstBandByte - 3 + k)] = 24;
        return v;
    }();
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = [] {
        std::vector<editor::ParamDesc> t = atteq::params();
        for (int k = 0; k < kBands; ++k) {
            const atteq::Place at = bandEdit(k);
            t.push_back({.name = bandNames()[static_cast<std::size_t>(k)].c_str(),
                         .byte = kFirstBandByte + k,
                         .max = kBandSteps,
                         .x = at.x,
                         .y = at.y,
                         .w = at.w,
                         .h = at.h,
                         .text = &eq::kHalfDbText,
                         .ext = true});
        }
        return t;
    }();
    return table;
}

atteq::Place fader(int band) { return {kFaderLeft + band * kFaderStep, kFaderTop, 10, kFaderHeight}; }

// Each edit sits centred on its fader: band 0 spans 10 to 50, around the fader's middle at 30.
// Multiplying before dividing puts the last band at exactly 641.
atteq::Place bandEdit(int band) {
    // Staggered in two rows so that the 40-pixel edits of neighbours do not
    // overlap: odd bands (even index) below, even bands above.
    return {10 + band * 631 / (kBands - 1), band % 2 == 0 ? 205 : 181, 40, 20};
}

int barY(int byte) { return graph::faderKnobY(byte, kBandSteps, kTravel); }

int valueAt(int y) { return graph::faderValueAt(y, kBandSteps, kTravel); }

int faderAt(int x, int y) {
    // The left check has to come before the division, which truncates toward zero: x = 20 would
    // give -5 / 21 = 0 and pass for band 0.
    if (y < kFaderTop || y >= kFaderTop + kFaderHeight || x < kFaderLeft) return -1;
    const int band = (x - kFaderLeft) / kFaderStep;
    // Rejects the 11-pixel gaps between faders. x = 50 is 4 pixels into band 1 and hits; x = 40 is
    // 15 pixels from band 0's left edge and gives -1.
    if (band >= kBands || x - fader(band).x >= fader(band).w) return -1;
    return band;
}

// An index out of range, including the -1 from faderAt, gives an empty label.
const char* bandLabel(int band) { return band >= 0 && band < kBands ? kLabels[static_cast<std::size_t>(band)] : ""; }

// k counts from 1, so band 1 is read from byte 7. Byte 0 prints as -12.0 dB, 24 as +0.0 and 48 as
// +12.0.
void print(std::ostream& out, const PatchData& patch) {
    atteq::print(out, patch, {"Total EQ Mid  ", "Total EQ Low  ", "Total EQ High "});
    for (int k = 1; k <= kBands; ++k)
        cPrint(out, "    Band %2u  : Gain %+5.1fdB\n", unsigned(k),
               (patch[static_cast<std::size_t>(6 + k)] - 24) * 0.5);
}

} // namespace klv::geq
