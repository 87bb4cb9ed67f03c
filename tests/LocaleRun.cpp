// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test binary run again under the locale KLV_TEST_LOCALE names (given as
// LC_ALL too): before any test, the C library's locale is set from the
// environment as Qt sets it when the program starts, and the run checks that
// it really is that locale, one with a decimal comma. Where the locale is not
// installed the run is skipped with a line that says so.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

constexpr int kSkipped = 77; // the tests' SKIP_RETURN_CODE

[[noreturn]] void refuse(const char* why, const char* name) {
    std::fprintf(stderr, "FAIL: the run under %s is not under it: %s\n", name, why);
    std::_Exit(1);
}

const bool kUnderTestLocale = [] {
    const char* name = std::getenv("KLV_TEST_LOCALE");
    if (!name || !*name) return false;
    if (const locale_t l = newlocale(LC_ALL_MASK, name, locale_t(0))) {
        freelocale(l);
    } else {
        std::printf(
            "SKIP: the locale %s is not installed here (add it to /etc/locale.gen and run locale-gen)\n",
            name);
        std::fflush(stdout);
        std::_Exit(kSkipped);
    }
    const char* all = std::getenv("LC_ALL");
    if (!all || std::strcmp(all, name) != 0) refuse("LC_ALL names another locale", name);
    if (!std::setlocale(LC_ALL, "")) refuse("setlocale refuses the environment's locale", name);
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0)
        refuse("its decimal point is no comma", name);
    std::printf("Under the locale %s (decimal comma)\n", name);
    return true;
}();

} // namespace
