// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark of the control that has the keyboard focus: a dotted amber frame,
// the same on every painted control.

class QPainter;
class QRect;

namespace klv {

void drawFocusFrame(QPainter& p, const QRect& r);

} // namespace klv
