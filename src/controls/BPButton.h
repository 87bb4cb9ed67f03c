// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture button with up, down, disabled and lit faces, a caption drawn over
// the face, and enter/leave events for the pointer.

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace klv {

class TBPButton : public QWidget {
    Q_OBJECT
public:
    explicit TBPButton(QWidget* parent = nullptr);

    void SetUpGlyph(const QPixmap& pm);
    void SetDwGlyph(const QPixmap& pm);
    void SetDiGlyph(const QPixmap& pm);
    void SetLiGlyph(const QPixmap& pm);

    bool Hilite() const { return hilite_; }
    void SetHilite(bool on); // repaints only on a change

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);

    QColor PointColor = QColor(0, 0, 255);
    QColor DisColor = QColor(128, 128, 128);
    QColor LitColor = QColor(0, 0, 0);
    QColor FontColor = QColor(0, 0, 0);

    std::function<void(TBPButton*)> OnClick;
    std::function<void(TBPButton*)> OnEnter;
    std::function<void(TBPButton*)> OnLeave;

    bool isPressed() const { return pressed_; }
    bool isHover() const { return hover_; }
    int paintCount() const { return paintCount_; }

    // The face and caption colour the button shows now.
    enum class Face { Up, Down, Disabled, Lit };
    Face currentFace() const;
    QColor currentCaptionColor() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Enters or leaves the hover state as the pointer is on the button or not.
    void updateTracking(bool pointerInside);
    void mouseEnter();
    void mouseLeave();
    const QPixmap& faceGlyph() const;

    QPixmap up_, down_, dis_, lit_;
    QString caption_;
    bool hilite_ = false;
    bool pressed_ = false;
    bool tracking_ = false;
    bool hover_ = false;
    int paintCount_ = 0;
};

} // namespace klv
