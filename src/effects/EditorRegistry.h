#pragma once
// The editor forms, one per editor unit, created at start-up. A type whose
// editor is not built has none: the main window then shows no panel.

#include "effects/EffectTypeTable.h"

#include <array>
#include <memory>

namespace klv {

class TBitPanel;
class TEditorForm;

class EditorRegistry {
public:
    EditorRegistry();
    ~EditorRegistry();

    void add(EditorUnit unit, std::unique_ptr<TEditorForm> form);
    TEditorForm* form(EditorUnit unit) const;
    TEditorForm* formFor(const EffectTypeInfo* info) const;

    // The type's control panel, or nullptr when its editor is not built.
    TBitPanel* GetPanel(const EffectTypeInfo* info) const;
    // The extended panel of EXTRA-bank type `type`, or nullptr.
    TBitPanel* GetExtPanel(int type) const;

private:
    std::array<std::unique_ptr<TEditorForm>, kEditorUnitCount> forms_;
};

} // namespace klv
