// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, the terminal closed or
// Ctrl+C in it) as a request on the GUI thread: the handler only writes a
// byte into a pipe, which a socket notifier reads in the event loop. While a
// request is being dealt with (the unsaved projects asked about), a second
// such signal ends the program at once by the signal's own default action, so
// that nothing waits for an answer nobody gives. One at a time in a process.

#include <QObject>

class QSocketNotifier;

namespace klv {

class ExitSignals : public QObject {
    Q_OBJECT
public:
    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override; // the signals' earlier handling comes back

    // The request was dealt with and the program goes on (the user kept a
    // project open): the next signal is a request again.
    void rearm();

Q_SIGNALS:
    void requested(int signalNumber);

private:
    void readPipe();
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace klv
