// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/ShortMessage.h"

namespace klv {

int shortMessageLength(int status) {
    status &= 0xFF;
    if (status < 0x80) return 0; // a data byte
    if (status < 0xC0) return 3; // note off, note on, key pressure, control change
    if (status < 0xE0) return 2; // program change, channel pressure
    if (status < 0xF0) return 3; // pitch bend
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: return 2; // song select
    case 0xF2: return 3; // song position
    case 0xF0: // SysEx goes as a long message
    case 0xF7: return 0;
    default: return 1; // tune request and the real-time messages
    }
}

std::vector<std::uint8_t> shortMessageBytes(int status, int data1, int data2) {
    const int n = shortMessageLength(status);
    std::vector<std::uint8_t> b;
    if (n == 0) return b;
    b.push_back(static_cast<std::uint8_t>(status & 0xFF));
    if (n > 1) b.push_back(static_cast<std::uint8_t>(data1 & 0x7F));
    if (n > 2) b.push_back(static_cast<std::uint8_t>(data2 & 0x7F));
    return b;
}

} // namespace klv
