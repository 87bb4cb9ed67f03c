// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameter lines each editor writes into the text patch list.

#include "effects/EffectTypeTable.h"
#include "library/PatchData.h"

#include <ostream>
#include <string>

namespace klv {

using PrintFn = void (*)(std::ostream& out, const PatchData& patch);

// The print function of an editor unit, or nullptr while that editor is not built.
PrintFn printFunction(EditorUnit unit);

// Writes the parameter lines of `patch` for its type; nothing for a type
// without an editor or with a bank above 6 or a type above 7.
void printParameters(std::ostream& out, const PatchData& patch);
// The same lines as one text.
std::string parameterText(const PatchData& patch);

} // namespace klv
