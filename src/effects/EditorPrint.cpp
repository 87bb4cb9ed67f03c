#include "effects/EditorPrint.h"

#include "effects/reverb/Hall.h"
#include "effects/fx/Cho.h"
#include "effects/fx/ChoRev.h"
#include "effects/fx/Fla.h"
#include "effects/fx/FlaRev.h"
#include "effects/fx/Pha.h"
#include "effects/fx/Pitch.h"
#include "effects/fx/Trm.h"

namespace klv {

PrintFn printFunction(EditorUnit unit) {
    switch (unit) {
    case EditorUnit::Hall: return &hall::print;
    case EditorUnit::Pitch: return &pitch::print;
    case EditorUnit::Cho: return &cho::print;
    case EditorUnit::Flg: return &fla::print;
    case EditorUnit::Pha: return &pha::print;
    case EditorUnit::Trm: return &trm::print;
    case EditorUnit::ChoRev: return &chorev::print;
    case EditorUnit::FlaRev: return &flarev::print;
    default: return nullptr; // that editor is not built yet
    }
}

void printParameters(std::ostream& out, const PatchData& patch) {
    const EffectTypeInfo* info = effectType(patch.bank(), patch.type());
    if (!info) return;
    if (PrintFn print = printFunction(info->Unit)) print(out, patch);
}

} // namespace klv
