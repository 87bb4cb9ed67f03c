// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/PeqWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EqBandView.h"
#include "effects/EqMath.h"
#include "effects/FrequencyTable.h"
#include "effects/GraphPaint.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

namespace {

// Turns the PEQ model into a form: a response graph, five band selectors and number edits on the
// extended panel. The selected band is held by the TEqBandView behind bands_, which also draws the
// curves, so edits, loads and clicks all end in its select(). Edits arrive through repaintGraphics
// and loads through loaded, and the peq functions translate their bytes into a band. Construction
// order matters: the graph box comes first, then the view that takes it, then the copied button
// pointers and the click handlers.
QRect rectOf(const atteq::Place& p) {
    return QRect(p.x, p.y, p.w, p.h);
}

// Where a table frequency falls across the graph, as the curves place it.
int graphX(int index) {
    return index * peq::kGraph.w / eq::kLastFrequency;
}

// Built once on the first call and handed out by reference. The FREQ, GAIN and Q rows share their
// y values (163, 186, 209) with their unit labels, so a row has to be moved as a whole.
const std::vector<artwork::PanelLabel>& peqExtLabels() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    static const std::vector<artwork::PanelLabel> labels = {
        {QRect(14, 12, 220, 14), QStringLiteral("5BAND PARAMETRIC EQ"), left},
        {QRect(320, 16, 92, 14), QStringLiteral("EQ LEVEL"), right},
        {QRect(60, 163, 64, 20), QStringLiteral("FREQ"), right},
        {QRect(60, 186, 64, 20), QStringLiteral("GAIN"), right},
        {QRect(60, 209, 64, 20), QStringLiteral("Q"), right},
        {QRect(398, 163, 30, 20), QStringLiteral("Hz"), left},
        {QRect(398, 186, 30, 20), QStringLiteral("dB"), left},
        {QRect(461, 16, 30, 14), QStringLiteral("dB"), left},
    };
    return labels;
}

// Decades and the 6 dB steps as faint rules inside the graph, numbered.
artwork::PanelMarks peqExtMarks() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    artwork::PanelMarks marks;
    const QRect graph = rectOf(peq::kGraph);
    struct Mark {
        int index;
        const char* text;
    };
    // Each index is a position in the frequency table, not a frequency. With 121 as the last
    // index, 500 Hz at 57 lands at 57 * 432 / 121 = 203 pixels from the graph's left edge.
    const Mark decades[] = {{0, "20"},  {16, "50"}, {28, "100"},  {57, "500"},
                            {69, "1k"}, {97, "5k"}, {109, "10k"}, {121, "20k"}};
    for (const Mark& m : decades) {
        const int x = graph.left() + graphX(m.index);
        // The two end marks get a number but no rule, since theirs would fall on the graph's
        // border. The half pixel centres a one-pixel line on its column.
        if (m.index > 0 && m.index < eq::kLastFrequency)
            marks.rules.push_back(QLineF(x + 0.5, graph.top(), x + 0.5, graph.bottom()));
        // Inside the graph along its bottom, clear of the level field above it.
        const Qt::Alignment align = m.index == 0                    ? Qt::AlignLeft | Qt::AlignVCenter
                                    : m.index == eq::kLastFrequency ? Qt::AlignRight | Qt::AlignVCenter
                                                                    : Qt::AlignCenter;
        // The text box is 32 wide: centred on its rule in the middle, but pushed inwards at the
        // ends. The last mark has x = 38 + 432 = 470, so its box starts at 436 and stops short of
        // the edge.
        const int left = m.index == 0 ? x + 2 : m.index == eq::kLastFrequency ? x - 34 : x - 16;
        marks.scaleTexts.push_back(
            {QRect(left, graph.bottom() - 11, 32, 11), QString::fromLatin1(m.text), align});
    }
    // The rows of +-6 and +-12 dB on the curves' own scale.
    const auto row = [&graph](double r) { return graph.top() + eq::graphRow(r, peq::kGraph.h); };
    // Here r is a fraction of 12 dB, so 0.5 is the 6 dB row. QRect::right() is left + width - 1,
    // hence the + 1 to reach the full width.
    for (double r : {-1.0, -0.5, 0.5, 1.0})
        marks.rules.push_back(QLineF(graph.left(), row(r) + 0.5, graph.right() + 1, row(r) + 0.5));
    // Each number is 12 high and starts 6 above its row, which centres it. The column ends at x =
    // 34, just left of the graph at 38.
    marks.scaleTexts.push_back({QRect(8, row(1) - 6, 26, 12), QStringLiteral("+12"), right});
    marks.scaleTexts.push_back({QRect(8, row(0) - 6, 26, 12), QStringLiteral("0"), right});
    marks.scaleTexts.push_back({QRect(8, row(-1) - 6, 26, 12), QStringLiteral("-12"), right});
    return marks;
}

} // namespace

