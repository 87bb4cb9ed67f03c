// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every designed picture of the program, drawn by code and cached per size and
// pixel ratio so that it stays sharp on high-DPI screens.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QLineF>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace klv::artwork {

enum class ButtonFace { Up, Down, Disabled, Lit };

QPixmap stripPanel(QSize size, qreal dpr);                     // the top strip behind number, name and buttons
void paintStripPanel(QPainter& p, QSize size, qreal dpr);      // the same at any width, from the base picture
void drawStripPanel(QPainter& p, QSize size);                  // what it shows, drawn at any width
QPixmap stripButton(ButtonFace face, QSize size, qreal dpr);   // faces of the strip's buttons
QPixmap toolStrip(QSize size, qreal dpr);                      // a tool window's plain metal strip of controls
QPixmap selectorBackground(const QString& title, QSize size, QRect window, qreal dpr, bool faderTrack = false);
QPixmap mixBar(qreal dpr);                                     // 59 x 13 slider sprite, key colour at 50,7
inline constexpr QSize kLogoSize{513, 107};
QPixmap logo(qreal dpr);                                       // kLogoSize
QPixmap splash(qreal dpr);                                     // 377 x 246, also the about box

// An editor's control panel: brushed metal with amber labels and sunken
// black windows where its fields and graphs sit. Cached under `key`.
struct PanelLabel {
    QRect rect;
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};
// A label `width` wide ending just left of a field, and one starting just right of it (a unit).
PanelLabel labelBefore(const QRect& field, const QString& text, int width);
PanelLabel labelAfter(const QRect& field, const QString& text, int width = 30);
// Draws `l` in the lettering of the panels' labels (a name a graph draws reads as they do).
void drawPanelLabel(QPainter& p, const PanelLabel& l);
// `pictures`, when given, draws what the panel shows inside its windows
// (scales, pictures that graphs reveal) after the windows are sunk.
QPixmap editorPanel(const QString& key, QSize size, const std::vector<PanelLabel>& labels,
                    const std::vector<QRect>& windows, qreal dpr,
                    const std::function<void(QPainter&)>& pictures = {});

// 7 x 19 knob of the editors' mix sliders.
QPixmap mixKnob(qreal dpr);
QPixmap tapButton(bool pressed, qreal dpr);       // 54 x 31, up or pressed

// A note symbol (0 32nd, 1 16th triplet, 2 16th, 3 8th triplet, 4 dotted 16th,
// 5 8th, 6 quarter triplet, 7 dotted 8th, 8 quarter, 9 dotted quarter,
// 10 half) centred in `cell`.
void drawNote(QPainter& p, const QRectF& cell, int index, const QColor& colour);

// The cache's key of a picture, and its drawing: an image of logical `size` at
// `dpr`, transparent where `paint` leaves it.
QString cacheKey(const QString& key, QSize size, qreal dpr);
QImage render(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint);
// Draws through `paint` into a pixmap of logical `size` at `dpr`, cached
// under `key` (for pictures drawn elsewhere in the look).
QPixmap drawnPixmap(const QString& key, QSize size, qreal dpr, const std::function<void(QPainter&)>& paint);

// A fader on a panel: a slot under its paint box and, with `divisions`
// above 0, scale marks on both sides at every `divisions`th part of the
// knob's travel (the box height less `knobHeight`). The slot lies under the
// paint box, so the box's copy of the background shows it.
struct FaderSlot {
    QRect box;
    int divisions = 4;
    int knobHeight = 11;
};

// What a panel with faders or scales draws over its windows (see
// editorPanel's `pictures`): fader slots, thin scale rules, grey scale numbers.
struct PanelMarks {
    std::vector<FaderSlot> faders;
    std::vector<QLineF> rules;
    std::vector<PanelLabel> scaleTexts;
};
void drawPanelMarks(QPainter& p, const PanelMarks& marks);

QPixmap faderKnob(qreal dpr);                       // 10 x 11, key colour at 0,0
QPixmap bandBar(qreal dpr);                         // 8 x 9
// A band selector button, 43 x 20: `image` 0 normal, 1 pressed, 2 selected, 3 both.
QPixmap selectorButton(const QString& caption, int image, QSize size, qreal dpr);
// Small amber text of a panel's scales, as the labels are drawn.
void panelText(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align = Qt::AlignCenter,
               int pixelSize = 8);

// 8 x 8 tile: black with dark grey where column and row are both odd.
QImage backdropTile();
QBrush backdropBrush();

} // namespace klv::artwork
