#pragma once
// Creates every built editor form once, at start-up, in the program's order.

namespace klv {

class EditorHost;
class EditorRegistry;

void createEditorForms(EditorRegistry& registry, EditorHost& host);

} // namespace klv
