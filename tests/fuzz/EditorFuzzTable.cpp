// Every editor unit whose Load and Print are fuzzed: add a unit's row the day
// its editor lands, and every effect type it serves is fuzzed with it.

#include "EditorFuzzTable.h"

#include "effects/mixdown/Fin.h"
#include "effects/mixdown/MixdownMode.h"
#include "effects/mixdown/MixdownReverb.h"
#include "effects/reverb/Hall.h"

namespace klv::fuzz {

namespace {

using Table = const std::vector<editor::ParamDesc>&;
template <mixverb::Kind K> Table mixverbParams() { return mixverb::params(K); }
template <mixmode::Kind K> Table mixmodeParams() { return mixmode::params(K); }

} // namespace

const std::vector<EditorRow>& editorRows() {
    static const std::vector<EditorRow> rows = {
        {.unit = EditorUnit::Hall, .params = &hall::params},
        {.unit = EditorUnit::Fin, .params = &fin::params},
        {.unit = EditorUnit::Pow, .params = &mixverbParams<mixverb::Kind::PowerBoost>},
        {.unit = EditorUnit::Wide, .params = &mixverbParams<mixverb::Kind::WideImage>},
        {.unit = EditorUnit::Boost, .params = &mixverbParams<mixverb::Kind::BoostEq>},
        {.unit = EditorUnit::Vocal, .params = &mixverbParams<mixverb::Kind::VocalPrs>},
        {.unit = EditorUnit::Comp, .params = &mixmodeParams<mixmode::Kind::CompLim>},
        {.unit = EditorUnit::Mic, .params = &mixmodeParams<mixmode::Kind::MicSim>},
        {.unit = EditorUnit::Cabi, .params = &mixmodeParams<mixmode::Kind::CabiSim>},
    };
    return rows;
}

} // namespace klv::fuzz
