// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/reverb/Hall.h"

namespace klv::fuzz {

const std::vector<EditorRow>& editorRows() {
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
    };
    return rows;
}

} // namespace klv::fuzz
