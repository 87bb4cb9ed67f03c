// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/GeqWin.h"

#include "look/Artwork.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/GraphPaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

namespace {

QRect rectOf(const atteq::Place& p) { return QRect(p.x, p.y, p.w, p.h); }

// The band sliders' slots and frequencies, and a rule every 6 dB at the
// bar's centre, numbered on both sides.
artwork::PanelMarks geqExtMarks() {
    artwork::PanelMarks marks;
    const atteq::Place first = geq::fader(0), last = geq::fader(geq::kBands - 1);
    const int travel = first.h - geq::kBarHeight;
    for (int band = 0; band < geq::kBands; ++band) {
        const atteq::Place f = geq::fader(band);
        // The slot is as wide as the bar, which is drawn at the fader's left.
        marks.faders.push_back({QRect(f.x, f.y, geq::kBarWidth, f.h), 0, geq::kBarHeight});
        // Band frequencies staggered like the edits: odd bands low, even bands high.
        const int row = band % 2 == 0 ? 17 : 5;
        marks.scaleTexts.push_back({QRect(f.x + geq::kBarWidth / 2 - 20, row, 40, 11),
                                    QString::fromLatin1(geq::bandLabel(band)), Qt::AlignCenter});
    }
    const char* db[] = {"+12", "+6", "0", "-6", "-12"};
    for (int i = 0; i <= 4; ++i) {
        const double y = first.y + geq::kBarHeight / 2.0 + travel * i / 4.0;
        marks.rules.push_back(QLineF(first.x - 2, y, last.x + last.w + 2, y));
        marks.scaleTexts.push_back({QRect(0, int(y) - 6, 21, 12), QString::fromLatin1(db[i]),
                                    Qt::AlignRight | Qt::AlignVCenter});
        marks.scaleTexts.push_back({QRect(last.x + last.w + 4, int(y) - 6, 21, 12), QString::fromLatin1(db[i]),
                                    Qt::AlignLeft | Qt::AlignVCenter});
    }
    return marks;
}

} // namespace

TGeqWin::TGeqWin(EditorHost& host)
    : TAttEqForm(host, QStringLiteral("GeqEdit"), {QStringLiteral("31BAND GEQ"), QStringLiteral("TOTAL EQ")},
                 geq::defaults(), geq::params(), QSize(geq::kExtPanel.w, geq::kExtPanel.h)) {
    setObjectName(QStringLiteral("GeqWin"));
    GetExtPanel()->setObjectName(QStringLiteral("GeqEX"));
    GetExtPanel()->installEventFilter(this);
    for (int band = 0; band < geq::kBands; ++band) {
        const int byte = geq::kFirstBandByte + band;
        TNewPaintBox* box = addExtGraph(QStringLiteral("PaintBox%1").arg(band + 1).toLatin1().constData(),
                                        rectOf(geq::fader(band)), {byte}, [this, byte](QPainter& g, int, int) {
                                            g.drawPixmap(0, geq::barY(edit()[static_cast<std::size_t>(byte)]), BarImage());
                                        });
        setBare(box);
        box->installEventFilter(this);
        PaintBox[static_cast<std::size_t>(band)] = box;
    }
    drawExtPanel({}, {}, [marks = geqExtMarks()](QPainter& p) { artwork::drawPanelMarks(p, marks); });
}

QPixmap TGeqWin::BarImage() const { return artwork::bandBar(devicePixelRatioF()); }

bool TGeqWin::eventFilter(QObject* watched, QEvent* e) {
    // A press changes nothing; the moves that follow go to whichever fader
    // lies under the pointer, wherever the press was.
    if (e->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->buttons() & Qt::LeftButton) sweep(w->mapTo(GetExtPanel(), m->position().toPoint()));
    }
    return TAttEqForm::eventFilter(watched, e);
}

void TGeqWin::sweep(const QPoint& at) {
    const int band = geq::faderAt(at.x(), at.y());
    if (band < 0) return;
    // The edit stores, notifies and repaints only when the value changes.
    numEdit(geq::kFirstBandByte + band)->SetValue(geq::valueAt(at.y() - geq::fader(band).y));
}

} // namespace klv
