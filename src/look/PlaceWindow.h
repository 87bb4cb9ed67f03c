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
// and the screen's area. The placement is made again once `w` is framed.
void placeByFrame(QWidget* w,
                  std::function<placement::Box(const placement::Frame& frame, const placement::Box& area)> frameFor);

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
