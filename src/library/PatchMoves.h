// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving one entry of a list to another row: the rows between shift by one
// towards where the entry came from.

#include "library/Records.h"

#include <array>
#include <vector>

namespace klv {

// For each row (0-based), the row whose entry it shows once the entry at
// `origin` has moved to `target`.
std::vector<int> moveOrder(int origin, int target, int count);

// Moves the entry at `origin` to `target` (0-based), data, name and memo.
void moveEntry(std::array<PatchEntry, kSlotCount>& entries, int origin, int target);

} // namespace klv
