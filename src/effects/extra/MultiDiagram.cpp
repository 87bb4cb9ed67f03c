// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/MultiDiagram.h"

#include "effects/extra/Multi.h"

#include <algorithm>
#include <array>

namespace klv::multi {

namespace {

// Short names to keep the routing table below readable.
constexpr Block M = Block::Modulation, D = Block::Delay, R = Block::Reverb;

// Connections come in pairs, a chorus one and a flanger one with the same
// routing; the eleventh puts the chorus after the delay.
const std::array<std::vector<Stage>, kConnections>& routings() {
    // Built on the first call and kept for the life of the program, which is why routing can hand
    // out references into it.
    static const std::array<std::vector<Stage>, kConnections> table = [] {
        // Braces nest as stages, then branches, then blocks: here three stages of one branch with
        // one block each.
        const std::vector<Stage> series = {{{M}}, {{D}}, {{R}}};
        const std::vector<Stage> modThenBoth = {{{M}}, {{D}, {R}}};
        const std::vector<Stage> bothThenReverb = {{{M}, {D}}, {{R}}};
        const std::vector<Stage> parallel = {{{M}, {D}, {R}}};
        // One stage with two branches: the modulation alone, and beside it the delay feeding the
        // reverb.
        const std::vector<Stage> modBesideChain = {{{M}, {D, R}}};
        const std::vector<Stage> delayFirst = {{{D}}, {{M}}, {{R}}};
        // The position is the clamped connection byte, so this order has to stay in step with
        // kFlangerFlags: 0 and 1 are the chorus and flanger forms of the same routing, and 10
        // stands alone.
        return std::array<std::vector<Stage>, kConnections>{series,        series,         modThenBoth,
                                                            modThenBoth,   bothThenReverb, bothThenReverb,
                                                            parallel,      parallel,       modBesideChain,
                                                            modBesideChain, delayFirst};
    }();
    return table;
}

constexpr int kEdge = 8;      // the input and output leads
constexpr int kJoint = 6;     // the wire between a junction and a box
constexpr int kBoxHeight = 16;

graph::Point at(int x, int y) { return {double(x), double(y)}; }

} // namespace

// The byte is clamped by connectionIndex, so any value gives a valid entry. The reference stays
// valid.
const std::vector<Stage>& routing(int connectionByte) {
    return routings()[static_cast<std::size_t>(connectionIndex(connectionByte))];
}

// Lays the stages out from left to right with x as the running position. All boxes get the same
// column width, and integer division may leave a few pixels, which the output lead takes up. For
// 143 x 80 and three stages in series: 143 - 16 - 36 = 91 usable, 30 per column, stages starting
// at 8, 50 and 92, and the last lead running from 134 to 143.
Diagram diagram(int connectionByte, int W, int H) {
    const std::vector<Stage>& stages = routing(connectionByte);
    // The stage widths in boxes: its longest branch.
    std::vector<int> lengths;
    int columns = 0;
    for (const Stage& s : stages) {
        std::size_t longest = 0;
        for (const Branch& b : s) longest = std::max(longest, b.size());
        lengths.push_back(static_cast<int>(longest));
        columns += static_cast<int>(longest);
    }
    Diagram d;
    const int mid = H / 2;
    // Each stage needs a joint on both sides. The floor of 0 keeps a very narrow panel from giving
    // negative column widths.
    const int usable = std::max(W - 2 * kEdge - 2 * kJoint * static_cast<int>(stages.size()), 0);
    const int column = columns > 0 ? usable / columns : 0;
    int x = kEdge;
    d.wires.push_back({at(0, mid), at(x, mid)});
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const Stage& stage = stages[s];
        const int n = static_cast<int>(stage.size());
        // A stage's width is set by its longest branch, so shorter branches beside it end at the
        // same junction.
        const int in = x, out = x + 2 * kJoint + lengths[s] * column;
        // The junctions join the branch rows on both sides.
        const int firstRow = H / (2 * n), lastRow = H * (2 * n - 1) / (2 * n);
        // A single branch runs along the middle row and needs no junction. With more, the vertical
        // wires cross the middle row, where the neighbouring stage or lead connects.
        if (n > 1) {
            d.wires.push_back({at(in, firstRow), at(in, lastRow)});
            d.wires.push_back({at(out, firstRow), at(out, lastRow)});
        }
        for (int r = 0; r < n; ++r) {
            const Branch& branch = stage[static_cast<std::size_t>(r)];
            // Centres of n equal bands: with H = 80 and three branches the rows are 13, 40 and 66.
            // The first and last must equal firstRow and lastRow, or the wires would miss the
            // junction ends.
            const int row = H * (2 * r + 1) / (2 * n);
            // The 2 pixels taken off keep boxes in neighbouring rows apart when the panel is low.
            const int boxHeight = std::min(kBoxHeight, H / n - 2);
            // A short branch is centred in its stage.
            int bx = in + kJoint + (lengths[s] - static_cast<int>(branch.size())) * column / 2;
            d.wires.push_back({at(in, row), at(bx + 2, row)});
            for (std::size_t k = 0; k < branch.size(); ++k) {
                const graph::Rect box{bx + 2, row - boxHeight / 2, bx + column - 2, row - boxHeight / 2 + boxHeight};
                d.boxes.push_back({box, branch[k]});
                // Boxes are inset by 2 on each side of their column, so the gap to the next one in
                // the branch is 4.
                if (k + 1 < branch.size()) d.wires.push_back({at(box.right, row), at(box.right + 4, row)});
                bx += column;
            }
            // After the loop bx is the end of the last column, so bx - 2 is the right edge of the
            // last box.
            d.wires.push_back({at(bx - 2, row), at(out, row)});
        }
        // The next stage starts on this stage's right junction, so no wire is needed between them.
        x = out;
    }
    d.wires.push_back({at(x, mid), at(W, mid)});
    return d;
}

} // namespace klv::multi
