// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EqBandView.h"

#include "controls/NewPaintBox.h"
#include "effects/GraphPaint.h"
#include "effects/extra/Peq.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QPainter>

namespace klv {

// Builds one selector button per band and keeps the selected and the pressed band for the buttons
// and the graph alike. A press records the button, then calls select, which stores the band and
// repaints everything; a release only clears the pressed mark. The list's order gives the band
// numbers, and drawCurves expects its bands in that same order.
TEqBandView::TEqBandView(QWidget* panel, TNewPaintBox* graph, const std::vector<Selector>& selectors)
    : QObject(panel), graph_(graph) {
    for (std::size_t i = 0; i < selectors.size(); ++i) {
        const int band = static_cast<int>(i);
        const Selector& sel = selectors[i];
        auto* s = new TNewPaintBox(panel);
        s->setObjectName(QString::fromLatin1(sel.name));
        s->setGeometry(sel.place);
        s->setCursor(Qt::PointingHandCursor);
        // The caption is copied into the handler, since the selector list may be gone by the time
        // the button paints.
        s->OnPaint = [this, band, caption = sel.caption](TNewPaintBox* self, QPainter& p) {
            p.drawPixmap(0, 0,
                         artwork::selectorButton(caption, peq::selectorImage(band, selected_, pressed_),
                                                 self->size(), self->devicePixelRatioF()));
        };
        s->OnMouseDown = [this, band](TNewPaintBox*, QMouseEvent*) {
            // Stored one higher than the band, because 0 means no button is held: band 2 gives 3.
            pressed_ = band + 1;
            select(band);
        };
        s->OnMouseUp = [this](TNewPaintBox*, QMouseEvent*) {
            pressed_ = 0;
            repaint();
        };
        buttons_.push_back(s);
    }
}

void TEqBandView::select(int band) {
    selected_ = band;
    repaint();
}

void TEqBandView::repaint() {
    if (graph_) graph_->update();
    for (TNewPaintBox* s : buttons_)
        s->update();
}

void TEqBandView::drawCurves(QPainter& g, std::span<const eq::Band> bands, int W, int H) const {
    const int zero = eq::graphRow(0, H);
    g.setPen(Qt::white);
    g.drawLine(QPointF(0, zero + 0.5), QPointF(W, zero + 0.5));
    // The shift is not undone, so whatever the caller draws afterwards with this painter is moved
    // by half a pixel too.
    g.translate(0.5, 0.5); // one-pixel lines through pixel centres stay sharp
    // One plain pen for every curve, the selected one yellow.
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const bool selected = static_cast<int>(band) == selected_;
        graph::strokePolyline(g, eq::responseCurve(bands[band], W, H),
                              QPen(selected ? theme::kYellow : graph::kGraphAmber, 1.0));
    }
}

} // namespace klv
