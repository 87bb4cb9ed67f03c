// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/remix/Iso.h"

#include <algorithm>
#include <array>

namespace klv::iso {

namespace {

// Holds the ISOLATOR's values, field table and band geometry. The character byte picks a pair of
// band edges from kEdges: row 0 is the fixed bands, and rows 1 to 10 keep the edges ten units
// apart and move them right one unit a row. isoGraph() and bandAt() both scale the edges by W /
// 34, so a press picks the band drawn around that column.
constexpr std::array<Edges, 11> kEdges = {{
    {8, 24}, {9, 19}, {10, 20}, {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}, {16, 26}, {17, 27}, {18, 28},
}};

// The drawn level of a mix byte: from 20 pixels up to the full height.
int level(int v, int H) { return (H - 20) * std::min(v, 99) / 99 + 20; }

} // namespace

const editor::Defaults& defaults() {
    static const editor::Defaults d{.mix = 99, .params = {6, 99, 40, 59}};
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    // The two modes split the byte range: 0 is fixed, 1..255 variable. With base -1, byte 0 shows
    // as 1 and bytes 1..10 as 2..11.
    static const std::vector<editor::ParamDesc> table = {
        // Fixed bands show 1 in a disabled edit; a variable character 2..11.
        {.name = "CharaEdit", .byte = kCharaByte, .min = 2, .max = 11, .x = 280, .y = 12, .w = 22, .h = 20,
         .modes = {{.name = "FixedRadio", .base = -1, .from = 0, .to = 0, .print = "    Edit 1  : Character %2u\n",
                    .x = 70, .y = 14, .w = 17, .h = 17, .min = 1, .max = 1, .enabled = false},
                   {.name = "VariRadio", .base = -1, .from = 1, .to = 255, .print = "    Edit 1  : Character %2u\n",
                    .x = 132, .y = 14, .w = 17, .h = 17, .min = 2, .max = 11}}},
        {.name = "LoEdit", .byte = kLowByte, .min = 0, .max = 99, .x = 96, .y = 50, .w = 22, .h = 20,
         .print = "    Edit 2  : Low Mix %2u\n"},
        {.name = "MidEdit", .byte = kMidByte, .min = 0, .max = 99, .x = 188, .y = 50, .w = 22, .h = 20,
         .print = "    Edit 3  : Mid Mix  %2u\n"},
        {.name = "HiEdit", .byte = kHighByte, .min = 0, .max = 99, .x = 280, .y = 50, .w = 22, .h = 20,
         .print = "    Edit 4  : High Mix %2u\n"},
    };
    return table;
}

void print(std::ostream& out, const PatchData& patch) { editor::printAll(out, params(), patch); }

// The clamp keeps the index inside the eleven rows, so byte 200 gives the same edges as 10.
Edges edges(int c) { return kEdges[static_cast<std::size_t>(std::clamp(c, 0, 10))]; }

IsoGraph isoGraph(int c, int low, int mid, int high, int W, int H) {
    const int u = W / 34;
    const Edges e = edges(c);
    const double x1 = e.lower * u, x2 = e.upper * u;
    const auto y = [H](int v) { return double(H - level(v, H)); };
    // A foot lies exactly H below its level, so the slopes are equally steep: with H 49, a mix of
    // 40 draws at y 18 and has its foot at 67, below the box. The painter therefore has to clip.
    const auto foot = [H](int v) { return double(2 * H - level(v, H)); };
    IsoGraph g;
    g.low = {{0, y(low)}, {x1 - u, y(low)}, {x1 + u, foot(low)}};
    g.mid = {{x1 - u, foot(mid)}, {x1 + u, y(mid)}, {x2 - u, y(mid)}, {x2 + u, foot(mid)}};
    g.high = {{x2 - u, foot(high)}, {x2 + u, y(high)}, {double(W), y(high)}};
    return g;
}

Band bandAt(int x, int c, int W) {
    const int u = W / 34;
    const Edges e = edges(c);
    // A column exactly on an edge counts as mid: for character byte 6 and W 297, u is 8 and the
    // mid band takes 112..192.
    if (x < e.lower * u) return Band::Low;
    if (x > e.upper * u) return Band::High;
    return Band::Mid;
}

} // namespace klv::iso
