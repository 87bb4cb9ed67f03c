// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/ErWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/extra/Er.h"
#include "effects/extra/TapPanel.h"
#include "look/Sprites.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

namespace {

// Puts together the early reflections form, where one set of visible fields serves ten
// reflections. The selector decides which reflection's fields show, and the graph draws all ten
// with the chosen one marked. Edits reach the graph through the list of bytes it watches, while a
// new selection reaches it through the selector's callback. The constructor makes the graph first
// and the selector after it.
const QRect kTapRect(70, 62, 521, 152);

// All thirty bytes, not just the chosen reflection's, because every reflection is on the graph
// whatever is selected.
std::vector<int> allReflectionBytes() {
    std::vector<int> bytes;
    for (int j = 0; j < er::kReflections; ++j)
        for (int b : er::itemBytes(j)) bytes.push_back(b);
    return bytes;
}

} // namespace

TErWin::TErWin(EditorHost& host)
    : TAttEqForm(host, QStringLiteral("ErEdit"), {QStringLiteral("EARLY REF."), QStringLiteral("TOTAL EQ")},
                 er::defaults(), er::params(), QSize(622, 239)) {
    setObjectName(QStringLiteral("ErWin"));
    GetExtPanel()->setObjectName(QStringLiteral("ErEX"));
    // The pan is not drawn, but a change of it repaints nothing wrong.
    TapPaint = addExtGraph("TapPaint", kTapRect, allReflectionBytes(), [this](QPainter& g, int W, int H) {
        // The centre line the reflections stand on.
        g.setPen(QPen(QColor(90, 92, 98), 1));
        g.drawLine(0, H / 2, W, H / 2);
        // Drawn after the centre line so that the markers lie on top of it. This uses selector_,
        // which is set only below, so the graph must not paint before the constructor has got that
        // far.
        drawTapMarks(g, er::marks(edit(), selectedItem(), W, H), NormImage(), SelImage());
    });
    // Choosing another reflection changes no patch byte, so the graph needs this explicit update
    // to move the highlight.
    selector_ = new TTapSelector(*this, GetExtPanel(), QRect(34, 25, 63, 20), er::itemNames(), &er::itemBytes,
                                 [this] { TapPaint->update(); });

    // Asking for reflection 0 is enough to place the labels, since the fields of all ten share the
    // same geometry.
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    const QRect g = kTapRect;
    drawExtPanel({
        artwork::labelBefore(QRect(34, 25, 63, 20), QStringLiteral("TAP"), 28),
        artwork::labelBefore(at(er::timeByte(0)), QStringLiteral("TIME"), 40),
        artwork::labelAfter(at(er::timeByte(0)), QStringLiteral("ms")),
        artwork::labelBefore(at(er::mixByte(0)), QStringLiteral("MIX"), 40),
        artwork::labelBefore(at(er::panByte(0)), QStringLiteral("PAN"), 40),
        {QRect(g.left(), g.bottom() + 4, 40, 14), QStringLiteral("0.2"), Qt::AlignLeft | Qt::AlignVCenter},
        {QRect(g.right() - 120, g.bottom() + 4, 120, 14), QStringLiteral("25.6 ms"), Qt::AlignRight | Qt::AlignVCenter},
        {QRect(g.left() - 46, g.top() - 2, 40, 14), QStringLiteral("+100"), Qt::AlignRight | Qt::AlignVCenter},
        {QRect(g.left() - 46, g.center().y() - 7, 40, 14), QStringLiteral("0"), Qt::AlignRight | Qt::AlignVCenter},
        {QRect(g.left() - 46, g.bottom() - 12, 40, 14), QStringLiteral("-100"), Qt::AlignRight | Qt::AlignVCenter},
    });
}

TListCombo* TErWin::TapSel() const { return selector_->combo(); }

int TErWin::selectedItem() const { return selector_->selected(); }

// The form may ask before the selector exists, while the constructor is still running; until then
// each field counts as shown.
bool TErWin::fieldShown(int byte) const { return !selector_ || selector_->shows(byte); }

void TErWin::selectItem(int reflection) { selector_->select(reflection); }

// These return the control of the reflection selected at the moment of the call, so a pointer kept
// across selectItem still belongs to the former one.
TNumEdit* TErWin::Time() const { return numEdit(er::timeByte(selectedItem())); }
TNumEdit* TErWin::Pan() const { return numEdit(er::panByte(selectedItem())); }
TNumEdit* TErWin::Mix() const { return numEdit(er::mixByte(selectedItem())); }

// Made for the screen's current pixel ratio at each call, so the dots stay sharp when the window
// moves to another screen.
QPixmap TErWin::NormImage() const { return sprites::tapDot(false, 7, devicePixelRatioF()); }

QPixmap TErWin::SelImage() const { return sprites::tapDot(true, 11, devicePixelRatioF()); }

} // namespace klv
