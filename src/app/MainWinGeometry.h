// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic behind the main window's selectors, mix fader and window cycle.

namespace klv {

// The row under y of a selector with `rows` rows, kept inside 0..rows-1 (a
// captured pointer can be above or below the selector).
int selectorRow(int y, int rows, int height);

// The mix value for a pointer at y on a fader `height` high with a cap
// `barHeight` high: 0..99.
int mixFromY(int y, int height, int barHeight);

// The cap's top for a mix value (clamped to 0..99 first).
int mixBarTop(int mix, int height, int barHeight);

// Whether a window whose frame's top is at `top` moves with the Control
// Panel's bottom edge (exclusive) as it goes from `from` to `to`: it does when
// it lies in the band the edge sweeps, measured down from `from` (what the
// grown panel would cover, or what the shrunk one gives back, with the windows
// it took down). A window the user put further down stays.
bool followsEdge(int top, int from, int to);

// The windows Next and Previous cycle through.
enum class WindowKind { Main, Patch, Memo, Other };

struct WindowRef {
    WindowKind kind = WindowKind::Main;
    int index = 0; // for Patch: the position in the list of patch windows
    friend bool operator==(const WindowRef&, const WindowRef&) = default;
};

// From `active`, with `patchCount` patch windows and the memo window visible
// or not: the window Next Window (forward) or Previous Window shows.
WindowRef cycleWindow(WindowRef active, int patchCount, bool memoVisible, bool forward);

} // namespace klv
