// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutBox.h"

#include "controls/BitPanel.h"
#include "look/Artwork.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace klv {

// Builds a fixed-size, borderless box filled by a bitmap panel and centred on the primary screen.
// The panel's click, a key press and the timer all end in finish(). The timer starts here, so its
// 2000 ms count from construction, not from showSplash().
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      BitPanel1(new TBitPanel(this)), ACTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(377, 246);
    BitPanel1->setGeometry(0, 0, 377, 246);
    BitPanel1->BevelOuter = TPanelBevel::bvNone;
    BitPanel1->SetBitmap(artwork::splash(devicePixelRatioF()));
    BitPanel1->OnClick = [this](TBitPanel*) { finish(); };
    ACTimer->setInterval(2000);
    ACTimer->setSingleShot(false);
    connect(ACTimer, &QTimer::timeout, this, &TAboutBox::ACTimerTimer);
    ACTimer->start();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(377 / 2, 246 / 2));
}

void TAboutBox::showSplash() {
    show();
    raise();
    QApplication::processEvents();
}

void TAboutBox::keyPressEvent(QKeyEvent* e) {
    e->accept(); // every key closes the box and goes no further
    finish();
}

void TAboutBox::ACTimerTimer() {
    ACTimer->stop(); // fires once in the program's life
    finish();
}

void TAboutBox::finish() {
    // A key, a click or the timer may come when the box is already hidden; the test keeps done()
    // from giving a result for a box that is not showing.
    if (isVisible()) done(QDialog::Accepted);
}

} // namespace klv
