#include "controls/NumEditLogic.h"

#include <climits>
#include <cmath>
#include <cstddef>

namespace klv::numedit {

int clamp(long long n, int min, int max) {
    if (n > max) n = max;
    if (n < min) n = min;
    return static_cast<int>(n);
}

int clampReal(double v, int min, int max) {
    if (std::isnan(v)) return clamp(min, min, max);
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
        if (!saturated) {
            v = v * 10 + (c - '0');
            if (v > limit) saturated = true;
        }
    }
    if (saturated) return negative ? static_cast<long long>(INT_MIN) - 1 : static_cast<long long>(INT_MAX) + 1;
    return negative ? -v : v;
}

} // namespace klv::numedit
