// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchMoves.h"

namespace klv {

// Works out a move as a list of source rows, from which moveEntry then rebuilds the entries. An
// origin or target outside the rows gives the unchanged order.
std::vector<int> moveOrder(int origin, int target, int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        int from = row;
        if (origin >= 0 && target >= 0 && origin < count && target < count) {
            // Moving 1 to 3 among five rows gives 0, 2, 3, 1, 4.
            if (row == target) from = origin;
            else if (target > origin && row >= origin && row < target) from = row + 1;
            else if (target < origin && row > target && row <= origin) from = row - 1;
        }
        order[static_cast<std::size_t>(row)] = from;
    }
    return order;
}

void moveEntry(std::array<PatchEntry, kSlotCount>& entries, int origin, int target) {
    const auto order = moveOrder(origin, target, static_cast<int>(kSlotCount));
    // The rows are read from a copy, since entries overwritten earlier are still needed.
    const auto before = entries;
    for (std::size_t row = 0; row < kSlotCount; ++row) entries[row] = before[static_cast<std::size_t>(order[row])];
}

} // namespace klv
