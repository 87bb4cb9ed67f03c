// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EqText.h"

#include "controls/NumEditLogic.h"
#include "effects/CFormat.h"
#include "effects/FrequencyTable.h"

#include <algorithm>
#include <cmath>

namespace klv::eq {

// Converts between parameter bytes and edit text, in pairs of functions that the three ValueText
// objects bundle for the editors. Reading truncates to a step, so "3.7" becomes 7 halves, byte 31,
// and shows again as +3.5.
std::string halfDbText(int v) { return cFormat("%+5.1f", (v - 24) * 0.5); }

int halfDbValue(const std::string& text) {
    // Clamped as a real number: no typed value reaches the integer unchecked.
    const double halves = std::trunc(numedit::parseRealPrefix(text) * 2.0);
    return static_cast<int>(std::clamp(halves, -24.0, 24.0)) + 24;
}

std::string qText(int v) { return cFormat("%3.1f", v * 0.1 + 0.1); }

int qValue(const std::string& text) {
    // The added 0.01 makes up for binary rounding: 0.3 / 0.1 comes out just below 3 and would
    // truncate to 2, whereas 0.31 / 0.1 gives 3, hence byte 2.
    double tenths = std::trunc((numedit::parseRealPrefix(text) + 0.01) / 0.1);
    if (!(tenths >= 1.0)) tenths = 1.0; // also NaN
    // Capped before the cast, so an infinite or huge number ends at byte 98.
    return static_cast<int>(std::min(tenths, 99.0)) - 1;
}

std::string frequencyText(int index) { return std::to_string(frequency(index)); }

int frequencyValue(const std::string& text) { return frequencyIndex(numedit::parseRealPrefix(text)); }

const editor::ValueText kHalfDbText = {
    .show = &halfDbText,
    .parse = [](const std::string& t) { return double(halfDbValue(t)); },
};

const editor::ValueText kQText = {
    .show = &qText,
    .parse = [](const std::string& t) { return double(qValue(t)); },
};

const editor::ValueText kFrequencyText = {
    .show = &frequencyText,
    .parse = [](const std::string& t) { return double(frequencyValue(t)); },
};

} // namespace klv::eq
