#include "effects/EditorPrint.h"

#include "effects/mixdown/Fin.h"
#include "effects/mixdown/MixdownMode.h"
#include "effects/mixdown/MixdownReverb.h"
#include "effects/reverb/Hall.h"

namespace klv {

PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    case EditorUnit::Fin: return &fin::print;
    case EditorUnit::Pow:
    case EditorUnit::Wide:
    case EditorUnit::Boost:
    case EditorUnit::Vocal: return &mixverb::print;
    case EditorUnit::Comp: return &mixmode::printCompLim;
    case EditorUnit::Mic: return &mixmode::printMicSim;
    case EditorUnit::Cabi: return &mixmode::printCabiSim;
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
