// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the equalizers' numeric edits show and read their values: gains in
// half decibels, Q in tenths and frequencies as table indexes. Typed text is
// read as the number it begins with; huge, infinite or NaN values are clamped
// as real numbers before they become a byte.

#include "effects/EditorModel.h"

#include <string>

namespace klv::eq {

// Gain bytes 0..48 of half a decibel, 24 = 0 dB: "%+5.1f" of (v - 24) x 0.5.
std::string halfDbText(int v);
// The number times 2, truncated towards zero, clamped to -24..+24, plus 24.
int halfDbValue(const std::string& text);

// Q bytes 0..98 of a tenth, 0 = 0.1: "%3.1f" of v x 0.1 + 0.1.
std::string qText(int v);
// (number + 0.01) / 0.1 truncated, at least 1, minus 1, at most 98.
int qValue(const std::string& text);

// A frequency table index shown as its frequency in whole hertz.
std::string frequencyText(int index);
// The table index the typed frequency selects (see frequencyIndex).
int frequencyValue(const std::string& text);

extern const editor::ValueText kHalfDbText;
extern const editor::ValueText kQText;
extern const editor::ValueText kFrequencyText;

} // namespace klv::eq
