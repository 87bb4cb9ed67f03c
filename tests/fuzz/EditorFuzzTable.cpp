// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/delay/ChoDly.h"
#include "effects/delay/Del.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/MDel.h"
#include "effects/delay/PanDel.h"
#include "effects/delay/Rhy.h"
#include "effects/reverb/Hall.h"

namespace klv::fuzz {

const std::vector<EditorRow>& editorRows() {
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
        {.unit = EditorUnit::Del, .params = &del::params},
        {.unit = EditorUnit::MDel, .params = &mdel::params},
        {.unit = EditorUnit::PanDel, .params = &pandel::params},
        {.unit = EditorUnit::Rhy, .params = &rhy::params},
        {.unit = EditorUnit::ChoDly, .params = &chodly::params},
        {.unit = EditorUnit::DelFla, .params = &delfla::params},
        {.unit = EditorUnit::DelRev, .params = &delrev::params},
    };
    return rows;
}

} // namespace klv::fuzz
