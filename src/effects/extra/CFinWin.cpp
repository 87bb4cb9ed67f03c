// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/CFinWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EqBandView.h"
#include "effects/GraphPaint.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

namespace {

using artwork::labelAfter;
using artwork::labelBefore;

// Builds the editor window on top of the cfin model: a band graph on the control panel, and three
// threshold graphs and an equalizer graph on the extended panel. The paint callbacks store no
// geometry; each computes it from edit() when it runs. storeChange keeps the two crossovers in
// order, while repaintGraphics and loaded move the band selection to follow edits and loads. That
// selection lives in bands_, which the equalizer's drawing, its buttons and the field clicks
// share, so the constructor must set it before any of them is used.
const QRect kFinRect(16, 81, 297, 49);
// The low graph starts 3 pixels lower and is 3 pixels shorter, so all three share a bottom edge at
// y = 123.
const QRect kThRects[3] = {QRect(318, 78, 87, 45), QRect(416, 75, 87, 48), QRect(514, 75, 87, 48)};
const QRect kPeqRect(18, 41, 243, 80);

// Labels placed from this rectangle follow the edit when its row in cfin::params() moves. A byte
// without a row gives a null rectangle.
QRect fieldOf(int byte) {
    for (const editor::ParamDesc& d : cfin::params())
        if (d.byte == byte) return QRect(d.x, d.y, d.w, d.h);
    return {};
}

} // namespace

TCFinWin::TCFinWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("CFinEdit"), cfin::defaults(), cfin::params(),
                  QSize(cfin::kExtWidth, cfin::kExtHeight)) {
    setObjectName(QStringLiteral("CFinWin"));
    GetExtPanel()->setObjectName(QStringLiteral("CFinEX"));
    addTitle(QRect(16, 6, 150, 16));

    // The byte list matches what cfin::bands reads from the patch; if that function starts using
    // another byte, add it here as well.
    FinPaint = addGraph(
        "FinPaint", kFinRect,
        {cfin::kLowMix, cfin::kMidMix, cfin::kHighMix, cfin::kLowXover, cfin::kHighXover},
        [this](QPainter& g, int W, int H) {
            g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
            const graph::FinalBands b = cfin::bands(edit(), W, H);
            graph::strokePolyline(g, b.low);
            graph::strokePolyline(g, b.mid);
            graph::strokePolyline(g, b.high);
        });

    const char* const thNames[3] = {"ThLPaint", "ThMPaint", "ThHPaint"};
    // The painter captures `b` by value, because it runs after the loop variable is gone.
    for (int b = 0; b < 3; ++b)
        ThPaint[static_cast<std::size_t>(b)] = addExtGraph(
            thNames[b], kThRects[b], {cfin::kThreshold + b, cfin::kRatio + b},
            [this, b](QPainter& g, int W, int H) {
                g.setRenderHint(QPainter::Antialiasing, false);
                const cfin::ThresholdGraph t = cfin::thresholdGraph(edit(), b, W, H);
                // The level line goes first so that the white curve lies on top where the two
                // coincide, as they do past the knee at ratio 15.
                graph::strokePolyline(g, {{0, t.level}, {double(W), t.level}});
                graph::strokePolyline(g, t.curve, QColor(Qt::white));
            });

    // The equalizer: every band's curve, and the band selectors under it.
    std::vector<int> eqBytes;
    // Gathers the frequency, gain and Q bytes, the ones cfin::eqBands reads. The equalizer's level
    // and on switch have band -1 and stay out.
    for (const editor::ParamDesc& d : cfin::params())
        if (cfin::eqBandOf(d.byte) >= 0) eqBytes.push_back(d.byte);
    // The graph has to come before the view, which takes PeqPaint as an argument. Its painter
    // reads bands_ through `this`, so it finds the view assigned just below once painting starts.
    PeqPaint = addExtGraph(
        "PeqPaint", kPeqRect, eqBytes,
        [this](QPainter& g, int W, int H) {
            const auto b = cfin::eqBands(edit());
            bands_->drawCurves(g, b, W, H);
        });
    // The buttons are listed by band number, 0 LOW to 3 HIGH, as eqBandOf counts them. A different
    // order would make a button select another band's curve.
    bands_ = new TEqBandView(GetExtPanel(), PeqPaint,
                             {
                                 {"LoSel", QStringLiteral("LOW"), QRect(70, 132, 43, 20)},
                                 {"LoMSel", QStringLiteral("LO-MID"), QRect(120, 132, 43, 20)},
                                 {"HiMSel", QStringLiteral("HI-MID"), QRect(170, 132, 43, 20)},
                                 {"HiSel", QStringLiteral("HIGH"), QRect(220, 132, 43, 20)},
                             });
    for (std::size_t i = 0; i < Sel.size(); ++i)
        Sel[i] = bands_->buttons()[i];
    // A click on one of a band's fields selects that band.
    for (const editor::ParamDesc& d : cfin::params())
        if (const int band = cfin::eqBandOf(d.byte); band >= 0)
            numEdit(d.byte)->OnClick = [this, band](TNumEdit*) { bands_->select(band); };

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    // Labels built with fieldOf move with their edits. The THRES, RATIO, ATTACK and RELEASE
    // captions have fixed places and need changing by hand if those rows move.
    std::vector<artwork::PanelLabel> ext = {
        {QRect(14, 12, 100, 14), QStringLiteral("4BAND EQ"), left},
        labelBefore(fieldOf(cfin::kEqLevel), QStringLiteral("LEVEL"), 50),
        {QRect(222, 14, 24, 16), QStringLiteral("ON"), Qt::AlignRight | Qt::AlignVCenter},
        labelBefore(fieldOf(cfin::kLowF), QStringLiteral("FREQ"), 50),
        labelBefore(fieldOf(cfin::kLowG), QStringLiteral("GAIN"), 50),
        labelBefore(fieldOf(cfin::kLoMidQ), QStringLiteral("Q"), 50),
        {QRect(280, 12, 120, 14), QStringLiteral("3BAND COMP"), left},
        labelBefore(fieldOf(cfin::kCompLevel), QStringLiteral("LEVEL"), 50),
        {QRect(556, 14, 32, 16), QStringLiteral("ON"), Qt::AlignRight | Qt::AlignVCenter},
        labelBefore(fieldOf(cfin::kLowXover), QStringLiteral("X-LOW"), 62),
        labelAfter(fieldOf(cfin::kLowXover), QStringLiteral("Hz"), 24),
        labelBefore(fieldOf(cfin::kHighXover), QStringLiteral("X-HIGH"), 62),
        labelAfter(fieldOf(cfin::kHighXover), QStringLiteral("Hz"), 24),
        {QRect(273, 134, 58, 16), QStringLiteral("THRES"), left},
        {QRect(273, 158, 58, 16), QStringLiteral("RATIO"), left},
        {QRect(273, 184, 58, 16), QStringLiteral("ATTACK"), left},
        {QRect(273, 210, 60, 16), QStringLiteral("RELEASE"), left},
        labelBefore(fieldOf(cfin::kSideChain), QStringLiteral("SIDE CHAIN DLY"), 130),
        labelAfter(fieldOf(cfin::kSideChain), QStringLiteral("ms")),
    };
    const char* const bandNames[3] = {"LOW", "MID", "HIGH"};
    for (int b = 0; b < 3; ++b)
        ext.push_back({QRect(kThRects[b].left(), 60, kThRects[b].width(), 13),
                       QString::fromLatin1(bandNames[b]), centre});
    // The compressor's column of fields keeps apart from the equalizer's.
    drawExtPanel(ext, {}, [](QPainter& p) {
        // The half-pixel x values centre the one-pixel pens on neighbouring columns 268 and 269,
        // giving a dark line with a lighter one beside it.
        p.setPen(QColor(20, 20, 22));
        p.drawLine(QPointF(268.5, 8), QPointF(268.5, 252));
        p.setPen(QColor(96, 98, 104));
        p.drawLine(QPointF(269.5, 8), QPointF(269.5, 252));
    });

    drawPanel({
        labelBefore(fieldOf(cfin::kAtt), QStringLiteral("INPUT ATT"), 86),
        labelAfter(fieldOf(cfin::kAtt), QStringLiteral("dB")),
        labelBefore(fieldOf(cfin::kLowMix), QStringLiteral("LOW"), 40),
        labelBefore(fieldOf(cfin::kMidMix), QStringLiteral("MID"), 40),
        labelBefore(fieldOf(cfin::kHighMix), QStringLiteral("HIGH"), 44),
    });
}

