#pragma once
// Every designed picture of the program, drawn by code and cached per size and
// pixel ratio so that it stays sharp on high-DPI screens.

#include <QBrush>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace klv::artwork {

enum class ButtonFace { Up, Down, Disabled, Lit };

QPixmap stripPanel(QSize size, qreal dpr);                     // the top strip behind number, name and buttons
QPixmap stripButton(ButtonFace face, QSize size, qreal dpr);   // faces of the strip's buttons
QPixmap selectorBackground(const QString& title, QSize size, QRect window, qreal dpr, bool faderTrack = false);
QPixmap mixBar(qreal dpr);                                     // 59 x 13 slider sprite, key colour at 50,7
QPixmap logo(qreal dpr);                                       // 513 x 107
QPixmap splash(qreal dpr);                                     // 377 x 246, also the about box

// 8 x 8 tile: black with dark grey where column and row are both odd.
QImage backdropTile();
QBrush backdropBrush();

} // namespace klv::artwork
