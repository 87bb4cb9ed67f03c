// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownModeWin.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/mixdown/MixdownArt.h"
#include "look/Artwork.h"

#include <QPainter>

namespace klv {

namespace {

using mixmode::Kind;

// Builds one form class for three mixdown types, taking names, labels and graph places from a Look
// and the fields and defaults from mixmode. The kind passed to the constructor picks both and is
// kept in kind_, because the level graph's callback still has to choose between the presence line
// and the threshold curve when it paints. The level and EQ graphs swap sides for CABI SIM, so the
// labels are placed from the field positions and not from fixed numbers.
struct Look {
    const char* panel;
    const char* form;
    const char* amountLabel;
    const char* levelLabel;
    const char* levelPaint;
    QRect levelRect;
    QRect eqRect;
};

const Look& look(Kind kind) {
    static const Look kLooks[] = {
        {"CompEdit", "CompWin", "RELEASE", "THRESHOLD", "ThPaint", QRect(16, 82, 141, 48), QRect(171, 82, 141, 48)},
        {"MicEdit", "MicWin", "ENHANCE", "THRESHOLD", "ThPaint", QRect(16, 82, 141, 48), QRect(171, 82, 141, 48)},
        {"CabiEdit", "CabiWin", "DEPTH", "PRESENCE", "PrePaint", QRect(171, 85, 141, 45), QRect(17, 82, 141, 48)},
    };
    // The entries must stay in the order of the Kind enum, which serves as the index.
    return kLooks[static_cast<std::size_t>(kind)];
}

int fieldX(Kind kind, int byte) {
    // This works because mixmode lists its fields in byte order starting at kModeByte; EQ low,
    // byte 5, is entry 2.
    return mixmode::params(kind)[static_cast<std::size_t>(byte - mixmode::kModeByte)].x;
}

} // namespace

TMixModeWin::TMixModeWin(EditorHost& host, Kind kind)
    : TEditorForm(host, QString::fromLatin1(look(kind).panel), mixmode::defaults(kind), mixmode::params(kind)),
      kind_(kind) {
    // The reference is to a static table, so it outlives the constructor.
    const Look& l = look(kind);
    setObjectName(QString::fromLatin1(l.form));
    addTitle(QRect(16, 10, 84, 16));

    LevelPaint = addGraph(l.levelPaint, l.levelRect, {mixmode::kLevelByte}, [this](QPainter& g, int W, int H) {
        g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
        // The curve functions expect the stored byte, 0 to 15, not the shown value, which is one
        // higher.
        const int v = edit()[mixmode::kLevelByte];
        if (kind_ == Kind::CabiSim) {
            graph::strokePolyline(g, mixmode::presenceLine(v, W, H));
            return;
        }
        const mixmode::ThresholdCurve c = mixmode::thresholdCurve(v, W, H);
        // The level goes first so that the white curve lies on top where the two meet at the knee.
        graph::strokePolyline(g, {c.levelFrom, c.levelTo});
        graph::strokePolyline(g, c.curve, Qt::white);
    });
    // The threshold follows the pointer down (a lower threshold draws lower);
    // the presence grows to the right over the width less the roll-off.
    levelDrag_ = new GraphDrag(
        LevelPaint, {kind == Kind::CabiSim ? shownChannel(mixmode::kLevelByte, GraphDrag::Axis::Horizontal,
                                                           mixmode::kMaxLevel, l.levelRect.width() - 20)
                                            : shownChannel(mixmode::kLevelByte, GraphDrag::Axis::Vertical,
                                                           mixmode::kMaxLevel, l.levelRect.height(), true)});

    // Twelve dB over the height (one per twelfth); the half pressed in picks the shelf.
    EqPaint = addShelvingEq("EqPaint", l.eqRect, mixmode::kLowByte, mixmode::kHighByte);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Each offset is the label's width plus 4, so a right-aligned label ends 4 pixels before its
    // field. For a level field at 124 the label runs from 40 to 120.
    drawPanel(
        {
            {QRect(200, 33, 76, 14), QString::fromLatin1(l.amountLabel), right},
            {QRect(fieldX(kind, mixmode::kLevelByte) - 84, 61, 80, 14), QString::fromLatin1(l.levelLabel), right},
            {QRect(fieldX(kind, mixmode::kLowByte) - 54, 61, 50, 14), QStringLiteral("EQ LOW"), right},
            {QRect(fieldX(kind, mixmode::kHighByte) - 38, 61, 34, 14), QStringLiteral("HIGH"), right},
        },
        {}, [l](QPainter& p) {
            // The scale uses the panel rectangles, while the graph callbacks above draw from their
            // own top-left corner. The callback holds its own copy of the Look.
            mixdown::drawScale(p, l.levelRect, 4, 6);
            mixdown::drawScale(p, l.eqRect, 4, 6);
        });
}

} // namespace klv
