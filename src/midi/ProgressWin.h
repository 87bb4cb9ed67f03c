// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window of the device search and the bulk transfers: what is
// under way, and an Abort button. A wait looks at Aborted after every event.

#include "look/Throttle.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace klv {

class TProgressWin : public QDialog {
    Q_OBJECT
public:
    explicit TProgressWin(QWidget* parent = nullptr);

    QLabel* ProText;
    QPushButton* Abortbtn;
    bool Aborted = false;

    // What is under way. While the window is up, ProText follows it at the
    // display pace of a Throttle; the last text is always shown.
    void setText(const QString& text);
    const QString& text() const { return text_; }

    void AbortbtnClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showText();

    QString text_;
    Throttle shown_;
};

} // namespace klv
