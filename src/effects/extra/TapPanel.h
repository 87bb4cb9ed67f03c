// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the multi-tap editors (20TAP DLY, 10TAP DLY, EARLY REF.) share on
// their extended panels: the list that picks whose fields are shown (a pair
// of taps, a tap, a reflection), and the painter of their tap graphs.
//
// Every item's fields exist on the panel at the same places; only the
// chosen item's are visible. Load sets them all but corrects only the bytes
// of the chosen item's (an item not shown keeps its bytes as stored), so an
// item shows its values as soon as it is chosen. Choosing one loads the
// patch again: it stores nothing, unless a byte of the item shown now lies
// outside its field's range, which Load then corrects.

#include "effects/extra/TapGraph.h"

#include <QObject>
#include <QPixmap>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace klv {

class TEditorForm;
class TListCombo;

class TTapSelector : public QObject {
    Q_OBJECT
public:
    using ItemBytes = std::function<std::vector<int>(int item)>;
    // A drop-down list of `items` at `place` on `panel`, picking the fields
    // of `form` that show the bytes of an item; `changed` repaints what
    // shows the choice.
    TTapSelector(TEditorForm& form, QWidget* panel, const QRect& place, const std::vector<const char*>& items,
                 ItemBytes itemBytes, std::function<void()> changed);

    TListCombo* combo() const { return combo_; }
    int selected() const { return selected_; }
    // Shows item `item`'s fields (clamped to the list) and repaints.
    void select(int item);
    // Whether the field of `byte` is shown: not one of another item's.
    bool shows(int byte) const;

private:
    void showFields();

    TEditorForm& form_;
    TListCombo* combo_;
    ItemBytes itemBytes_;
    std::function<void()> changed_;
    int count_;
    int selected_ = 0;
};

// The tap lines, amber for the selected item and aqua for the others, each
// with its dot sprite on the tip.
void drawTapMarks(QPainter& p, const std::vector<graph::TapMark>& marks, const QPixmap& normal,
                  const QPixmap& selected);

} // namespace klv
