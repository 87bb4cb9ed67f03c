// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name and memo fields while they are edited: how many code-page bytes
// each takes, and what the status bar says when typed or pasted text was not
// all taken.

#include "library/CodePage.h"

#include <cstddef>
#include <string>

namespace klv {

enum class TextField { Name, Memo };

// Bytes a field takes while edited: a name as much as its file field holds, a
// memo up to its limit of 250 (below its file field, so nothing is cut at save).
std::size_t fieldRoom(TextField field);

// The status bar's words on what `fit` left out; empty when it took everything.
std::string leftOutMessage(const TextFit& fit, TextField field, CodePage cp, bool japaneseUI);

} // namespace klv
