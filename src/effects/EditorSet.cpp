#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"
#include "effects/extra/GeqWin.h"
#include "effects/extra/PeqWin.h"
#include "effects/reverb/HallWin.h"

#include <memory>

namespace klv {

void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    registry.add(EditorUnit::Hall, std::make_unique<THallWin>(host));
    registry.add(EditorUnit::Geq, std::make_unique<TGeqWin>(host));
    registry.add(EditorUnit::Peq, std::make_unique<TPeqWin>(host));
}

} // namespace klv
