// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchCompare.h"

namespace klv {

// Keeps a copy of A and a flag for the side shown, while B stays with the caller, who passes it
// in. Owner pointer and slot together tell whether A still fits. After forget() the same slot is
// copied anew.
void PatchCompare::select(const void* owner, int slot, const PatchData& data) {
    comparing_ = false;
    if (!owner || slot < 0) {
        owner_ = nullptr;
        slot_ = -1;
        return;
    }
    if (owner == owner_ && slot == slot_) return;
    owner_ = owner;
    slot_ = slot;
    original_ = data;
}

void PatchCompare::forget() {
    owner_ = nullptr;
    slot_ = -1;
    comparing_ = false;
}

std::optional<PatchData> PatchCompare::toggle(const PatchData& edited) {
    if (!ready()) return std::nullopt;
    comparing_ = !comparing_;
    return comparing_ ? original_ : edited;
}

std::optional<PatchData> PatchCompare::leave(const PatchData& edited) {
    if (!comparing_) return std::nullopt;
    comparing_ = false;
    return edited;
}

} // namespace klv
