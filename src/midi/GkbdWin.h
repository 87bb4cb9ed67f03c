// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphic keyboard: ten octaves of keys that play through the MIDI port
// component's output, and fields that send bank select, program change, pitch
// bend and control changes. One window for the whole program; closing it
// only hides it. A held note never outlives the window's playing: hiding,
// closing and the output's going away send its note off.

#include "midi/GkbdGeometry.h"
#include "midi/GkbdMessages.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStatusBar;

namespace klv {

class TBPButton;
class TListCombo;
class TMidi;
class TNewPaintBox;
class TUpDown;

class TGkbdWin : public QWidget {
    Q_OBJECT
public:
    explicit TGkbdWin(TMidi* port);
    ~TGkbdWin() override;

    TMidi* Port() const { return port_; }

    QWidget* NotePanel;
    TBPButton* SmallBtn;
    TBPButton* BigBtn;
    TBPButton* PlayBtn;
    QLineEdit* BankEdit;
    TUpDown* BankUpDown;
    QLineEdit* PrgEdit;
    TUpDown* PrgUpDown;
    QLineEdit* VeloEdit;
    TUpDown* VeloUpDown;
    QLineEdit* ChEdit;
    TUpDown* ChUpDown;
    TListCombo* MessCombo;
    QLineEdit* ValEdit;
    TUpDown* ValUD;
    QScrollArea* ScrollBox;
    TNewPaintBox* KBDimage;
    QStatusBar* StatusBar;

    const gkbd::KeySize& keySize() const { return size_; }
    int HoverNote() const { return player_.HoverNote; }
    int HeldNote() const { return player_.HeldNote; }

    void SmallBtnClick();
    void BigBtnClick();
    void BankUpDownClick();
    void PrgUpDownClick();
    void ValUDClick();
    void PrgEditEnter();
    void VeloEditEnter();
    void ValEditEnter();
    // Pointer positions on KBDimage.
    void KBDimageMouseMove(const QPoint& pos);
    void KBDimageMouseDown(const QPoint& pos);
    void KBDimageMouseUp();
    // The held note stops (note off), if one sounds.
    void ReleaseNote();

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void buildNotePanel();
    void resizeKeys(const gkbd::KeySize& size);
    void paintKeys(QPainter& p);
    void send(const gkbd::Messages& messages);
    int channel() const;
    int velocity() const;
    void showNote(int note);
    void showOutputState();

    QPointer<TMidi> port_;
    gkbd::KeyPlayer player_;
    gkbd::KeySize size_;
    QPixmap keys_; // the drawn keyboard at size_, for the pixel ratio it was drawn at
    QString noteText_;
    QLabel* offLine_; // in the status bar while the output is closed: nothing plays then
};

} // namespace klv
