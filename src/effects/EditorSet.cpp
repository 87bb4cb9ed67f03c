#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"
#include "effects/reverb/HallWin.h"
#include "effects/fx/ChoRevWin.h"
#include "effects/fx/ChoWin.h"
#include "effects/fx/FlaRevWin.h"
#include "effects/fx/FlaWin.h"
#include "effects/fx/PhaWin.h"
#include "effects/fx/PitchWin.h"
#include "effects/fx/TrmWin.h"

#include <memory>

namespace klv {

void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    registry.add(EditorUnit::Hall, std::make_unique<THallWin>(host));
    registry.add(EditorUnit::Pitch, std::make_unique<TPitchWin>(host));
    registry.add(EditorUnit::Cho, std::make_unique<TChoWin>(host));
    registry.add(EditorUnit::Flg, std::make_unique<TFlgWin>(host));
    registry.add(EditorUnit::Pha, std::make_unique<TPhaWin>(host));
    registry.add(EditorUnit::Trm, std::make_unique<TTrmWin>(host));
    registry.add(EditorUnit::ChoRev, std::make_unique<TChoRevWin>(host));
    registry.add(EditorUnit::FlaRev, std::make_unique<TFlaRevWin>(host));
}

} // namespace klv
