// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Model tests under a decimal-comma locale, as model code runs inside the
// program on a German desktop: Qt sets the C library's locale from the
// environment when it starts.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, kLocale))
            GTEST_SKIP() << "the locale " << kLocale << " is not installed here";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, before_.c_str()); }

    // What `f` gives under the C locale, where printf writes a point.
    template <class F> static auto inC(F f) {
        const std::string comma = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
        auto result = f();
        std::setlocale(LC_ALL, comma.c_str());
        return result;
    }

    static constexpr const char* kLocale = "de_DE.UTF-8";

private:
    std::string before_;
};
