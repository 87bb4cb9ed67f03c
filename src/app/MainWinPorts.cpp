// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ports that follow the user: the chosen MIDI ports and channel kept by name
// across runs, the port lists kept fresh, the status bar's word on a chosen
// port that has gone; and the MIDI monitor.

#include "app/MainWin.h"

#include "look/Theme.h"
#include "look/UiText.h"
#include "look/WindowFront.h"
#include "midi/Midi.h"
#include "midi/MidiMonWin.h"
#include "midi/PortChoice.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace klv {

void TMainWin::setupPorts(const MainWinSetup& setup) {
    PortNotice = new QLabel(statusBar());
    PortNotice->setObjectName(QStringLiteral("PortNotice"));
    theme::setColours(PortNotice, {{QPalette::WindowText, theme::kAmber}});
    statusBar()->addPermanentWidget(PortNotice);
    connect(MIDI, &TMidi::portPresence, this, &TMainWin::portPresenceChanged);
    connect(MIDI, &TMidi::portChosen, this, &TMainWin::savePortChoice);

    PortChoicePath = !setup.portsPath.isEmpty()
                         ? setup.portsPath
                         : QFileInfo(FavoritesPath).dir().filePath(QString::fromLatin1(kPortChoiceFile));
    const PortChoice c = loadPortChoice(ss(PortChoicePath));
    MIDI->choosePorts(c.in, c.out); // a port not there now is taken when it comes
    RememberedChannel = c.channel;

    // The drivers follow the ports and the menus follow them (TMidi::refreshPorts).
    // Opening the menu reads the lists once more, which costs nothing, and has
    // a system that was not there looked for again meanwhile.
    if (QMenu* m = menu(QStringLiteral("MidiMenu")))
        connect(m, &QMenu::aboutToShow, MIDI, &TMidi::refreshPorts);
}

void TMainWin::savePortChoice() {
    PortChoice c;
    c.out = MIDI->chosenOut();
    c.in = MIDI->chosenIn();
    c.channel = RememberedChannel;
    klv::savePortChoice(ss(PortChoicePath), c); // a choice that cannot be kept is no reason to bother the user
}

void TMainWin::portPresenceChanged(bool out, const QString& name, bool present) {
    const QString port = QStringLiteral("MIDI %1 \u201c%2\u201d").arg(out ? QStringLiteral("OUT") : QStringLiteral("IN"), name);
    // The notice stays while a chosen port is missing; the hints of the status bar pass beside it.
    QStringList missing;
    if (MIDI->outMissing())
        missing << (JapaneseUI ? QStringLiteral("MIDI OUT \u201c%1\u201d が見つかりません").arg(qs(MIDI->chosenOut()))
                               : QStringLiteral("MIDI OUT \u201c%1\u201d has gone").arg(qs(MIDI->chosenOut())));
    if (MIDI->inMissing())
        missing << (JapaneseUI ? QStringLiteral("MIDI IN \u201c%1\u201d が見つかりません").arg(qs(MIDI->chosenIn()))
                               : QStringLiteral("MIDI IN \u201c%1\u201d has gone").arg(qs(MIDI->chosenIn())));
    PortNotice->setText(missing.join(QStringLiteral("  ")));
    if (present)
        statusBar()->showMessage(JapaneseUI ? port + QStringLiteral(" がつながりました") : port + QStringLiteral(" is back"),
                                 5000);
}

void TMainWin::MonitorMenuClick() {
    if (!MidiMonitor) MidiMonitor = new TMidiMonWin(MIDI, JapaneseUI, this);
    bringToFront(MidiMonitor);
}

} // namespace klv
