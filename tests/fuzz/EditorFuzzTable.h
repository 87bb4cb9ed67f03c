// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editors fuzzed by fuzz_editors: one row per editor unit built so far.

#include "effects/EditorModel.h"
#include "effects/EffectTypeTable.h"

#include <vector>

namespace klv::fuzz {

struct EditorRow {
    EditorUnit unit = EditorUnit::Hall;
    const std::vector<editor::ParamDesc>& (*params)() = nullptr; // the unit's descriptor table
};

const std::vector<EditorRow>& editorRows();

} // namespace klv::fuzz
