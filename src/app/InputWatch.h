// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the user's input for the whole program: whether a pointer button or
// an auto-repeating key is held (an edit under way: a drag, a held arrow), and
// presses that go into one area (the Control Panel's editing area).

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace klv {

class InputWatch : public QObject {
public:
    explicit InputWatch(QObject* parent);

    // A pointer button or a repeating key is down.
    bool held() const { return pointerHeld_ || keyHeld_; }

    enum class Input { Press, Wheel, Key };
    // Called before a press, a wheel turn or a key (not a shortcut, not Tab)
    // reaches `area` or `target` inside it; when it returns true the event
    // goes no further.
    void watchArea(QWidget* area, std::function<bool(QWidget* target, Input input)> onInput);

    // Called when a pointer button goes down with none held before, before the
    // press reaches its widget: what was done up to here is behind the user.
    std::function<void()> OnPress;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool inArea(QObject* watched) const;
    bool pointerHeld_ = false;
    bool keyHeld_ = false;
    QPointer<QWidget> area_;
    bool areaInput(QObject* watched, Input input) const;
    std::function<bool(QWidget*, Input)> onInput_;
};

} // namespace klv
