// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ScrollPaint.h"

#include <QEvent>
#include <QPainter>

namespace klv {

TScrollPaint::TScrollPaint(QWidget* parent) : QScrollArea(parent), surface_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // Not a Tab stop of its own: it shows no focus and does nothing with the
    // keys; Tab goes from the last of its controls on to the first.
    setFocusPolicy(Qt::NoFocus);
    surface_->setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->installEventFilter(this);
    setWidget(surface_);
    viewport()->setAutoFillBackground(false);
}

bool TScrollPaint::eventFilter(QObject* watched, QEvent* e) {
    if (watched == surface_ && e->type() == QEvent::Paint) {
        QPainter p(surface_);
        if (OnPaint) {
            try {
                OnPaint(this, p);
            } catch (...) {
                // A failed backdrop must not take the program down.
            }
        }
        // The surface's own paint handling is skipped, with or without a handler.
        return true;
    }
    if (watched == surface_ && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
        fitToChildren();
    return QScrollArea::eventFilter(watched, e);
}

void TScrollPaint::fitToChildren() {
    QRect extent;
    for (QObject* o : surface_->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) extent |= w->geometry();
    const QSize view = viewport()->size();
    // QRect::right() is left + width - 1, hence the + 1: a child at 10, 50 wide, needs 60. With no
    // visible children the extent is empty and the viewport's size decides.
    surface_->resize(qMax(view.width(), extent.right() + 1), qMax(view.height(), extent.bottom() + 1));
}

void TScrollPaint::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    fitToChildren();
}

} // namespace klv
