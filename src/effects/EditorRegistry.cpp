// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorRegistry.h"

#include "controls/BitPanel.h"
#include "effects/EditorForm.h"

namespace klv {

// Keeps one slot per editor unit in two parallel arrays, a form and the factory that can build it.
// The panel getters and formFor all go through form(), which fills an empty slot on first use and
// returns the same form afterwards.
EditorRegistry::EditorRegistry() = default;
EditorRegistry::~EditorRegistry() = default;

void EditorRegistry::add(EditorUnit unit, std::unique_ptr<TEditorForm> form) {
    const auto i = static_cast<std::size_t>(unit);
    forms_[i] = std::move(form);
    factories_[i] = nullptr;
}

void EditorRegistry::add(EditorUnit unit, Factory build) {
    const auto i = static_cast<std::size_t>(unit);
    // Destroys a form already built, so pointers handed out earlier dangle and the next form()
    // call uses the new factory.
    forms_[i].reset();
    factories_[i] = std::move(build);
}

TEditorForm* EditorRegistry::form(EditorUnit unit) const {
    const auto i = static_cast<std::size_t>(unit);
    if (i >= forms_.size()) return nullptr;
    // The form is stored from a const method, hence the mutable array.
    if (!forms_[i] && factories_[i]) forms_[i] = factories_[i]();
    return forms_[i].get();
}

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
