// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash picture at start-up and the About box later: one borderless,
// always-on-top box that closes on its 2000 ms timer (once), a key or a click.

#include <QDialog>

class QTimer;

namespace klv {

class TBitPanel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TBitPanel* BitPanel1;
    QTimer* ACTimer;

    // Shows the box without waiting and paints it at once.
    void showSplash();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ACTimerTimer();
    void finish();
};

} // namespace klv
