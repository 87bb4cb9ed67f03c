// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StepInput.h"

namespace klv {

namespace {
constexpr int kNotch = 120;
}

int wheelSteps(int& rest, int angleDelta) {
    if ((rest > 0 && angleDelta < 0) || (rest < 0 && angleDelta > 0)) rest = 0;
    rest += angleDelta;
    const int steps = rest / kNotch; // towards zero: the remainder keeps its sign
    rest -= steps * kNotch;
    return steps;
}

} // namespace klv
