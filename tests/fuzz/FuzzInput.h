// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes typed values from the front of a fuzzer's input, and whatever is left
// as raw bytes, so that every target reads its input the same way. An input
// that runs out yields zeros: each byte string is still a valid input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace klv::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::size_t left() const { return size_ - at_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool flag() { return byte() & 1; }

    // A value in 0..n-1 (n > 0).
    std::size_t pick(std::size_t n) { return byte() % n; }

    // Up to `maxLength` bytes, the length taken from the input first.
    std::string text(std::size_t maxLength) {
        const std::size_t n = std::min<std::size_t>(byte() | (std::size_t{byte()} << 8), maxLength);
        return rest(n);
    }

    // The next `n` bytes, or as many as are left.
    std::string rest(std::size_t n = static_cast<std::size_t>(-1)) {
        const std::size_t k = std::min(n, left());
        std::string s(reinterpret_cast<const char*>(data_ + at_), k);
        at_ += k;
        return s;
    }

    // The remaining bytes in a vector of exactly their size, so that a read
    // past its end is seen by AddressSanitizer.
    std::vector<std::uint8_t> restBytes() {
        std::vector<std::uint8_t> v(data_ + at_, data_ + size_);
        at_ = size_;
        return v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace klv::fuzz

// Stops the run when a property does not hold: libFuzzer keeps the input that
// broke it, and the replay runner reports it.
#define KLV_FUZZ_CHECK(cond)                                                                       \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
