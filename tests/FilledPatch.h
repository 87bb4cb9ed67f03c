// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A patch of one type with every parameter byte the same: a sweep over such
// patches reaches every table index, text and correction a type has.

#include "library/PatchData.h"

inline klv::PatchData filledPatch(int bank, int type, int fill) {
    klv::PatchData p;
    p.setBank(static_cast<std::uint8_t>(bank));
    p.setType(static_cast<std::uint8_t>(type));
    p.setMix(50);
    for (std::size_t i = klv::PatchData::kMix + 1; i < klv::PatchData::kSize; ++i)
        p[i] = static_cast<std::uint8_t>(fill);
    return p;
}
