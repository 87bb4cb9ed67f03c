// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NumEditLogic.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>

namespace klv::numedit {

// Brings typed text and computed numbers into the range of an int field without any overflow on
// the way. The two parsers deliberately return types wider than int, so that a number too large to
// hold still reaches the clamping step and lands on the correct end of the range. The functions
// keep no state, so they can be called in any order.
int clamp(long long n, int min, int max) {
    if (n > max) n = max;
    if (n < min) n = min;
    return static_cast<int>(n);
}

int clampReal(double v, int min, int max) {
    // NaN compares false with everything, so without this test it would pass both limits below and
    // reach the cast, which is undefined for it.
    if (std::isnan(v)) return clamp(min, min, max);
    // As a double LLONG_MAX becomes 2^63, one more than a long long holds, so equality must be
    // caught here too.
    if (v >= static_cast<double>(LLONG_MAX)) return clamp(LLONG_MAX, min, max);
    if (v <= static_cast<double>(LLONG_MIN)) return clamp(LLONG_MIN, min, max);
    return clamp(static_cast<long long>(v), min, max);
}

long long parseDecimal(const std::string& text) {
    std::size_t i = 0, end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == end) return 0;
    long long v = 0;
    bool saturated = false;
    // INT_MIN itself is an int: only a magnitude beyond it saturates.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        // Once saturated, v stops growing and cannot overflow, but the remaining characters are
        // still checked: "99999999999x" gives 0.
        if (!saturated) {
            v = v * 10 + (c - '0');
            if (v > limit) saturated = true;
        }
    }
    if (saturated) return negative ? static_cast<long long>(INT_MIN) - 1 : static_cast<long long>(INT_MAX) + 1;
    return negative ? -v : v;
}

double parseRealPrefix(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t intDigits = 0; // significant digits before the point
    bool any = false;
    for (; digit(i); ++i) {
        any = true;
        if (intDigits > 0 || text[i] != '0') ++intDigits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        for (; digit(i); ++i) any = true;
    }
    if (!any) return 0.0;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        bool expNegative = false;
        if (k < n && (text[k] == '+' || text[k] == '-')) expNegative = text[k++] == '-';
        // An exponent counts only with a digit in it: "2e+" leaves i at the 'e' and reads as 2.
        if (digit(k)) {
            for (; digit(k); ++k)
                if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
            if (expNegative) exponent = -exponent;
            i = k;
        }
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, v, std::chars_format::general);
    (void)end;
    // For "1e400" the sum is 1 + 400, so the largest double results; for "1e-400" it is 1 - 400,
    // so 0.
    if (ec == std::errc::result_out_of_range)
        // Too large or too small for a double: the number's decimal magnitude tells which.
        v = static_cast<long long>(intDigits) + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    else if (ec != std::errc())
        v = 0.0;
    return negative ? -v : v;
}

} // namespace klv::numedit
