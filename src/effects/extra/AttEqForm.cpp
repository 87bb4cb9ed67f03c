// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/AttEqForm.h"

#include "controls/NewPaintBox.h"
#include "effects/extra/AttEq.h"
#include "look/Artwork.h"

namespace klv {

namespace {

// Builds the attenuator and gain faders from the geometry and byte numbers in atteq, then draws
// the captions, slots and scale numbers around them. The constructor adds the faders first, then
// gives drawPanel a painter that owns its precomputed marks. The caller supplies the panel name,
// captions, defaults and edit descriptors.
QRect rectOf(const atteq::Place& p) { return QRect(p.x, p.y, p.w, p.h); }

// The fader slots and the scale numbers left of the attenuator and of the
// first gain fader, at the knob's centre for their values.
artwork::PanelMarks attEqMarks() {
    artwork::PanelMarks marks;
    const int half = atteq::kKnobHeight / 2;
    // The knob's centre moves 76 - 11 = 65 pixels between the ends of its slot, so the end marks
    // sit at y = 25 + 5 = 30 and 30 + 65 = 95.
    const int travel = atteq::kAttFader.h - atteq::kKnobHeight;
    marks.faders.push_back({rectOf(atteq::kAttFader), 2, atteq::kKnobHeight});
    for (const atteq::Place& f : atteq::kGainFaders) marks.faders.push_back({rectOf(f), 4, atteq::kKnobHeight});
    const int top = atteq::kAttFader.y + half;
    // `y` is the centre line of the text: the box reaches 6 pixels above and below it.
    auto scale = [&](int x, int y, const char* text) {
        marks.scaleTexts.push_back({QRect(x, y - 6, 22, 12), QString::fromLatin1(text), Qt::AlignRight | Qt::AlignVCenter});
    };
    scale(58, top, "0");
    scale(58, top + travel, "-10");
    scale(156, top, "+12");
    // Half of 65 is cut to 32, which puts the gain's 0 at y = 62.
    scale(156, top + travel / 2, "0");
    scale(156, top + travel, "-12");
    return marks;
}

} // namespace

TAttEqForm::TAttEqForm(EditorHost& host, const QString& panelName, const Captions& captions,
                       const editor::Defaults& defaults, std::vector<editor::ParamDesc> params, QSize extPanelSize)
    : TEditorForm(host, panelName, defaults, std::move(params), extPanelSize) {
    // One picture, made for the form's pixel ratio at this moment, goes to all four faders.
    const QPixmap knob = BtnImage();
    AttPaint = addFader("AttPaint", rectOf(atteq::kAttFader), atteq::kAttByte, atteq::kAttSteps, knob);
    const char* names[atteq::kGainCount] = {"MidPaint", "LoPaint", "HiPaint"};
    TNewPaintBox* gains[atteq::kGainCount] = {};
    for (int tag = 0; tag < atteq::kGainCount; ++tag)
        gains[tag] = addFader(names[tag], rectOf(atteq::kGainFaders[static_cast<std::size_t>(tag)]),
                              atteq::kFirstGainByte + tag, atteq::kGainSteps, knob);
    // The array is indexed by tag, so these must follow the order of `names`.
    MidPaint = gains[0];
    LoPaint = gains[1];
    HiPaint = gains[2];

    const Qt::Alignment centre = Qt::AlignCenter;
    drawPanel(
        {
            {QRect(12, 8, 80, 14), captions.title, Qt::AlignLeft | Qt::AlignVCenter},
            {QRect(180, 8, 32, 14), QStringLiteral("MID"), centre},
            {QRect(213, 8, 32, 14), QStringLiteral("LOW"), centre},
            {QRect(246, 8, 32, 14), QStringLiteral("HIGH"), centre},
            {QRect(55, 125, 80, 12), QStringLiteral("INPUT ATT"), centre},
            {QRect(180, 125, 98, 12), captions.gains, centre},
        },
        {}, [marks = attEqMarks()](QPainter& p) { artwork::drawPanelMarks(p, marks); });
}

QPixmap TAttEqForm::BtnImage() const { return artwork::faderKnob(devicePixelRatioF()); }

} // namespace klv
