// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pair of arrow buttons that steps a Position within Min..Max and writes it
// into the edit field beside it; held down, it repeats. Every click is
// reported, also one that finds the position at its limit.

#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace klv {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Clamps, moves and shows the position; reports nothing.
    void SetPosition(int p);
    void SetRange(int min, int max);
    // The field that shows the position.
    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return associate_; }

    // After a click has stepped the position (up: towards Max).
    std::function<void(TUpDown*, bool up)> OnClick;
    // One click on the upper or lower arrow, as the mouse gives it.
    void Click(bool up);

    QSize sizeHint() const override { return {14, 20}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showPosition();
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int pressed_ = 0; // +1 upper arrow held, -1 lower, 0 none
    QLineEdit* associate_ = nullptr;
    QTimer repeat_;
};

} // namespace klv
