#include "effects/EditorPrint.h"

#include "effects/reverb/Hall.h"

namespace klv {

PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
