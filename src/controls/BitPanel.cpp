#include "controls/BitPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

TBitPanel::TBitPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TBitPanel::SetBitmap(const QPixmap& pm) {
    bitmap_ = pm;
    update();
}

void TBitPanel::SetLayout(TbpLayout l) {
    layout_ = l;
    update();
}

void TBitPanel::SetColor(const QColor& c) {
    color_ = c;
    update();
}

QPoint TBitPanel::pictureOrigin(TbpLayout layout, QSize client, QSize picture) {
    if (layout == TbpLayout::blCenter)
        return {client.width() / 2 - picture.width() / 2, client.height() / 2 - picture.height() / 2};
    return {0, 0};
}

void TBitPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (OnPaint) OnPaint(this, p);
    else p.fillRect(rect(), color_);
    if (bitmap_.isNull()) return;
    const QSize pic = bitmap_.deviceIndependentSize().toSize();
    if (layout_ == TbpLayout::blMulti) {
        for (int y = 0; y < height(); y += pic.height())
            for (int x = 0; x < width(); x += pic.width()) p.drawPixmap(x, y, bitmap_);
    } else {
        p.drawPixmap(pictureOrigin(layout_, size(), pic), bitmap_);
    }
}

void TBitPanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick(this);
    QWidget::mouseReleaseEvent(e);
}

} // namespace klv
