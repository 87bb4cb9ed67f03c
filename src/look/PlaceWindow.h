// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts top-level windows on the screen by their frames. Before a window is
// first shown its frame is not known: the frame of a window already on screen
// stands in for it, and once the window manager has framed the window the
// placement is made again with the real frame.

#include "look/WindowPlacement.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QWidget;

namespace klv {

// The screen's area for windows, in the program's (logical) pixels.
placement::Box availableArea(const QWidget* w);

// Places `w` by the frame box `frameFor` gives for the window manager's frame
// and the screen's area. The placement is made again once `w` is framed and,
// for a window placed by where `anchor` is, whenever the anchor's own
// placement is made again (while `w` is still where it was put).
void placeByFrame(
    QWidget* w,
    std::function<placement::Box(const placement::Frame& frame, const placement::Box& area)> frameFor,
    QWidget* anchor = nullptr);

// Places `w` again by what placeByFrame was given for it (against the screen
// and the windows as they are now), when it is still where that put it: true
// then; false when it has no such placement or the user moved it since.
bool placeAgain(QWidget* w);

// Puts `w` with its frame's top-left corner at `frameTopLeft` (or as near as
// the area allows) and a client area of `clientSize`. A window that would run
// off the bottom gives up height down to `minClientHeight` first.
void placeWindow(QWidget* w, QPoint frameTopLeft, QSize clientSize, int minClientHeight = -1);

// The same with the frame centred on the screen.
void centreWindow(QWidget* w, QSize clientSize);

// The frame box `w` has (when shown) or will have where it was placed.
QRect placedFrame(const QWidget* w);

// What the window manager adds around `w`'s client area: measured when `w`
// is framed, else what an earlier framed window had.
placement::Frame frameMargins(const QWidget* w);

} // namespace klv
