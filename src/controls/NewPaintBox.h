#pragma once
// A paint surface that reports one enter and one leave per pointer crossing.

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

    bool inside() const { return inside_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool inside_ = false;
    bool clickArmed_ = false;
};

} // namespace klv
