// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and fonts of the program's rack-hardware look, named once.

#include <QColor>
#include <QFont>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace klv::theme {

inline const QColor kBlack{0, 0, 0};
inline const QColor kAmber{239, 183, 0};
inline const QColor kAmberDim{120, 92, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kAqua{0, 255, 255};
inline const QColor kGreen{0, 128, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kDisabledText{128, 128, 128};
inline const QColor kBackdropDot{0x11, 0x11, 0x11};
inline const QColor kPanelTop{58, 60, 64};
inline const QColor kPanelBottom{22, 23, 26};
inline const QColor kBezelLight{96, 98, 104};
inline const QColor kBezelDark{6, 6, 8};
inline const QColor kLcdBack{6, 18, 6};
inline const QColor kSpriteKey{255, 0, 255}; // the transparent colour of sprites
// The graphic keyboard's keys.
inline const QColor kKeyIvory{238, 233, 218};
inline const QColor kKeyIvoryShade{196, 190, 174};
inline const QColor kKeyEbony{30, 30, 33};
inline const QColor kKeyEbonyLight{78, 78, 84};
inline const QColor kKeyEbonyEdge{8, 8, 9};
// The main window's menu bar and status bar.
inline const QColor kMenuBarBack{0x1c, 0x1d, 0x20};
inline const QColor kMenuBarText{0xe8, 0xe8, 0xe8};
inline const QColor kStatusBack{0x10, 0x10, 0x12};
inline const QColor kStatusText{0xd8, 0xd8, 0xd8};

// The interface font: a Japanese-capable gothic at the given pixel height.
QFont uiFont(int pixelSize);

// Gives `w` these colours in its palette; its other roles stay as they are.
void setColours(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

} // namespace klv::theme
