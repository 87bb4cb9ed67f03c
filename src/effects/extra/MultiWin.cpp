// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/MultiWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/extra/Multi.h"
#include "effects/extra/MultiDiagram.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// Used for the panel's graph and for ConeImage, so the picture has the size of the diagram on the
// panel.
const QRect kConeRect(15, 50, 143, 80);
// Also gives the drag its scale: the channels below take their travel from this height and width.
const QRect kDpRect(32, 175, 141, 48);

// Only the modulation's label depends on the connection; flanger is ignored for the other two
// blocks.
QString blockName(multi::Block b, bool flanger) {
    switch (b) {
    case multi::Block::Modulation: return flanger ? QStringLiteral("FLG") : QStringLiteral("CHO");
    case multi::Block::Delay: return QStringLiteral("DLY");
    case multi::Block::Reverb: return QStringLiteral("REV");
    }
    return {};
}

// Needs a painter whose background is already filled, as it paints only wires, boxes and text. The
// diagram, the flanger test and the number all clamp the byte the same way, so a byte past the
// last connection draws connection 11 throughout.
void drawDiagram(QPainter& p, int connectionByte, int W, int H) {
    const multi::Diagram d = multi::diagram(connectionByte, W, H);
    const bool flanger = multi::isFlanger(connectionByte);
    // Keeps the one-pixel horizontal and vertical lines sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(theme::kWhite, 1));
    for (const graph::Polyline& w : d.wires)
        for (std::size_t k = 1; k < w.size(); ++k) p.drawLine(QPointF(w[k - 1].x, w[k - 1].y), QPointF(w[k].x, w[k].y));
    p.setFont(theme::uiFont(9));
    for (const multi::DiagramBox& b : d.boxes) {
        // The rectangle's right and bottom are taken as exclusive edges, so the width is their
        // plain difference.
        const QRect r(b.rect.left, b.rect.top, b.rect.right - b.rect.left, b.rect.bottom - b.rect.top);
        p.fillRect(r, theme::kBlack);
        p.setPen(QPen(theme::kAmber, 1));
        // QPainter draws a one-pixel outline one pixel wider and higher than the rectangle given;
        // the adjustment keeps it on the filled area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, blockName(b.block, flanger));
    }
    // The connection's number in the corner.
    p.setPen(theme::kAmberDim);
    // Shown counting from 1, as in the connection field: byte 0 is drawn as 1.
    p.drawText(QRect(W - 22, 0, 20, 12), Qt::AlignRight | Qt::AlignTop,
               QString::number(multi::connectionIndex(connectionByte) + 1));
}

// A name picture: the modulation's name, lettered as the panel's labels beside it.
void drawName(QPainter& p, const QString& text, const QRect& box, Qt::Alignment align) {
    artwork::drawPanelLabel(p, {box, text, align});
}

} // namespace

