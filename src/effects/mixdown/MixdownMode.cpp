// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownMode.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace klv::mixmode {

namespace {

// Lets three mixdown types share one implementation, with a Variant holding what differs between
// them. The Kind value is the index into the variants, the default blocks and the parameter tables
// alike, so all of these must keep the order of the enum. A variant's two StoreMode records tell
// how the first byte splits into a mode and an amount, and print() makes the same split by itself,
// so a change to the packing has to be made in both places. The curve functions know nothing of
// variants and work from a level byte and a box size.
struct Variant {
    std::uint8_t mode, level, low, high; // the defaults
    editor::StoreMode first, second;     // the mode radios
    const char* amountName;
    const char* levelName;
    bool eqLeft;                         // CABI SIM has its EQ on the left
    const char* firstLine;               // "Edit 1" of the two modes
    const char* secondLine;
};

// Bytes 0..5 are the first mode with amounts 1..6, bytes 6..10 the second with
// 1..5; a byte above 10 reads as the second mode (and its amount clamps to 5).
constexpr editor::StoreMode firstMode(const char* name, const char* caption) {
    // The base is what is subtracted from the byte to get the amount: with -1, bytes 0 to 5 become
    // 1 to 6.
    return {.name = name, .base = -1, .from = 0, .to = kSecondMode - 1, .x = 104, .y = 12, .w = 96, .h = 17,
            .caption = caption, .max = 6};
}
constexpr editor::StoreMode secondMode(const char* name, const char* caption) {
    // Here the base is 5, so bytes 6 to 10 become 1 to 5. The range runs on to 255 so that every
    // byte belongs to one of the two modes.
    return {.name = name, .base = kSecondMode - 1, .from = kSecondMode, .to = 255, .x = 104, .y = 31, .w = 96,
            .h = 17, .caption = caption, .max = 5};
}

// The first number packs mode and amount: 3 is Compressor with 4, 6 is Instrument with 1, and 8 is
// Stack with 3.
const std::array<Variant, 3> kVariants = {{
    {3, 10, 14, 13, firstMode("CompRadio", "Compressor"), secondMode("LimRadio", "Limiter"), "RelEdit", "ThEdit",
     false, "    Edit 1  : Compressor  Release %2u (%2u)\n", "    Edit 1  : Limitter  Release %2u (%2u)\n"},
    {6, 12, 13, 11, firstMode("VoRadio", "Vocal"), secondMode("InRadio", "Instrument"), "EnhEdit", "ThEdit", false,
     "    Edit 1  : Vocal  Enhance %2u (%2u)\n", "    Edit 1  : Inst.  Enhance %2u (%2u)\n"},
    {8, 8, 17, 15, firstMode("CoRadio", "Combo"), secondMode("StRadio", "Stack"), "EnhEdit", "PreEdit", true,
     "    Edit 1  : Combo  Depth %2u (%2u)\n", "    Edit 1  : Stack  Depth %2u (%2u)\n"},
}};

const Variant& variant(Kind kind) { return kVariants[static_cast<std::size_t>(kind)]; }

std::vector<editor::ParamDesc> table(Kind kind) {
    using editor::ParamDesc;
    const Variant& v = variant(kind);
    // The level field sits over its graph, the EQ fields over theirs.
    const int levelX = v.eqLeft ? 280 : 124;
    const int eqX = v.eqLeft ? 56 : 214;
    // The order must follow the byte numbers, because the form finds a field's position by
    // indexing this list with the byte minus kModeByte.
    return {
        {.name = v.amountName, .byte = kModeByte, .min = 1, .max = 6, .x = 280, .y = 30, .w = 22, .h = 20,
         .modes = {v.first, v.second}},
        {.name = v.levelName, .byte = kLevelByte, .offset = 1, .min = 1, .max = kMaxLevel + 1, .x = levelX, .y = 58,
         .w = 22, .h = 20},
        {.name = "LoEQEdit", .byte = kLowByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = eqX,
         .y = 58, .w = 28, .h = 20},
        {.name = "HiEQEdit", .byte = kHighByte, .offset = -12, .min = -12, .max = 12, .format = "%+3d", .x = eqX + 70,
         .y = 58, .w = 28, .h = 20},
    };
}

void print(Kind kind, std::ostream& out, const PatchData& patch) {
    // The format comes from the variant, so every firstLine and secondLine must take exactly two
    // unsigned values.
    char line[160];
    // The number in brackets is the byte plus one, counted across both modes. Byte 8 of CABI SIM
    // prints Stack with depth 8 - 5 = 3 and 9 in brackets; in the first mode the two numbers are
    // equal.
    const unsigned mode = patch[kModeByte];
    // The printed patch's own byte picks the line, whatever the editor shows.
    if (mode < kSecondMode) std::snprintf(line, sizeof line, variant(kind).firstLine, mode + 1, mode + 1);
    else std::snprintf(line, sizeof line, variant(kind).secondLine, mode - 5, mode + 1);
    out << line;
    std::snprintf(line, sizeof line, "    Edit 2  : Threshold %2u\n", unsigned(patch[kLevelByte]) + 1);
    out << line;
    // The cast to int lets bytes under 12 come out negative: 14 prints +2 and 9 prints -3.
    std::snprintf(line, sizeof line, "    Edit 3  : EQ Low  %+3ddB\n", int(patch[kLowByte]) - 12);
    out << line;
    std::snprintf(line, sizeof line, "    Edit 4  : EQ High %+3ddB\n", int(patch[kHighByte]) - 12);
    out << line;
}

} // namespace

