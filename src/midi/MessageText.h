// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a MIDI message is, in words, for the MIDI monitor: the unit's SysEx
// messages by name and patch, the identity request and reply, the short
// messages by kind and channel, and anything else by what can be told of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace klv::msg {

// One line's worth: "PatchDump 06, ch 1", "Identity reply, ch 1: KLV-3500",
// "Control change 80 = 127, ch 1 (bypass on)", "PatchDump cut (40 of 83 bytes), ch 1".
// Patch numbers read as in the patch list (patch 0 is "01", 99 is "00").
std::string describe(const std::uint8_t* bytes, std::size_t n);
inline std::string describe(const std::vector<std::uint8_t>& b) { return describe(b.data(), b.size()); }

// The bytes in hexadecimal, "F0 52 00 ...", at most `maxBytes` of them
// followed by "... (n bytes)" when there are more.
std::string hexBytes(const std::uint8_t* bytes, std::size_t n, std::size_t maxBytes = 300);
inline std::string hexBytes(const std::vector<std::uint8_t>& b, std::size_t maxBytes = 300) {
    return hexBytes(b.data(), b.size(), maxBytes);
}

} // namespace klv::msg
