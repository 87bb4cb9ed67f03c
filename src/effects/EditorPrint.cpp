#include "effects/EditorPrint.h"

#include "effects/delay/ChoDly.h"
#include "effects/delay/Del.h"
#include "effects/delay/DelFla.h"
#include "effects/delay/DelRev.h"
#include "effects/delay/MDel.h"
#include "effects/delay/PanDel.h"
#include "effects/delay/Rhy.h"
#include "effects/reverb/Hall.h"

namespace klv {

PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    case EditorUnit::Del: return &del::print;
    case EditorUnit::MDel: return &mdel::print;
    case EditorUnit::PanDel: return &pandel::print;
    case EditorUnit::Rhy: return &rhy::print;
    case EditorUnit::ChoDly: return &chodly::print;
    case EditorUnit::DelFla: return &delfla::print;
    case EditorUnit::DelRev: return &delrev::print;
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
