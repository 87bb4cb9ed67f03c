// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/AttEq.h"

#include <cstdio>

namespace klv::atteq {

// Describes the four number edits of the shared panel as data rows, and prints the same four patch
// bytes as text lines. Both walk the gains by tag, so the names, left edges and labels must stay
// in the order of bytes 4, 5 and 6.
std::vector<editor::ParamDesc> params() {
    std::vector<editor::ParamDesc> rows = {
        {.name = "AttEdit", .byte = kAttByte, .offset = -10, .min = -10, .max = 0, .x = 81, .y = 104, .w = 28, .h = 20},
    };
    const char* names[kGainCount] = {"MidEdit", "LoEdit", "HiEdit"};
    const int lefts[kGainCount] = {181, 216, 250};
    for (int tag = 0; tag < kGainCount; ++tag)
        rows.push_back({.name = names[tag],
                        .byte = kFirstGainByte + tag,
                        .offset = -12,
                        .min = -12,
                        .max = 12,
                        .format = "%+3d",
                        .x = lefts[tag],
                        .y = 104,
                        .w = 28,
                        .h = 20});
    return rows;
}

void print(std::ostream& out, const PatchData& patch, const std::array<const char*, kGainCount>& labels) {
    char line[96];
    const int att = patch[kAttByte];
    // Stored 3 prints as +7[dB] ( 4), while the edit shows the same byte as -7.
    std::snprintf(line, sizeof line, "    Edit 1  : Input Att %+3d[dB] (%2u)\n", 10 - att, unsigned(att) + 1);
    out << line;
    // The lines come Mid, Low, High: bytes 4, 5, 6.
    for (int tag = 0; tag < kGainCount; ++tag) {
        // The attenuator has taken Edit 1, so tag 0 becomes Edit 2. The byte is not clamped here:
        // stored 30 prints +18dB.
        std::snprintf(line, sizeof line, "    Edit %d  : %s%+3ddB\n", tag + 2, labels[static_cast<std::size_t>(tag)],
                      int(patch[static_cast<std::size_t>(kFirstGainByte + tag)]) - 12);
        out << line;
    }
}

} // namespace klv::atteq
