#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"
#include "effects/reverb/HallWin.h"

#include <memory>

namespace klv {

void createEditorForms(EditorRegistry& registry, EditorHost& host) {
    registry.add(EditorUnit::Hall, std::make_unique<THallWin>(host));
}

} // namespace klv
