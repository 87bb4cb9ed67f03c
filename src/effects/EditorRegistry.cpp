#include "effects/EditorRegistry.h"

#include "controls/BitPanel.h"
#include "effects/EditorForm.h"

namespace klv {

EditorRegistry::EditorRegistry() = default;
EditorRegistry::~EditorRegistry() = default;

void EditorRegistry::add(EditorUnit unit, std::unique_ptr<TEditorForm> form) {
    forms_[static_cast<std::size_t>(unit)] = std::move(form);
}

TEditorForm* EditorRegistry::form(EditorUnit unit) const { return forms_[static_cast<std::size_t>(unit)].get(); }

TEditorForm* EditorRegistry::formFor(const EffectTypeInfo* info) const { return info ? form(info->Unit) : nullptr; }

TBitPanel* EditorRegistry::GetPanel(const EffectTypeInfo* info) const {
    const TEditorForm* f = formFor(info);
    return f ? f->GetPanel() : nullptr;
}

TBitPanel* EditorRegistry::GetExtPanel(int type) const {
    const TEditorForm* f = formFor(effectType(kExtraBank, type));
    return f ? f->GetExtPanel() : nullptr;
}

} // namespace klv
