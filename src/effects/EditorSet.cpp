#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"
#include "effects/mixdown/FinWin.h"
#include "effects/mixdown/MixdownModeWin.h"
#include "effects/mixdown/MixdownReverbWin.h"
#include "effects/reverb/HallWin.h"

#include <memory>

namespace klv {

void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    registry.add(EditorUnit::Hall, std::make_unique<THallWin>(host));
    registry.add(EditorUnit::Fin, std::make_unique<TFinWin>(host));
    registry.add(EditorUnit::Pow, std::make_unique<TPowWin>(host));
    registry.add(EditorUnit::Wide, std::make_unique<TWideWin>(host));
    registry.add(EditorUnit::Boost, std::make_unique<TBoostWin>(host));
    registry.add(EditorUnit::Vocal, std::make_unique<TVocalWin>(host));
    registry.add(EditorUnit::Comp, std::make_unique<TCompWin>(host));
    registry.add(EditorUnit::Mic, std::make_unique<TMicWin>(host));
    registry.add(EditorUnit::Cabi, std::make_unique<TCabiWin>(host));
}

} // namespace klv
