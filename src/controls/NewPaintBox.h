// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint surface that reports one enter and one leave per pointer crossing.
// Given an OnStep handler it also works from the keyboard: Tab reaches it, a
// dotted frame shows it has the focus, and Up/Down (or the wheel) step it.

#include <QWidget>

#include <functional>

namespace klv {

class TNewPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TNewPaintBox(QWidget* parent = nullptr);

    std::function<void(TNewPaintBox*, QPainter&)> OnPaint;
    std::function<void(TNewPaintBox*)> OnEnter;
    std::function<void(TNewPaintBox*)> OnLeave;
    std::function<void(TNewPaintBox*, QMouseEvent*)> OnMouseDown;
    std::function<void(TNewPaintBox*, QMouseEvent*)> OnMouseMove;
    std::function<void(TNewPaintBox*, QMouseEvent*)> OnMouseUp;
    std::function<void(TNewPaintBox*)> OnClick;
    // Up or the wheel turned away from the user: +1; Down or towards: -1.
    // Assigning it makes the box focusable.
    void setOnStep(std::function<void(TNewPaintBox*, int)> onStep);

    bool inside() const { return inside_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    std::function<void(TNewPaintBox*, int)> onStep_;
    int wheelRest_ = 0; // eighths of a degree not yet stepped
    bool inside_ = false;
    bool clickArmed_ = false;
};

} // namespace klv
