// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll box whose contents area calls OnPaint for its background; an error
// thrown by the handler is swallowed so a painting fault never ends the program.

#include <QScrollArea>

#include <functional>

namespace klv {

class TScrollPaint : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollPaint(QWidget* parent = nullptr);

    // The surface that holds the child controls at their design positions.
    QWidget* surface() const { return surface_; }

    std::function<void(TScrollPaint*, QPainter&)> OnPaint;

    // Grows the surface to hold every visible child, as a scroll box does.
    void fitToChildren();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* surface_;
};

} // namespace klv
