// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures the MIXDOWN panels draw inside their graph windows: faint scales
// under the curves, the mix slider's track and WIDE IMAGE's stereo picture.

#include <QRect>

class QPainter;

namespace klv::mixdown {

// A faint scale of `rows` x `cols` cells, dotted, inside `r`.
void drawScale(QPainter& p, const QRect& r, int rows, int cols);

// The groove a mix knob slides in, across `r`.
void drawSliderTrack(QPainter& p, const QRect& r);

// A stereo field spreading from the centre column `centreX` (panel
// coordinates) to both sides of `r`: the further out, the wider the image.
void drawStereoPicture(QPainter& p, const QRect& r, double centreX);

} // namespace klv::mixdown
