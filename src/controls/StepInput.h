// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the mouse wheel into steps of one: a notch is 120 eighths of a
// degree; finer wheels send less per event, which adds up until a notch is full.

namespace klv {

// Adds `angleDelta` to `rest` and returns the whole notches in it (positive
// away from the user), leaving the remainder in `rest`. A turn back the other
// way starts afresh.
int wheelSteps(int& rest, int angleDelta);

} // namespace klv
