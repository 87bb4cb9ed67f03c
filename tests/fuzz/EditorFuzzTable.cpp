// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/extra/Geq.h"
#include "effects/extra/Peq.h"
#include "effects/reverb/Hall.h"

namespace klv::fuzz {

const std::vector<EditorRow>& editorRows() {
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
        {.unit = EditorUnit::Geq, .params = &geq::params},
        {.unit = EditorUnit::Peq, .params = &peq::params},
    };
    return rows;
}

} // namespace klv::fuzz
