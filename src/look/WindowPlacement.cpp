// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/WindowPlacement.h"

#include <algorithm>

namespace klv::placement {

// Fits a frame box to an area, cutting the width before placing x so that the clamp's bounds
// cannot cross; centred() ends here too.
Box keepOnArea(Box wanted, const Box& area, int minHeight) {
    Box b = wanted;
    b.width = std::min(b.width, area.width);
    b.x = std::clamp(b.x, area.x, area.right() - b.width);
    b.height = std::min(b.height, area.height);
    b.y = std::max(b.y, area.y);
    // With y 700, height 500 and minHeight 400 on an area from 0 to 1000, the height drops to 400,
    // then y moves to 600.
    if (b.bottom() > area.bottom() && minHeight >= 0)
        b.height = std::min(b.height, std::max(minHeight, area.bottom() - b.y));
    if (b.bottom() > area.bottom()) b.y = area.bottom() - b.height;
    return b;
}

Box centred(int width, int height, const Box& area) {
    return keepOnArea({area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height}, area);
}

Box clientOf(const Box& frame, const Frame& f) {
    // A frame smaller than its borders gives size 0, which frameOf() does not turn back.
    return {frame.x + f.left, frame.y + f.top, std::max(0, frame.width - f.left - f.right),
            std::max(0, frame.height - f.top - f.bottom)};
}

Box frameOf(const Box& client, const Frame& f) {
    return {client.x - f.left, client.y - f.top, client.width + f.left + f.right, client.height + f.top + f.bottom};
}

} // namespace klv::placement
