// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A channel or system short message: a status byte and up to two data bytes.
// On the wire it takes only the bytes its status calls for, so that a program
// change is not followed by a stray data byte that a receiver would read as a
// second program change under running status.

#include <cstdint>
#include <vector>

namespace klv {

struct ShortMessage {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    bool operator==(const ShortMessage&) const = default;
};

// The length of a short message with this status: 3, 2 or 1 bytes; 0 when
// `status` is no status byte of a short message (a data byte, F0 or F7).
int shortMessageLength(int status);

// The bytes that go on the wire: status (8 bits), then as many data bytes
// (7 bits each) as the status calls for. Empty when there is nothing to send.
std::vector<std::uint8_t> shortMessageBytes(int status, int data1, int data2);
inline std::vector<std::uint8_t> shortMessageBytes(const ShortMessage& m) {
    return shortMessageBytes(m.status, m.data1, m.data2);
}

} // namespace klv
