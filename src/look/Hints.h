// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hover texts in two parts, "short|long": the short part is the tool tip, the
// long part goes to the status bar. Menus, editors and lists all use them.

#include <string>

namespace klv {

// The part of a hint shown in the status bar: what follows the first "|", or
// the whole hint when it has none.
std::string longHint(const std::string& hint);

// The part shown as a tool tip: what precedes the first "|", or the whole hint.
std::string shortHint(const std::string& hint);

} // namespace klv
