#pragma once
// Every designed picture of the program, drawn by code and cached per size and
// pixel ratio so that it stays sharp on high-DPI screens.

#include <QBrush>
#include <QPixmap>
#include <QSize>
#include <QLineF>
#include <QRect>
#include <QString>

#include <vector>

namespace klv::artwork {

enum class ButtonFace { Up, Down, Disabled, Lit };

QPixmap stripPanel(QSize size, qreal dpr);                     // the top strip behind number, name and buttons
QPixmap stripButton(ButtonFace face, QSize size, qreal dpr);   // faces of the strip's buttons
QPixmap selectorBackground(const QString& title, QSize size, QRect window, qreal dpr, bool faderTrack = false);
QPixmap mixBar(qreal dpr);                                     // 59 x 13 slider sprite, key colour at 50,7
QPixmap logo(qreal dpr);                                       // 513 x 107
QPixmap splash(qreal dpr);                                     // 377 x 246, also the about box

// An editor's control panel: brushed metal with amber labels and sunken
// black windows where its fields and graphs sit. Cached under `key`.
struct PanelLabel {
    QRect rect;
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};
QPixmap editorPanel(const QString& key, QSize size, const std::vector<PanelLabel>& labels,
                    const std::vector<QRect>& windows, qreal dpr);

// A fader on a panel: a slot under its paint box and, with `divisions`
// above 0, scale marks on both sides at every `divisions`th part of the
// knob's travel (the box height less `knobHeight`). The slot lies under the
// paint box, so the box's copy of the background shows it.
struct FaderSlot {
    QRect box;
    int divisions = 4;
    int knobHeight = 11;
};

// Everything drawn on a panel that holds faders or scales.
struct PanelArt {
    std::vector<PanelLabel> labels;     // amber captions
    std::vector<QRect> windows;         // sunken black windows
    std::vector<FaderSlot> faders;
    std::vector<QLineF> rules;          // thin scale lines
    std::vector<PanelLabel> scaleTexts; // small grey scale numbers
};
QPixmap panel(const QString& key, QSize size, const PanelArt& art, qreal dpr);

QPixmap faderKnob(qreal dpr);                       // 10 x 11, key colour at 0,0
QPixmap bandBar(qreal dpr);                         // 8 x 9
// A band selector button, 43 x 20: `image` 0 normal, 1 pressed, 2 selected, 3 both.
QPixmap selectorButton(const QString& caption, int image, QSize size, qreal dpr);

// 8 x 8 tile: black with dark grey where column and row are both odd.
QImage backdropTile();
QBrush backdropBrush();

} // namespace klv::artwork
