// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/fx/Cho.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/Pha.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"
#include "effects/reverb/Hall.h"

namespace klv::fuzz {

const std::vector<EditorRow>& editorRows() {
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
        {.unit = EditorUnit::Pitch, .params = &pitch::params},
        {.unit = EditorUnit::Cho, .params = &cho::params},
        {.unit = EditorUnit::Flg, .params = &fla::params},
        {.unit = EditorUnit::Pha, .params = &pha::params},
        {.unit = EditorUnit::Trm, .params = &trm::params},
        {.unit = EditorUnit::ChoRev, .params = &chorev::params},
        {.unit = EditorUnit::FlaRev, .params = &flarev::params},
    };
    return rows;
}

} // namespace klv::fuzz
