// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/GraphDrag.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphGeometry.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace klv {

// Lets the mouse drag parameter values on a paint box, through channels that each read and write
// one value along one axis. It takes over the box's three mouse handlers: press picks the active
// channels and notes their values, move derives new values from those, and release ends the drag.
GraphDrag::GraphDrag(TNewPaintBox* box, std::vector<Channel> channels, Qt::CursorShape diagonal)
    : QObject(box), box_(box), channels_(std::move(channels)), diagonal_(diagonal) {
    box->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) { press(e); };
    box->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { move(e); };
    box->OnMouseUp = [this](TNewPaintBox*, QMouseEvent* e) { release(e); };
}

void GraphDrag::press(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressAt_ = e->position().toPoint();
    starts_.clear();
    active_.clear();
    bool horizontal = false, vertical = false;
    for (const Channel& c : channels_) {
        const bool on = !c.when || c.when(pressAt_);
        // Both lists get an entry even for an inactive channel, so that their indexes keep
        // matching channels_.
        active_.push_back(on);
        starts_.push_back(on ? c.get() : 0);
        if (on) (c.axis == Axis::Horizontal ? horizontal : vertical) = true;
    }
    if (!horizontal && !vertical) return;
    // Qt stacks override cursors, so a press during a running drag must remove the earlier one
    // before setting its own.
    if (running_) QGuiApplication::restoreOverrideCursor();
    running_ = true;
    const Qt::CursorShape shape = horizontal && vertical ? diagonal_ : horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

void GraphDrag::move(QMouseEvent* e) {
    if (!running_) return;
    const QPoint p = e->position().toPoint();
    // Horizontal drags test y, vertical ones x; a two-axis drag falls back
    // only when the pointer is outside in both.
    const bool outX = graph::outside(p.x(), box_->width(), margin_);
    const bool outY = graph::outside(p.y(), box_->height(), margin_);
    bool horizontal = false, vertical = false;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (active_[i]) (channels_[i].axis == Axis::Horizontal ? horizontal : vertical) = true;
    const bool twoAxes = horizontal && vertical;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!active_[i]) continue;
        const Channel& c = channels_[i];
        const bool ownRule = !twoAxes || c.ownFallBack;
        const bool fallBack = ownRule ? (c.axis == Axis::Horizontal ? outY : outX) : (outX && outY);
        // Starting from the value at the press, not the current one, keeps rounding from adding up
        // and restores the old value when the pointer strays too far.
        int value = starts_[i];
        if (!fallBack) {
            // Screen y grows downwards, so the vertical difference is reversed: moving up raises
            // the value.
            int delta = c.axis == Axis::Horizontal ? p.x() - pressAt_.x() : pressAt_.y() - p.y();
            if (c.invert) delta = -delta;
            value = c.step > 0 ? graph::stepValue(starts_[i], delta, c.step, c.lo, c.hi)
                               : graph::dragValue(starts_[i], delta, c.range, c.extent, c.lo, c.hi);
        }
        // Skips the setter when nothing changed, as many moves end on the same value.
        if (value != c.get()) c.set(value);
    }
}

void GraphDrag::release(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !running_) return;
    running_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace klv
