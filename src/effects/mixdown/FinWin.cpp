// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/FinWin.h"

#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "effects/EditorHost.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/mixdown/Fin.h"
#include "effects/mixdown/MixdownArt.h"
#include "look/Artwork.h"

#include <QPainter>

namespace klv {

namespace {

// Builds the form for the final mixdown stage: a character list, three level fields and one graph
// in which each band is dragged by itself. The character byte sets the band limits for both the
// painting and the test of where a press landed, and both go through fin::crossovers(), so the
// visible bands and the grab zones move together. The list is filled in byte order, which makes an
// item's index the character byte.
const QRect kFinRect(16, 83, 297, 49);

} // namespace

TFinWin::TFinWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("FinEdit"), fin::defaults(), fin::params()) {
    setObjectName(QStringLiteral("FinWin"));
    addTitle(QRect(16, 6, 120, 16));
    // The cast is unchecked and relies on fin::params() declaring this byte as a Combo. If the
    // kind changes there, this line must change too.
    auto* combo = static_cast<TListCombo*>(control(fin::kCharacterByte));
    for (int i = 0; i < fin::kCharacters; ++i) combo->addItem(QString::fromUtf8(fin::character(i).name));
    combo->setHighlightsItems(false); // every character on the backdrop; the status bar tells which

    FinPaint = addGraph("FinPaint", kFinRect, {fin::kCharacterByte, fin::kLowByte, fin::kMidByte, fin::kHighByte},
                        [this](QPainter& g, int W, int H) {
                            g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
                            const graph::FinalBands b = fin::bands(edit(), W, H);
                            graph::strokePolyline(g, b.low);
                            graph::strokePolyline(g, b.mid);
                            graph::strokePolyline(g, b.high);
                        });

    // A press left of the low crossover grabs the low band, right of the high
    // one the high band, else the mid band; up raises it, 50 steps over the height.
    auto band = [this](int byte, graph::Band which) {
        // The local lambda ends with the constructor, but the channel it returns does not, so the
        // test inside captures its band by value and reaches the graph through this.
        GraphDrag::Channel c =
            shownChannel(byte, GraphDrag::Axis::Vertical, fin::kMaxLevel, kFinRect.height());
        c.when = [this, which](const QPoint& press) {
            // The crossovers are worked out at each press, not when the drag is built, so a newly
            // chosen character takes effect at once.
            const fin::Crossovers x = fin::crossovers(edit()[fin::kCharacterByte], FinPaint->width());
            return graph::bandAt(press.x(), x.x1, x.x2) == which;
        };
        return c;
    };
    // The three tests ask bandAt() for three different bands, so a press starts at most one of
    // these channels. With 50 steps over 49 pixels, one pixel is about one level.
    bandDrag_ = new GraphDrag(FinPaint, {band(fin::kLowByte, graph::Band::Low), band(fin::kMidByte, graph::Band::Mid),
                                         band(fin::kHighByte, graph::Band::High)});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel(
        {
            {QRect(150, 8, 164, 14), QStringLiteral("BAND MIX  50 = 0dB"), right},
            {QRect(10, 28, 62, 14), QStringLiteral("CHARA"), right},
            {QRect(20, 61, 42, 14), QStringLiteral("LOW"), right},
            {QRect(128, 61, 43, 14), QStringLiteral("MID"), right},
            {QRect(232, 61, 44, 14), QStringLiteral("HIGH"), right},
        },
        {}, [](QPainter& p) { mixdown::drawScale(p, kFinRect, 4, 34 / 2); });
}

QString TFinWin::itemHelp(const editor::ParamDesc&, int index) const {
    // The index goes through the clamp in character(), so an index of -1 gets the text of the
    // first character.
    const fin::Character& c = fin::character(index);
    return QString::fromUtf8(host().japaneseUI() ? c.helpJa : c.helpEn);
}

} // namespace klv
