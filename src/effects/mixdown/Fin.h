// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FINAL editor: eleven characters with their descriptions and
// crossovers, three band mix levels, and its print lines.

#include "effects/EditorModel.h"
#include "effects/FinalBandGraph.h"
#include "library/PatchData.h"

#include <ostream>
#include <vector>

namespace klv::fin {

constexpr int kCharacters = 11;
// Bytes: 3 character, 4..6 the low, mid and high mix levels (50 is 0 dB, 0 is off).
constexpr int kCharacterByte = 3, kLowByte = 4, kMidByte = 5, kHighByte = 6;
constexpr int kMaxLevel = 50;

struct Character {
    const char* name;
    const char* helpEn;
    const char* helpJa;
    int lowCross;  // the low/mid crossover, in 34ths of the graph's width
    int highCross; // the mid/high crossover
};

// A byte above 10 is taken as character 11, so every byte draws.
const Character& character(int byte);

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();

// The band graph of a patch for a box of W x H.
struct Crossovers {
    int x1 = 0, x2 = 0, u = 0;
};
Crossovers crossovers(int characterByte, int W);
graph::FinalBands bands(const PatchData& patch, int W, int H);

void print(std::ostream& out, const PatchData& patch);

} // namespace klv::fin
