// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eleven connection diagrams of MULTI EFX, drawn by our code: each
// connection is a row of stages from the input on the left to the output on
// the right; a stage holds parallel branches, a branch effects in series.

#include "effects/GraphGeometry.h"

#include <vector>

namespace klv::multi {

enum class Block { Modulation, Delay, Reverb };

struct DiagramBox {
    graph::Rect rect;
    Block block = Block::Modulation;
    friend bool operator==(const DiagramBox&, const DiagramBox&) = default;
};

struct Diagram {
    std::vector<DiagramBox> boxes;
    std::vector<graph::Polyline> wires; // from the input, between the boxes, to the output
};

// The routing of a connection byte (a byte past the last connection is the
// last one): stages, each a list of branches, each a list of blocks.
using Branch = std::vector<Block>;
using Stage = std::vector<Branch>;
const std::vector<Stage>& routing(int connectionByte);

// The diagram of a connection byte in a box of W x H pixels.
Diagram diagram(int connectionByte, int W, int H);

} // namespace klv::multi
