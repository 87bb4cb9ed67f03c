// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the numeric edit: clamping, parsing and the spin zone.

#include <string>

namespace klv::numedit {

// Max first, then Min, so that Min wins when Min > Max.
int clamp(long long n, int min, int max);

// A parser's result as a value in min..max: +inf gives max, -inf and NaN give
// min, anything else is rounded towards zero and clamped.
int clampReal(double v, int min, int max);

// Text read as a decimal integer (blanks around it allowed, optional sign):
// 0 when it is not one; a number too large for an int saturates.
long long parseDecimal(const std::string& text);

// The decimal real number a text begins with (blanks, sign, digits, point,
// exponent), as floating-point fields read it: 0 when it begins with none.
// Only digits are read (no "inf" or "nan"); a number too large for a double
// gives the largest one, with its sign.
double parseRealPrefix(const std::string& text);

// Spin zone geometry for a client of w x h pixels.
inline bool inSpinZone(int x, int w) { return x > w * 3 / 4; }
inline bool inUpperHalf(int y, int h) { return y < h / 2; }
inline int holdRow(bool upper, int h) { return upper ? h / 2 - 1 : h / 2 + 1; }
inline int holdColumn(int w) { return w - 4; }

} // namespace klv::numedit
