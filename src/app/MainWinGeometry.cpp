// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWinGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace klv {

int selectorRow(int y, int rows, int height) {
    // Guards the division and keeps clamp's upper bound from falling below 0.
    if (height <= 0 || rows <= 0) return 0;
    // With 4 rows in 80 pixels, y 79 gives row 3; y 80 computes 4 and is held at 3.
    return std::clamp(y * rows / height, 0, rows - 1);
}

int mixFromY(int y, int height, int barHeight) {
    // Counts the cap's possible tops, both ends included: 120 high with a cap of 21 gives 100.
    const int travel = height - barHeight + 1;
    if (travel <= 0) return 0;
    // The pointer holds the cap by its middle, so in that example y 10 gives 99, y 60 gives 50 and
    // y 110 gives 0.
    return std::clamp(99 - (y - barHeight / 2) * 99 / travel, 0, 99);
}

int mixBarTop(int mix, int height, int barHeight) {
    return (99 - std::clamp(mix, 0, 99)) * (height - barHeight) / 99;
}

bool followsEdge(int top, int from, int to) {
    // When from equals to, the band is empty and nothing follows.
    return top >= from && top < from + std::abs(to - from);
}

WindowRef cycleWindow(WindowRef active, int patchCount, bool memoVisible, bool forward) {
    const WindowRef main{WindowKind::Main, 0};
    const WindowRef memo{WindowKind::Memo, 0};
    const WindowRef firstPatch{WindowKind::Patch, 0};
    // The index is -1 without patch windows, so each use checks patchCount first.
    const WindowRef lastPatch{WindowKind::Patch, patchCount - 1};
    if (forward) {
        switch (active.kind) {
        case WindowKind::Main:
        case WindowKind::Other:
            if (patchCount > 0) return firstPatch;
            return memoVisible ? memo : main;
        case WindowKind::Patch:
            if (active.index + 1 < patchCount) return {WindowKind::Patch, active.index + 1};
            return memoVisible ? memo : main;
        case WindowKind::Memo: return main;
        }
    } else {
        switch (active.kind) {
        case WindowKind::Main:
            if (memoVisible) return memo;
            return patchCount > 0 ? lastPatch : main;
        case WindowKind::Patch:
            return active.index > 0 ? WindowRef{WindowKind::Patch, active.index - 1} : main;
        case WindowKind::Memo:
        // From any other window, going back skips a visible memo.
        case WindowKind::Other: return patchCount > 0 ? lastPatch : main;
        }
    }
    return main;
}

} // namespace klv