TPeqWin::TPeqWin(EditorHost& host)
    : TAttEqForm(host, QStringLiteral("PeqEdit"), {QStringLiteral("5BAND PEQ"), QStringLiteral("GAIN")},
                 peq::defaults(), peq::params(), QSize(peq::kExtPanel.w, peq::kExtPanel.h)),
      PeqPaint(nullptr) {
    setObjectName(QStringLiteral("PeqWin"));
    GetExtPanel()->setObjectName(QStringLiteral("PeqEX"));
    // Every band byte redraws the curves; the selection follows the change.
    std::vector<int> bytes;
    // Bytes that belong to no band are left out, so they do not trigger a redraw of the curves.
    for (const editor::ParamDesc& d : params())
        if (peq::bandOf(d.byte) >= 0) bytes.push_back(d.byte);
    // The paint function uses bands_, which is still null here and is set a few lines below, so
    // nothing may paint the graph before then.
    PeqPaint = addExtGraph(
        "PeqPaint", rectOf(peq::kGraph), bytes,
        [this](QPainter& g, int W, int H) { bands_->drawCurves(g, peq::bands(edit()), W, H); });
    // The order must match the band numbers 0 to 4, because the same index picks the name, the
    // caption, the place and the entry in Sel.
    const char* names[peq::kBands] = {"LoSel", "LoMSel", "MidSel", "HiMSel", "HiSel"};
    std::vector<TEqBandView::Selector> selectors;
    for (int band = 0; band < peq::kBands; ++band)
        selectors.push_back(
            {names[band], QString::fromLatin1(peq::kBandNames[band]), rectOf(peq::selector(band))});
    bands_ = new TEqBandView(GetExtPanel(), PeqPaint, selectors);
    for (std::size_t band = 0; band < Sel.size(); ++band)
        Sel[band] = bands_->buttons()[band];
    // The marks are computed once and moved into the lambda, which outlives this constructor.
    drawExtPanel(peqExtLabels(), {},
                 [marks = peqExtMarks()](QPainter& p) { artwork::drawPanelMarks(p, marks); });

    // A click on any of a band's edits selects that band.
    for (const editor::ParamDesc& d : params()) {
        const int band = peq::bandOf(d.byte);
        // Only extended-panel rows are wired here; the shared panel's rows are skipped even when
        // they belong to a band.
        if (!d.ext || band < 0) continue;
        if (auto* e = GetExtPanel()->findChild<TNumEdit*>(QString::fromLatin1(d.name)))
            e->OnClick = [this, band](TNumEdit*) { bands_->select(band); };
    }
}

// The base class handles the byte first. A negative byte, or one without a band, keeps the current
// selection; byte 12, the Mid Q, selects band 2.
void TPeqWin::repaintGraphics(int byte) {
    TAttEqForm::repaintGraphics(byte);
    const int band = byte >= 0 ? peq::bandOf(byte) : -1;
    bands_->select(band >= 0 ? band : bands_->selected());
}

// The current band is passed in as the fallback, so a load that touches no band control leaves the
// selection alone.
void TPeqWin::loaded(const std::vector<int>& changedBytes) {
    bands_->select(peq::bandAfterLoad(changedBytes, bands_->selected()));
}

int TPeqWin::selectedBand() const {
    return bands_->selected();
}
int TPeqWin::pressedButton() const {
    return bands_->pressed();
}

} // namespace klv
