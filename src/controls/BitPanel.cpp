// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BitPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace klv {

// Paints a panel in one of two ways and reports left clicks. With neither a picture nor an OnPaint
// handler, the colour, the frames and a centred caption are drawn; otherwise the handler or the
// colour fills the background, the picture goes over it, the frames come last and the caption is
// left out. The setters repaint, but the bevel and border fields are plain and show only at the
// next paint. The widget is declared opaque, so each paint has to cover its whole area.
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

// Each half is an integer division of its own: a client 101 wide and a picture 40 wide give 50 -
// 20 = 30. A picture larger than the client gets a negative origin and is cropped on both sides.
QPoint TBitPanel::pictureOrigin(TbpLayout layout, QSize client, QSize picture) {
    if (layout == TbpLayout::blCenter)
        return {client.width() / 2 - picture.width() / 2, client.height() / 2 - picture.height() / 2};
    return {0, 0};
}

void TBitPanel::SetCaption(const QString& c) {
    caption_ = c;
    update();
}

void TBitPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (bitmap_.isNull() && !OnPaint) {
        // An ordinary panel: colour, frames and caption.
        p.fillRect(rect(), color_);
        paintFrames(p);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, caption_);
        return;
    }
    if (OnPaint) OnPaint(this, p);
    else p.fillRect(rect(), color_);
    if (!bitmap_.isNull()) {
        const QSize pic = bitmap_.deviceIndependentSize().toSize();
        // The step of both loops is the picture's size, so an empty size would keep them from ever
        // advancing.
        if (layout_ == TbpLayout::blMulti && !pic.isEmpty()) {
            for (int y = 0; y < height(); y += pic.height())
                for (int x = 0; x < width(); x += pic.width()) p.drawPixmap(x, y, bitmap_);
        } else {
            p.drawPixmap(pictureOrigin(layout_, size(), pic), bitmap_);
        }
    }
    paintFrames(p);
}

void TBitPanel::paintFrames(QPainter& p) {
    const QColor highlight(255, 255, 255);
    const QColor shadow(128, 128, 128);
    QRect r = rect();
    // Each ring shrinks the captured rectangle, so the border and the inner bevel start where the
    // previous frame ended.
    auto bevel = [&](TPanelBevel kind) {
        const QColor topLeft = kind == TPanelBevel::bvRaised ? highlight : shadow;
        const QColor bottomRight = kind == TPanelBevel::bvRaised ? shadow : highlight;
        for (int i = 0; i < BevelWidth && r.width() > 0 && r.height() > 0; ++i) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
            r.adjust(1, 1, -1, -1);
        }
    };
    if (BevelOuter != TPanelBevel::bvNone) bevel(BevelOuter);
    for (int i = 0; i < BorderWidth && r.width() > 0 && r.height() > 0; ++i) {
        p.setPen(color_);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (BevelInner != TPanelBevel::bvNone) bevel(BevelInner);
}

void TBitPanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick(this);
    QWidget::mouseReleaseEvent(e);
}

} // namespace klv
