#include "effects/EditorSet.h"

#include "effects/EditorRegistry.h"

namespace klv {

void createEditorForms(EditorRegistry&, EditorHost&) {
    // Editor forms are added here, one line each, as they are built.
}

} // namespace klv
