// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form both tap delays share: the main panel with the feedback ramp and
// the tone graph, and on the extended panel the list that picks the item
// whose fields are shown and the tap graph of all of them.

#include "effects/EditorForm.h"
#include "effects/extra/TapGraph.h"

#include <functional>

namespace klv {

class TListCombo;
class TNewPaintBox;
class TNumEdit;
class TTapSelector;

class TTapDlyForm : public TEditorForm {
    Q_OBJECT
public:
    struct Layout {
        QString panelName, extName;
        const std::vector<const char*>* items;
        std::function<std::vector<int>(int)> itemBytes;
        QRect selector, tapPaint;
        std::function<std::vector<graph::TapMark>(const PatchData&, int selected, int W, int H)> marks;
    };
    TTapDlyForm(EditorHost& host, const editor::Defaults& defaults, const std::vector<editor::ParamDesc>& params,
                Layout layout);

    TNewPaintBox* FBPaint;
    TNewPaintBox* HDPaint;
    TNewPaintBox* TapPaint;
    TListCombo* TapSel() const;
    // The item (pair or tap) whose fields the extended panel shows; kept across loads.
    int selectedItem() const;
    void selectItem(int item);
    // The field showing byte `byte` of the chosen item (its time, its level).
    TNumEdit* itemField(int index) const;

    // The tap dots: normal and selected.
    QPixmap NormImage() const;
    QPixmap PointImage() const;

protected:
    bool fieldShown(int byte) const override;
    // The extended panel's labels; the left column's fields are the type's own.
    void drawExt(std::vector<artwork::PanelLabel> labels, const QString& scaleEnd);

private:
    Layout layout_;
    TTapSelector* selector_ = nullptr;
};

} // namespace klv
