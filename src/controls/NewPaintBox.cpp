#include "controls/NewPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

TNewPaintBox::TNewPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TNewPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (OnPaint) OnPaint(this, p);
}

void TNewPaintBox::enterEvent(QEnterEvent* e) {
    if (!inside_) {
        inside_ = true;
        if (OnEnter) OnEnter(this);
    }
    QWidget::enterEvent(e);
}

void TNewPaintBox::leaveEvent(QEvent* e) {
    if (inside_) {
        inside_ = false;
        if (OnLeave) OnLeave(this);
    }
    QWidget::leaveEvent(e);
}

void TNewPaintBox::mousePressEvent(QMouseEvent* e) {
    clickArmed_ = e->button() == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(this, e);
}

void TNewPaintBox::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(this, e);
}

void TNewPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(this, e);
    const bool click = clickArmed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    clickArmed_ = false;
    if (click && OnClick) OnClick(this);
}

} // namespace klv
