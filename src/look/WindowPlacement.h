// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes: by its frame (title bar and borders included), and
// always on the screen's available area, whatever the scale factor leaves of
// it. Plain arithmetic; the windows apply it through PlaceWindow.

namespace klv::placement {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; } // exclusive
    int bottom() const { return y + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

// What a window manager adds around a client area.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The frame box of a window wanted at `wanted` (a frame box), kept on
// `area`: no wider or taller than the area, then moved in from whichever edge
// it crossed. One that runs off the bottom first gives up height, down to
// `minHeight` (the whole of it when minHeight is negative), before it moves up.
Box keepOnArea(Box wanted, const Box& area, int minHeight = -1);

// A frame box of `width` x `height` centred on `area`, and kept on it.
Box centred(int width, int height, const Box& area);

Box clientOf(const Box& frame, const Frame& f);
Box frameOf(const Box& client, const Frame& f);

} // namespace klv::placement
