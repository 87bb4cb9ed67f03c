// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel that paints a background picture: once at the top-left, tiled, or centred.

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace klv {

enum class TbpLayout { blSingle, blMulti, blCenter };
enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TBitPanel : public QWidget {
    Q_OBJECT
public:
    explicit TBitPanel(QWidget* parent = nullptr);

    const QPixmap& Bitmap() const { return bitmap_; }
    void SetBitmap(const QPixmap& pm);
    TbpLayout Layout() const { return layout_; }
    void SetLayout(TbpLayout l);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);

    // The frame, as a panel draws it: outer bevel, border in Color, inner bevel.
    TPanelBevel BevelOuter = TPanelBevel::bvRaised;
    TPanelBevel BevelInner = TPanelBevel::bvNone;
    int BevelWidth = 1;
    int BorderWidth = 0;

    // Custom background painting; runs before the picture is drawn.
    std::function<void(TBitPanel*, QPainter&)> OnPaint;
    std::function<void(TBitPanel*)> OnClick;

    // Where the picture goes for a client of `client` size.
    static QPoint pictureOrigin(TbpLayout layout, QSize client, QSize picture);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void paintFrames(QPainter& p);

    QPixmap bitmap_;
    QString caption_;
    TbpLayout layout_ = TbpLayout::blSingle;
    QColor color_{0, 0, 0};
};

} // namespace klv
