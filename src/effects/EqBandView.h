// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parametric equalizers' extended panels share: a band selector
// button per band, pressed and selected, and the response graph that draws
// every band's curve with the selected one in yellow.

#include "effects/EqMath.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class QPainter;
class QWidget;

namespace klv {

class TNewPaintBox;

class TEqBandView : public QObject {
    Q_OBJECT
public:
    struct Selector {
        const char* name; // LoSel, ...
        QString caption;
        QRect place;
    };
    // The selectors on `panel`, one per band in order; `graph` and the
    // selectors repaint whenever the selection or the pressed button changes.
    TEqBandView(QWidget* panel, TNewPaintBox* graph, const std::vector<Selector>& selectors);

    int selected() const { return selected_; }
    int pressed() const { return pressed_; }
    void select(int band);
    const std::vector<TNewPaintBox*>& buttons() const { return buttons_; }

    // The white 0 dB line, then every band's curve, the selected one yellow.
    void drawCurves(QPainter& g, std::span<const eq::Band> bands, int W, int H) const;

private:
    void repaint();

    TNewPaintBox* graph_;
    std::vector<TNewPaintBox*> buttons_;
    int selected_ = 0;
    int pressed_ = 0;
};

} // namespace klv
