#pragma once
// Every designed picture of the program, drawn by code and cached per size and
// pixel ratio so that it stays sharp on high-DPI screens.

#include <QBrush>
#include <QPixmap>
#include <QSize>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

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
// The same with the panel's own decoration (scales, marks) drawn last.
QPixmap editorPanel(const QString& key, QSize size, const std::vector<PanelLabel>& labels,
                    const std::vector<QRect>& windows, qreal dpr, const std::function<void(QPainter&)>& decorate);
// Small amber text of a panel's scales, as the labels are drawn.
void panelText(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align = Qt::AlignCenter,
               int pixelSize = 8);

// Sprites of the editors' graphs, on a transparent ground unless said.
QPixmap sliderKnob(QSize size, qreal dpr);  // the cap of a horizontal slider (7 x 19, 8 x 15)
QPixmap fineBar(QSize size, qreal dpr);     // the upright bar of a centred-bar graph (6 x 48)
QPixmap sliderFrame(QSize size, qreal dpr); // a vertical slider's slot, opaque (22 x 53)
QPixmap sliderBar(QSize size, qreal dpr);   // the cap riding in it (18 x 5)
QPixmap pointingHand(qreal dpr);            // 11 x 10, pointing down; key colour kSpriteKey, also at 0,0

// 8 x 8 tile: black with dark grey where column and row are both odd.
QImage backdropTile();
QBrush backdropBrush();

} // namespace klv::artwork
