// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// printf for what the program writes of a value for the unit: fields, print
// lines and so the text export. The unit's texts are English, so a real
// number has a point whatever the desktop's locale; printf alone follows the
// C library's locale, which Qt sets from the environment at start ("1,4" on
// a German desktop).

#include <ostream>
#include <string>

namespace klv {

// std::snprintf's text under the C locale (on this thread only, for the call).
std::string cFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same written to `out`.
void cPrint(std::ostream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace klv