void TCFinWin::storeChange(const editor::ParamDesc& d, int shown, int mode) {
    TEditorForm::storeChange(d, shown, mode);
    // Raising the low crossover above the high one takes the high one along,
    // and lowering the high one below the low one takes the low one.
    TNumEdit* lx = numEdit(cfin::kLowXover);
    // The edits are compared as table steps and not in Hz, so equal values still leave the high
    // crossover three entries above the low one.
    TNumEdit* hx = numEdit(cfin::kHighXover);
    // With high at 13, raising low to 15 sets high to 15 too: 630 Hz and 1250 Hz. Both tests are
    // strict, so once the values are equal neither edit moves the other.
    if (d.byte == cfin::kLowXover && hx->Value() < shown) hx->SetValue(shown);
    if (d.byte == cfin::kHighXover && shown < lx->Value()) lx->SetValue(shown);
}

void TCFinWin::repaintGraphics(int byte) {
    TEditorForm::repaintGraphics(byte);
    // Editing one of a band's values brings that band forward. A negative byte names no single
    // edit and, like a byte outside the bands, leaves the selection alone.
    if (const int band = byte >= 0 ? cfin::eqBandOf(byte) : -1; band >= 0) bands_->select(band);
}

void TCFinWin::loaded(const std::vector<int>& changedBytes) {
    // The current selection is passed in as the fallback, so a load that touches no band's values
    // does not move it.
    bands_->select(cfin::eqBandAfterLoad(changedBytes, bands_->selected()));
}

int TCFinWin::selectedBand() const {
    return bands_->selected();
}
int TCFinWin::pressedButton() const {
    return bands_->pressed();
}

} // namespace klv
