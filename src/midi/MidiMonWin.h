// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI monitor: every message the program sends and receives, with its
// time, direction, port, what it is and its bytes; Pause, Clear and Save as
// Text. It listens to the port component only while it is shown and not
// paused: closed, it costs the MIDI traffic nothing.

#include "midi/MonitorLog.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace klv {

class TMidi;

class TMidiMonWin : public QWidget {
    Q_OBJECT
public:
    TMidiMonWin(TMidi* midi, bool japaneseUI, QWidget* parent = nullptr);
    ~TMidiMonWin() override;

    QTreeWidget* List;
    QPushButton* PauseBtn;
    QPushButton* ClearBtn;
    QPushButton* SaveBtn;
    QLabel* CountLabel;

    const MonitorLog& log() const { return log_; }
    bool listening() const;

    void PauseBtnClick(bool paused);
    void ClearBtnClick();
    // False when the user cancelled or the file could not be written (which is reported).
    bool SaveBtnClick();
    // The save dialog; tests answer it.
    std::function<QString(QWidget* parent)> askSavePath;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void listen(bool on);
    void record(bool out, const std::string& port, const std::vector<std::uint8_t>& bytes);
    void showCount();
    QString text(const char* en, const char* ja) const;

    QPointer<TMidi> midi_;
    bool japanese_;
    MonitorLog log_{5000};
};

} // namespace klv
