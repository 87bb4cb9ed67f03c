// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A/B listening: the patch as it was when it was selected (A) against the
// patch as edited since (B). Selecting another patch takes a new A; showing
// the same patch again (activating its list, an undo) keeps it.

#include "library/PatchData.h"

#include <optional>

namespace klv {

class PatchCompare {
public:
    // `data` of slot `slot` of the project `owner` is shown: the A of a patch
    // other than the one compared so far. Compare ends either way.
    void select(const void* owner, int slot, const PatchData& data);
    // The shown entry was replaced as a whole (paste, favourite, a drop): the
    // next select takes it as the new A.
    void forget();

    bool ready() const { return owner_ != nullptr; }
    bool comparing() const { return comparing_; }
    const PatchData& original() const { return original_; }

    // Switches between A and B: `edited` is B, what the slot holds. Returns the
    // patch to show, or nothing when no patch is selected.
    std::optional<PatchData> toggle(const PatchData& edited);
    // Leaves compare: B to show again, or nothing when not comparing.
    std::optional<PatchData> leave(const PatchData& edited);

private:
    const void* owner_ = nullptr;
    int slot_ = -1;
    PatchData original_{};
    bool comparing_ = false;
};

} // namespace klv
