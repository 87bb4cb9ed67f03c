// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/CFormat.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace klv {

namespace {

// Formats printf arguments with the calling thread switched to the C locale, then switches it
// back; both public functions only unpack their arguments and pass them here. A formatting error
// yields an empty string.
std::string formatInC(const char* format, va_list args) {
    // glibc hands out its built-in C locale here: nothing to free, never null in practice.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t before = c ? uselocale(c) : locale_t(0);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    char small[128];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    std::string out;
    // n leaves out the terminating null: 127 characters fit here, 128 take the second pass.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else if (n > 0) {
        out.resize(static_cast<std::size_t>(n));
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    if (c) uselocale(before);
    return out;
}

} // namespace

std::string cFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = formatInC(format, args);
    va_end(args);
    return out;
}

void cPrint(std::ostream& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out << formatInC(format, args);
    va_end(args);
}

} // namespace klv