// The base form is given the defaults and the field table, and the body adds what the table does
// not describe: graphs, sliders and labels. The labels come last because they are placed from the
// geometry of the fields. The painters read the patch values each time they run and keep no copy,
// so a graph is right as long as the bytes it depends on are in its list.
TMultiWin::TMultiWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("MultiEdit"), multi::defaults(), multi::params(), QSize(622, 239)) {
    setObjectName(QStringLiteral("MultiWin"));
    GetExtPanel()->setObjectName(QStringLiteral("MultiEX"));
    // The diagram and both names follow the connection byte.
    ConePaint = addGraph("ConePaint", kConeRect, {multi::kConnectionByte},
                         [this](QPainter& g, int W, int H) { drawDiagram(g, amount(multi::kConnectionByte), W, H); });
    // As wide as the DELAY MIX and REVERB MIX labels below: FLANGER MIX in
    // their lettering takes more than 78.
    MixName = addGraph("MixName", QRect(170, 10, 110, 16), {multi::kConnectionByte}, [this](QPainter& g, int W, int H) {
        // Read at paint time, so the name changes with the connection byte without any extra
        // signal.
        const bool flanger = multi::isFlanger(amount(multi::kConnectionByte));
        drawName(g, flanger ? QStringLiteral("FLANGER MIX") : QStringLiteral("CHORUS MIX"), QRect(0, 0, W, H),
                 Qt::AlignLeft | Qt::AlignVCenter);
    });
    setBare(MixName);
    // One knob picture serves the three sliders, made for the pixel ratio the form has at
    // construction.
    const QPixmap knob = MixImage();
    // Each slider shares its byte and its 0..99 range with the number field beside it in the
    // parameter table.
    ModMix = addSlider("ModMix", QRect(170, 31, 142, 19), multi::kModMixByte, multi::kMixSteps, knob);
    DelMix = addSlider("DelMix", QRect(170, 70, 142, 19), multi::kDelayMixByte, multi::kMixSteps, knob);
    RevMix = addSlider("RevMix", QRect(170, 108, 142, 19), multi::kReverbMixByte, multi::kMixSteps, knob);

    // The extended panel's own copy of the modulation name; it depends on the connection byte
    // alone, like the one on the control panel.
    ModName = addExtGraph("ModName", QRect(60, 10, 95, 33), {multi::kConnectionByte}, [this](QPainter& g, int W, int) {
        const bool flanger = multi::isFlanger(amount(multi::kConnectionByte));
        // On the line of the DELAY and REVERB headers (14 down, 20 high).
        drawName(g, flanger ? QStringLiteral("FLANGER") : QStringLiteral("CHORUS"), QRect(0, 4, W, 20),
                 Qt::AlignCenter);
    });
    setBare(ModName);
    // Both bytes read by the painter have to be in the list, as either one changes the curve. The
    // drag attached below edits the same two bytes, with 29 and 49 as the highest stored values
    // behind the fields' 1..30 and 1..50.
    DpPaint = addExtGraph("DpPaint", kDpRect, {multi::kDepthByte, multi::kRateByte}, [this](QPainter& g, int W, int H) {
        graph::drawLfo(g, graph::lfoGraph(amount(multi::kDepthByte), 29, 29, amount(multi::kRateByte), W, H));
    });
    // Up deepens the modulation, left speeds it up; both at once (size-NESW).
    new GraphDrag(DpPaint,
                  {shownChannel(multi::kDepthByte, GraphDrag::Axis::Vertical, 29, kDpRect.height() / 2),
                   shownChannel(multi::kRateByte, GraphDrag::Axis::Horizontal, 49, kDpRect.width(), true)},
                  Qt::SizeBDiagCursor);
    // The first two numbers follow the byte's range: feedback is stored as 0..30, so 30 is the
    // highest and 31 the count. Reverb time on the next line is stored as 0..29, hence 29 and 30.
    // A new range in the parameter table has to be carried over here.
    FbPaint = addExtRamp("FbPaint", QRect(241, 175, 141, 48), multi::kDelayFeedbackByte, 30, 31, 30);
    RevtPaint = addExtRamp("RevtPaint", QRect(447, 175, 141, 48), multi::kReverbTimeByte, 29, 30, 30);

    // Asks the field itself for its place, so a label follows when the field's position in the
    // parameter table changes. It works only for bytes that have a control.
    const auto at = [this](int byte) { return control(byte)->geometry(); };
    addTitle(QRect(12, 8, 140, 16))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    drawPanel({
        artwork::labelBefore(at(multi::kConnectionByte), QStringLiteral("CONNECT"), 80),
        {QRect(170, 51, 110, 16), QStringLiteral("DELAY MIX"), Qt::AlignLeft | Qt::AlignVCenter},
        {QRect(170, 89, 110, 16), QStringLiteral("REVERB MIX"), Qt::AlignLeft | Qt::AlignVCenter},
    });
    // Centres an 80-pixel label above a field and leaves 2 pixels between them. For a field at x
    // 71, y 152 and 22 wide, the centre is 81, so the label starts at x 41 and y 136 and ends at
    // 150.
    const auto over = [&at](int byte, const char* text) {
        const QRect f = at(byte);
        return artwork::PanelLabel{QRect(f.center().x() - 40, f.top() - 16, 80, 14), QString::fromLatin1(text),
                                   Qt::AlignCenter};
    };
    drawExtPanel({
        artwork::labelBefore(at(multi::kModPreDelayByte), QStringLiteral("PRE DELAY"), 84),
        artwork::labelBefore(at(multi::kModFeedbackByte), QStringLiteral("FEEDBACK"), 84),
        over(multi::kDepthByte, "DEPTH"),
        over(multi::kRateByte, "RATE"),
        {QRect(241, 14, 141, 20), QStringLiteral("DELAY"), Qt::AlignCenter},
        artwork::labelBefore(at(multi::kDelayTimeByte), QStringLiteral("TIME"), 54),
        artwork::labelAfter(at(multi::kDelayTimeByte), QStringLiteral("ms")),
        over(multi::kDelayFeedbackByte, "FEEDBACK"),
        {QRect(447, 14, 141, 20), QStringLiteral("REVERB"), Qt::AlignCenter},
        artwork::labelBefore(at(multi::kReverbToneByte), QStringLiteral("TONE"), 84),
        artwork::labelBefore(at(multi::kReverbPreDelayByte), QStringLiteral("PRE DELAY"), 84),
        artwork::labelAfter(at(multi::kReverbPreDelayByte), QStringLiteral("ms")),
        over(multi::kReverbTimeByte, "TIME"),
    });
}

// Draws any connection asked for, independent of the one in the patch, with the same code as the
// panel.
QPixmap TMultiWin::ConeImage(int connectionByte) const {
    // Allocated in device pixels; with the ratio set on the next line the painter works in logical
    // ones, so the diagram is laid out for 143 x 80 on any screen.
    QPixmap pm(kConeRect.size() * devicePixelRatioF());
    pm.setDevicePixelRatio(devicePixelRatioF());
    // A new pixmap's contents are undefined and drawDiagram paints no background, so the fill has
    // to come first.
    pm.fill(theme::kBlack);
    QPainter p(&pm);
    drawDiagram(p, connectionByte, kConeRect.width(), kConeRect.height());
    return pm;
}

QPixmap TMultiWin::MixImage() const { return artwork::mixKnob(devicePixelRatioF()); }

} // namespace klv
