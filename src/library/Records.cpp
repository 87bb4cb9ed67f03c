// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Records.h"

#include <cstdio>

namespace klv {

// A default PatchData with only its mix set. newSlotDefault builds on it, so a change here also
// reaches each slot of a new project.
PatchData startupEditBuffer() {
    PatchData d;
    d.setMix(50);
    return d;
}

PatchEntry newSlotDefault() {
    PatchEntry e;
    e.Name = "(new)";
    e.Data = startupEditBuffer();
    e.Data[4] = 15;
    e.Data[5] = 12;
    e.Data[6] = 12;
    return e;
}

// There are more programs than slots, so the count wraps: program 99 recalls slot 99, program 100
// slot 0 and program 127 slot 27.
PcTable newPcTable() {
    PcTable t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = static_cast<std::uint8_t>(k % kSlotCount);
    return t;
}

Project newProject() {
    Project p;
    p.Entries.fill(newSlotDefault());
    p.pcTable = newPcTable();
    return p;
}

static std::string twoDigits(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

// The modulo keeps two digits: slot 98 gives "99" and slot 99 gives "00", where patchNumberLabel
// gives "100".
std::string slotLabel(int slot) {
    if (slot < 0) return "--";
    return twoDigits(static_cast<unsigned>((slot + 1) % 100));
}

std::string patchNumberLabel(int slot) {
    if (slot < 0) return "--";
    return twoDigits(static_cast<unsigned>(slot + 1));
}

} // namespace klv
