// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/reverb/HallWin.h"

#include "controls/BitPanel.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/EffectTypeTable.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/reverb/Hall.h"
#include "look/Artwork.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// Builds the reverb form and keeps its title, character list and item help matched to the patch
// being edited. The constructor lays out backdrop and graphs once, whereas beforeLoad() refills
// the list per load, because the names depend on the patch's bank and type. itemHelp() derives the
// row in the same way, so a help text belongs to the name in the list.
const QRect kRevtRect(16, 82, 141, 48);
const QRect kEqRect(171, 82, 142, 48);

QPixmap hallArtwork(qreal dpr) {
    using artwork::PanelLabel;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<PanelLabel> labels = {
        {QRect(12, 36, 82, 14), QStringLiteral("CHARACTER"), right},
        {QRect(40, 60, 72, 14), QStringLiteral("REV TIME"), right},
        {QRect(160, 60, 50, 14), QStringLiteral("EQ LOW"), right},
        {QRect(250, 60, 32, 14), QStringLiteral("HIGH"), right},
    };
    // The first four windows repeat the field geometry of hall::params(); the last two are the
    // graph rectangles.
    const std::vector<QRect> windows = {QRect(100, 34, 138, 18), QRect(118, 59, 32, 16), QRect(214, 59, 32, 16),
                                        QRect(286, 59, 32, 16), kRevtRect, kEqRect};
    return artwork::editorPanel(QStringLiteral("HallEdit"), QSize(330, 140), labels, windows, dpr);
}

} // namespace

THallWin::THallWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("HallEdit"), hall::defaults(), hall::params()),
      TitleLabel(addTitle(QRect(16, 12, 200, 16))) {
    setObjectName(QStringLiteral("HallWin"));
    // The backdrop is rendered for the pixel ratio the form has at construction.
    GetPanel()->SetBitmap(hallArtwork(devicePixelRatioF()));
    // Every character on the backdrop; the status bar tells which is under the pointer.
    static_cast<TListCombo*>(control(hall::kCharacterByte))->setHighlightsItems(false);

    // Time: dragging right lengthens it, 30 steps across the graph.
    RevtPaint = addRamp("RevtPaint", kRevtRect, hall::kTimeByte, 29, 30, 30);
    // One graph serves both EQ bytes.
    EqPaint = addShelvingEq("EqPaint", kEqRect, hall::kLowByte, hall::kHighByte);
}

void THallWin::beforeLoad() {
    // The cast is unchecked and holds because the parameter table declares this byte as a Combo.
    auto* combo = static_cast<QComboBox*>(control(hall::kCharacterByte));
    const int row = hall::rowOf(edit());
    TitleLabel->setText(QString::fromStdString(typeName(edit().bank(), edit().type())));
    // Without clearing, a second load would append another 11 names and shift the link between
    // index and stored byte.
    combo->clear();
    for (int i = 0; i < hall::kCharacters; ++i) combo->addItem(QString::fromUtf8(hall::character(row, i).name));
}

QString THallWin::itemHelp(const editor::ParamDesc&, int index) const {
    // The row is worked out anew on each call, so no cached row can go stale when the patch
    // changes.
    const hall::Character& c = hall::character(hall::rowOf(edit()), index);
    return QString::fromUtf8(host().japaneseUI() ? c.helpJa : c.helpEn);
}

} // namespace klv