const editor::Defaults& defaults(Kind kind) {
    // All three blocks are built on the first call and live until the program ends, so the
    // returned references stay valid.
    static const std::array<editor::Defaults, 3> blocks = [] {
        std::array<editor::Defaults, 3> b;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const Variant& v = kVariants[i];
            b[i].mix = 99;
            b[i].params[kModeByte - 3] = v.mode;
            b[i].params[kLevelByte - 3] = v.level;
            b[i].params[kLowByte - 3] = v.low;
            b[i].params[kHighByte - 3] = v.high;
        }
        return b;
    }();
    return blocks[static_cast<std::size_t>(kind)];
}

const std::vector<editor::ParamDesc>& params(Kind kind) {
    static const std::array<std::vector<editor::ParamDesc>, 3> tables = {table(Kind::CompLim), table(Kind::MicSim),
                                                                         table(Kind::CabiSim)};
    return tables[static_cast<std::size_t>(kind)];
}

ThresholdCurve thresholdCurve(int thresholdByte, int W, int H) {
    const int t = std::clamp(thresholdByte, 0, kMaxLevel);
    // For a box of 141 x 48 and byte 10, k is 28 * 5 / 15 + 10 = 19 and xk is 91 * 5 / 15 + 20 =
    // 50, both cut to whole numbers. The level line is then at y = 29 and the knee at (50, 29).
    // Byte 15 puts the line at y = 38, byte 0 at y = 10.
    const int k = (H - 20) * (kMaxLevel - t) / kMaxLevel + 10;
    const int xk = (W - 50) * (kMaxLevel - t) / kMaxLevel + 20;
    ThresholdCurve c;
    c.levelFrom = {0, double(H - k)};
    c.levelTo = {double(W), double(H - k)};
    // The last point lies W to the right of the knee and 20 higher, so the slope past the knee is
    // the same for every threshold and the line always reaches the right edge.
    c.curve = {{0, double(H)}, {double(xk), double(H - k)}, {double(W + xk), double(H - k - 20)}};
    return c;
}

graph::Polyline presenceLine(int presenceByte, int W, int H) {
    // Adding 1 keeps some flat top at byte 0. With W = 141 the edge goes from 121 / 16 = 7 to 121
    // at byte 15, which leaves 20 pixels on the right.
    const int x = (W - 20) * (std::clamp(presenceByte, 0, kMaxLevel) + 1) / 16;
    graph::Polyline line = graph::cutoff(x, H);
    line.erase(line.begin()); // the outline without the closing left edge
    return line;
}

// Each wrapper fixes the kind, which gives these types the same two-argument print call as the
// other editors.
void printCompLim(std::ostream& out, const PatchData& patch) { print(Kind::CompLim, out, patch); }
void printMicSim(std::ostream& out, const PatchData& patch) { print(Kind::MicSim, out, patch); }
void printCabiSim(std::ostream& out, const PatchData& patch) { print(Kind::CabiSim, out, patch); }

} // namespace klv::mixmode
