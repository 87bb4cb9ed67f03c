// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor forms, one per editor unit. A unit is registered with the way to
// build its form, and the form is built the first time it is asked for: most
// types are never shown in a session, and building every form delayed the
// first window. A type whose editor is not registered has none: the main
// window then shows no panel.

#include "effects/EffectTypeTable.h"

#include <array>
#include <functional>
#include <memory>

namespace klv {

class TBitPanel;
class TEditorForm;

class EditorRegistry {
public:
    EditorRegistry();
    ~EditorRegistry();

    using Factory = std::function<std::unique_ptr<TEditorForm>()>;
    void add(EditorUnit unit, std::unique_ptr<TEditorForm> form);
    void add(EditorUnit unit, Factory build);
    TEditorForm* form(EditorUnit unit) const;
    TEditorForm* formFor(const EffectTypeInfo* info) const;

    // The type's control panel, or nullptr when its editor is not built.
    TBitPanel* GetPanel(const EffectTypeInfo* info) const;
    // The extended panel of EXTRA-bank type `type`, or nullptr.
    TBitPanel* GetExtPanel(int type) const;

private:
    mutable std::array<std::unique_ptr<TEditorForm>, kEditorUnitCount> forms_;
    std::array<Factory, kEditorUnitCount> factories_;
};

} // namespace klv
