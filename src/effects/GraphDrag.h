// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one drag handler of the editors' graphs: press remembers the start
// values, moves compute new ones (falling back to the start while the pointer
// is outside in the tested coordinate), release ends the drag.

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QMouseEvent;

namespace klv {

class TNewPaintBox;

class GraphDrag : public QObject {
    Q_OBJECT
public:
    enum class Axis { Horizontal, Vertical };

    struct Channel {
        Axis axis = Axis::Vertical;
        int range = 0;      // value change across the extent
        int extent = 1;     // pixels
        int lo = 0, hi = 0; // clamp
        bool invert = false; // dragging left (or down) increases
        int step = 0;        // > 0: one value step per `step` pixels instead of range / extent
        // In a two-axis drag this channel falls back by its own axis's rule
        // (a horizontal one when y leaves, a vertical one when x leaves)
        // instead of only beyond a corner.
        bool ownFallBack = false;
        std::function<int()> get{};     // in the scale the drag computes
        std::function<void(int)> set{}; // stores, shows, repaints, notifies
        // Whether a press at this point drags this channel; empty: always.
        std::function<bool(const QPoint& press)> when{};
    };

    // Handles the box's mouse events; a two-channel drag uses `diagonal` as its cursor.
    GraphDrag(TNewPaintBox* box, std::vector<Channel> channels,
              Qt::CursorShape diagonal = Qt::SizeBDiagCursor);

    bool running() const { return running_; }
    // How far beyond the box the pointer may go before the values fall back
    // to their start; 0 (the rule of most graphs): as soon as it leaves.
    void setFallBackMargin(int pixels) { margin_ = pixels; }
    const std::vector<Channel>& channels() const { return channels_; }

private:
    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);

    TNewPaintBox* box_;
    std::vector<Channel> channels_;
    Qt::CursorShape diagonal_;
    QPoint pressAt_;
    std::vector<int> starts_;
    std::vector<bool> active_; // the channels this drag moves
    bool running_ = false;
    int margin_ = 0;
};

} // namespace klv
