#include "effects/EditorPrint.h"

namespace klv {

PrintFn printFunction(EditorUnit) {
    // Each editor adds its Print here as it is built.
    return nullptr;
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
