// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/delay/RhyWin.h"

#include "look/Theme.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/GraphPaint.h"
#include "effects/delay/DelayWin.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

namespace {

// Builds the form of a note-and-tempo delay and handles its mouse input. Moves over the grid keep
// lastPos_ and hovered_ current; painting reads both, and a click stores the cell under lastPos_
// as the beat byte. Presses on the tap button are timed, and a resulting tempo goes through the
// BPM field, which stores it. The click writes its byte directly and so has to repaint and tell
// the host itself.
const QRect kBeatsRect(rhy::kGridLeft, rhy::kGridTop, rhy::kGridWidth, rhy::kGridHeight);

QRectF toQt(const graph::Rect& r) {
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A frame around a cell and a second one inset by one pixel.
void doubleFrame(QPainter& g, int cell, const QColor& c) {
    const QRectF r = toQt(rhy::cell(cell));
    g.save();
    // Without antialiasing the one-pixel lines stay sharp; save and restore keep this setting from
    // reaching later drawing.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(c);
    g.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so one is
    // taken off to stay inside the cell.
    g.drawRect(r.adjusted(0, 0, -1, -1));
    g.drawRect(r.adjusted(1, 1, -2, -2));
    g.restore();
}

} // namespace

TRhyWin::TRhyWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("RhyEdit"), rhy::defaults(), rhy::params()), TickCount(&tickCountMs) {
    setObjectName(QStringLiteral("RhyWin"));
    FBPaint = addRamp("FBPaint", QRect(16, 85, 141, 48), rhy::kFeedbackByte, 30, 31, 31);

    // The button is tied to no patch byte, so its mouse handlers ask for the repaint themselves.
    TapBtn = addGraph(
        "TapBtn", QRect(108, 23, 54, 31), {},
        [this](QPainter& g, int, int) {
            g.drawPixmap(0, 0, artwork::tapButton(tapDown_, TapBtn->devicePixelRatioF()));
        });
    TapBtn->OnMouseDown = [this](TNewPaintBox*, QMouseEvent*) { TapBtnMouseDown(); };
    TapBtn->OnMouseUp = [this](TNewPaintBox*, QMouseEvent*) {
        tapDown_ = false;
        TapBtn->update();
    };

    Beats = addGraph(
        "Beats", kBeatsRect, {rhy::kBeatByte}, [this](QPainter& g, int, int) { BeatsPaint(g); });
    Beats->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { BeatsMouseMove(e->position().toPoint()); };
    // A press also records the position, because OnClick hands none to BeatsClick.
    Beats->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) { BeatsMouseMove(e->position().toPoint()); };
    // Entering brings no position either, so the last known one is used until a move corrects it.
    Beats->OnEnter = [this](TNewPaintBox*) {
        hovered_ = rhy::hitCell(lastPos_.x(), lastPos_.y());
        Beats->update();
    };
    Beats->OnLeave = [this](TNewPaintBox*) {
        hovered_ = -1;
        Beats->update();
    };
    Beats->OnClick = [this](TNewPaintBox*) { BeatsClick(); };
    setBare(Beats); // each note has its own window

    addTitle(QRect(16, 8, 150, 16));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The grid's cells are windows with their notes drawn in.
    std::vector<QRect> cells;
    // Cells are in grid coordinates but the panel is drawn in the form's, so each is shifted by
    // the grid's corner: cell 5 goes from (38, 40) to (213, 64).
    for (int i = 0; i < rhy::kNotes; ++i)
        cells.push_back(toQt(rhy::cell(i)).toRect().translated(kBeatsRect.topLeft()));
    drawPanel(
        {
            {QRect(12, 36, 38, 14), QStringLiteral("BPM"), right},
            {QRect(20, 65, 84, 14), QStringLiteral("FEEDBACK"), right},
            {QRect(175, 8, 143, 14), QStringLiteral("NOTE"), Qt::AlignHCenter | Qt::AlignVCenter},
        },
        cells, [cells](QPainter& p) {
            // The index picks both the cell and its note, matching the beat byte that a click
            // there stores.
            for (int i = 0; i < rhy::kNotes; ++i)
                artwork::drawNote(p, QRectF(cells[static_cast<std::size_t>(i)]), i, theme::kWhite);
        });
}

void TRhyWin::beforeLoad() {
    hovered_ = -1;
}

void TRhyWin::BeatsPaint(QPainter& g) {
    if (hovered_ >= 0 && rhy::hitCell(lastPos_.x(), lastPos_.y()) >= 0)
        doubleFrame(g, hovered_, theme::kYellow);
    // Drawn last, so the chosen note keeps its amber frame while the pointer is over it.
    doubleFrame(g, rhy::selectedCell(edit()[rhy::kBeatByte]), theme::kAmber);
}

void TRhyWin::BeatsMouseMove(const QPoint& pos) {
    lastPos_ = pos;
    const int hit = rhy::hitCell(pos.x(), pos.y());
    // Moves within one cell cause no repaint.
    if (hit != hovered_) {
        hovered_ = hit;
        Beats->update();
    }
}

void TRhyWin::BeatsClick() {
    const int cell = rhy::hitCell(lastPos_.x(), lastPos_.y());
    // A click in a gap between cells leaves the patch as it was.
    if (cell < 0) return;
    // Stored, repainted and told even when it is the note already chosen.
    edit()[rhy::kBeatByte] = static_cast<std::uint8_t>(cell);
    repaintGraphics(rhy::kBeatByte);
    host().ParameterChanged();
}

// The tempo is taken at the press; the release only lifts the button's picture. Two presses 500 ms
// apart set 120 BPM, while a first press, or one more than two seconds after the last, leaves the
// tempo alone.
void TRhyWin::TapBtnMouseDown() {
    tapDown_ = true;
    TapBtn->update();
    // The field raises 40 to its minimum and stores the tempo through its change handler.
    if (const std::optional<int> bpm = tap_.tap(TickCount())) numEdit(rhy::kBpmByte)->SetValue(*bpm);
}

} // namespace klv
