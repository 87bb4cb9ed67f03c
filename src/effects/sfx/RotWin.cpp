// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/sfx/RotWin.h"

#include "controls/BPButton.h"
#include "effects/sfx/Rot.h"
#include "look/Sprites.h"
#include "look/Theme.h"

namespace klv {

// Builds the rotary form on the controls the base class makes from the parameter table. Two meters
// follow the speed bytes, and the speed select buttons get their faces, captions and colours here.
// Faces and captions go by position, so they depend on the order of the buttons in the table.
TRotWin::TRotWin(EditorHost& host) : TEditorForm(host, QStringLiteral("RotEdit"), rot::defaults(), rot::params()) {
    setObjectName(QStringLiteral("RotWin"));
    const qreal dpr = devicePixelRatioF();
    // Both meters take the same two pictures; copying a QPixmap shares its pixels.
    const QPixmap grey = sprites::meter(false, {141, 49}, dpr), lit = sprites::meter(true, {133, 49}, dpr);
    Sp1Paint = addMeter("Sp1Paint", QRect(17, 80, 130, 48), rot::kSpeed1Byte, grey, lit);
    Sp2Paint = addMeter("Sp2Paint", QRect(181, 80, 130, 48), rot::kSpeed2Byte, grey, lit);

    // The speed select buttons: strip-button faces with their speed on the cap.
    const QSize size(23, 23);
    using F = artwork::ButtonFace;
    const ButtonFaces faces{artwork::stripButton(F::Up, size, dpr), artwork::stripButton(F::Down, size, dpr),
                            artwork::stripButton(F::Lit, size, dpr)};
    // One set of faces per choice, the same for both, since the caption tells the buttons apart.
    setChoiceFaces(rot::kSelectByte, {faces, faces});
    const std::vector<QWidget*> buttons = choiceButtons(rot::kSelectByte);
    // The table lists Sel1Btn first, so index 0 gets S1; any later button would get S2.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* b = static_cast<TBPButton*>(buttons[i]);
        b->setFont(theme::uiFont(10));
        b->FontColor = theme::kWhite;
        b->PointColor = theme::kYellow;
        b->LitColor = theme::kBlack;
        b->SetCaption(i == 0 ? QStringLiteral("S1") : QStringLiteral("S2"));
    }

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    drawPanel({
        {QRect(16, 12, 90, 16), QStringLiteral("ROTARY")},
        {QRect(40, 17, 71, 14), QStringLiteral("DRIVE"), right},
        {QRect(30, 43, 82, 14), QStringLiteral("SPEED 1"), right},
        {QRect(190, 43, 88, 14), QStringLiteral("SPEED 2"), right},
    });
}

} // namespace klv
