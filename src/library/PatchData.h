// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One patch of the device: 38 bytes, copied, stored and sent whole.

#include <array>
#include <cstddef>
#include <cstdint>

namespace klv {

struct PatchData {
    static constexpr std::size_t kSize = 38;
    static constexpr std::size_t kType = 0;   // effect type within the bank, 0..7
    static constexpr std::size_t kBank = 1;   // 0 REVERB .. 6 EXTRA
    static constexpr std::size_t kMix = 2;    // 0..99
    static constexpr std::size_t kFirstParam = 3;
    static constexpr std::size_t kParamCount = 35;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t& operator[](std::size_t i) { return bytes.at(i); }
    std::uint8_t operator[](std::size_t i) const { return bytes.at(i); }

    std::uint8_t type() const { return bytes[kType]; }
    std::uint8_t bank() const { return bytes[kBank]; }
    std::uint8_t mix() const { return bytes[kMix]; }
    void setType(std::uint8_t v) { bytes[kType] = v; }
    void setBank(std::uint8_t v) { bytes[kBank] = v; }
    void setMix(std::uint8_t v) { bytes[kMix] = v; }

    const std::uint8_t* data() const { return bytes.data(); }
    std::uint8_t* data() { return bytes.data(); }

    friend bool operator==(const PatchData&, const PatchData&) = default;
};

static_assert(sizeof(PatchData) == PatchData::kSize, "PatchData must stay 38 raw bytes");

// The edit buffer the program starts with, before any project exists.
PatchData startupEditBuffer();

} // namespace klv
