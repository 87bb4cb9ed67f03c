#include "effects/EditorPrint.h"

#include "effects/reverb/Hall.h"
#include "effects/extra/Geq.h"
#include "effects/extra/Peq.h"

namespace klv {

PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    case EditorUnit::Geq: return &geq::print;
    case EditorUnit::Peq: return &peq::print;
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
