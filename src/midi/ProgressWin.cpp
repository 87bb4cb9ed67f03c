// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/ProgressWin.h"

#include "look/Theme.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace klv {

// Keeps the latest text in text_ and copies it to the label, through the throttle while the window
// is visible and straight away while it is hidden. The Abort button, Escape and a close request
// all end in AbortbtnClick(), which only raises a flag. Nothing here hides the window, so it stays
// up until the code that polls the flag acts.
TProgressWin::TProgressWin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      ProText(new QLabel(this)), Abortbtn(new QPushButton(QStringLiteral("Abort"), this)),
      shown_(Throttle::kDisplayIntervalMs, [this] { showText(); }) {
    setObjectName(QStringLiteral("ProgressWin"));
    setFixedSize(316, 104);
    setModal(false);
    ProText->setObjectName(QStringLiteral("ProText"));
    ProText->setGeometry(32, 12, 253, 41);
    ProText->setWordWrap(true);
    ProText->setFont(theme::uiFont(13));
    Abortbtn->setObjectName(QStringLiteral("Abortbtn"));
    Abortbtn->setGeometry(112, 68, 75, 25);
    connect(Abortbtn, &QPushButton::clicked, this, &TProgressWin::AbortbtnClick);
    // Half of 316 by 104 is 158 by 52, so the window's middle lands on the screen's middle.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - QPoint(158, 52));
}

void TProgressWin::setText(const QString& text) {
    text_ = text;
    if (isVisible()) shown_.request();
    else showText();
}

void TProgressWin::showText() {
    if (ProText->text() != text_) ProText->setText(text_);
}

void TProgressWin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    showText();
}

void TProgressWin::AbortbtnClick() {
    Aborted = true; // the wait looks at it after this event
}

void TProgressWin::closeEvent(QCloseEvent* e) {
    // No border icons: closing the window is aborting.
    e->ignore();
    AbortbtnClick();
}

void TProgressWin::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Handled here because QDialog would take Escape as reject() and hide the window.
        AbortbtnClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace klv
