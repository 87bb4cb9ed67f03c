// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/TapDlyWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/GraphPaint.h"
#include "effects/extra/TapDly.h"
#include "effects/extra/TapPanel.h"
#include "look/Sprites.h"
#include "look/Theme.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// Builds the form that both tap delays derive from, with a Layout supplying what differs between
// them. The chosen item lives in the selector alone: the tap graph, fieldShown and itemField ask
// it each time, and the selector's callback repaints the graph. A derived constructor finishes the
// extended panel by calling drawExt with its own captions.
const QRect kFBRect(16, 81, 141, 48);
const QRect kHDRect(171, 84, 141, 45);

// Covers bytes 7 to 36, every time and level in both layouts, so a change to any tap redraws the
// graph.
std::vector<int> allTapBytes() {
    std::vector<int> bytes;
    for (int b = tapdly::kFirstTimeByte; b < tapdly::kFirstLevelByte + tapdly::kItems; ++b) bytes.push_back(b);
    return bytes;
}

} // namespace

// The base class is initialised first, so panelName is read before layout is moved into layout_.
// The body must use layout_, as the parameter has been emptied by then.
TTapDlyForm::TTapDlyForm(EditorHost& host, const editor::Defaults& defaults,
                         const std::vector<editor::ParamDesc>& params, Layout layout)
    : TEditorForm(host, layout.panelName, defaults, params, QSize(622, 239)), layout_(std::move(layout)) {
    GetExtPanel()->setObjectName(layout_.extName);
    FBPaint = addRamp("FBPaint", kFBRect, tapdly::kFeedbackByte, 30, 31, 31);
    // The tone is read at each paint, so the curve follows the current value without a copy kept
    // here.
    HDPaint = addGraph("HDPaint", kHDRect, {tapdly::kToneByte}, [this](QPainter& g, int W, int H) {
        graph::fillPolygon(g, graph::cutoff(tapdly::toneEdge(amount(tapdly::kToneByte), W), H));
    });
    // Dragging right opens the tone: 11 steps over the width less the fall-off.
    new GraphDrag(HDPaint, {shownChannel(tapdly::kToneByte, GraphDrag::Axis::Horizontal, 11, kHDRect.width() - 20)});
    addTitle(QRect(178, 8, 140, 16))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    drawPanel({
        artwork::labelBefore(at(tapdly::kFbTimeByte), QStringLiteral("FB TIME"), 84),
        artwork::labelAfter(at(tapdly::kFbTimeByte), QStringLiteral("ms")),
        artwork::labelBefore(at(tapdly::kFeedbackByte), QStringLiteral("FEEDBACK"), 84),
        artwork::labelBefore(at(tapdly::kToneByte), QStringLiteral("TONE"), 84),
    });

    // The paint function reaches the selector through selectedItem, and the selector is only
    // created below, so nothing may paint this graph before the constructor has finished.
    TapPaint = addExtGraph("TapPaint", layout_.tapPaint, allTapBytes(), [this](QPainter& g, int W, int H) {
        drawTapMarks(g, layout_.marks(edit(), selectedItem(), W, H), NormImage(), PointImage());
    });
    // Created after TapPaint because its callback updates that box.
    selector_ = new TTapSelector(*this, GetExtPanel(), layout_.selector, *layout_.items, layout_.itemBytes,
                                 [this] { TapPaint->update(); });
}

// Until the selector exists, every field counts as shown, which covers calls made during
// construction.
bool TTapDlyForm::fieldShown(int byte) const { return !selector_ || selector_->shows(byte); }

TListCombo* TTapDlyForm::TapSel() const { return selector_->combo(); }

// Needs the selector, unlike fieldShown, so it is valid only after construction.
int TTapDlyForm::selectedItem() const { return selector_->selected(); }

void TTapDlyForm::selectItem(int item) { selector_->select(item); }

// The index follows the order of the layout's itemBytes. Outside it the result is null: a 10TAP
// item has two bytes, so index 2 finds nothing.
TNumEdit* TTapDlyForm::itemField(int index) const {
    const std::vector<int> bytes = layout_.itemBytes(selectedItem());
    if (index < 0 || index >= static_cast<int>(bytes.size())) return nullptr;
    return numEdit(bytes[static_cast<std::size_t>(index)]);
}

// The pixel ratio is read on each call, so the dots suit the screen the form is on.
QPixmap TTapDlyForm::NormImage() const { return sprites::tapDot(false, 7, devicePixelRatioF()); }

QPixmap TTapDlyForm::PointImage() const { return sprites::tapDot(true, 7, devicePixelRatioF()); }

// The labels are taken by value, so the shared captions can be appended without touching the
// caller's list.
void TTapDlyForm::drawExt(std::vector<artwork::PanelLabel> labels, const QString& scaleEnd) {
    const QRect g = layout_.tapPaint;
    const QRect sel = layout_.selector;
    labels.push_back({QRect(sel.left(), sel.top() - 17, sel.width(), 14), QStringLiteral("TAP"), Qt::AlignCenter});
    // The time scale under the graph, the level scale beside it.
    labels.push_back({QRect(g.left(), g.bottom() + 4, 40, 14), QStringLiteral("0"), Qt::AlignLeft | Qt::AlignVCenter});
    // scaleEnd is plain text and must agree with the full scale used by the layout's marks
    // function.
    labels.push_back({QRect(g.right() - 120, g.bottom() + 4, 120, 14), scaleEnd, Qt::AlignRight | Qt::AlignVCenter});
    drawExtPanel(labels);
}

} // namespace klv
