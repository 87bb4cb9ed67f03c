#include "effects/extra/AttEqForm.h"

#include "look/Artwork.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/extra/AttEq.h"

#include <QPainter>

namespace klv {

namespace {

QRect rectOf(const atteq::Place& p) { return QRect(p.x, p.y, p.w, p.h); }

QPixmap attEqArtwork(const QString& key, const TAttEqForm::Captions& c, qreal dpr) {
    using artwork::PanelLabel;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    artwork::PanelArt art;
    art.labels = {
        {QRect(12, 8, 80, 14), c.title, Qt::AlignLeft | Qt::AlignVCenter},
        {QRect(180, 8, 32, 14), QStringLiteral("MID"), centre},
        {QRect(213, 8, 32, 14), QStringLiteral("LOW"), centre},
        {QRect(246, 8, 32, 14), QStringLiteral("HIGH"), centre},
        {QRect(55, 125, 80, 12), QStringLiteral("INPUT ATT"), centre},
        {QRect(180, 125, 98, 12), c.gains, centre},
    };
    art.windows = {QRect(81, 104, 28, 20), QRect(181, 104, 28, 20), QRect(216, 104, 28, 20), QRect(250, 104, 28, 20)};
    const int half = atteq::kKnobHeight / 2;
    const int travel = atteq::kAttFader.h - atteq::kKnobHeight;
    art.faders.push_back({rectOf(atteq::kAttFader), 2, atteq::kKnobHeight});
    for (const atteq::Place& f : atteq::kGainFaders) art.faders.push_back({rectOf(f), 4, atteq::kKnobHeight});
    // Scale numbers left of the attenuator and of the first gain fader, at
    // the knob's centre for their values.
    const int top = atteq::kAttFader.y + half;
    auto scale = [&](int x, int y, const char* text) {
        art.scaleTexts.push_back({QRect(x, y - 6, 22, 12), QString::fromLatin1(text), right});
    };
    scale(58, top, "0");
    scale(58, top + travel, "-10");
    scale(156, top, "+12");
    scale(156, top + travel / 2, "0");
    scale(156, top + travel, "-12");
    return artwork::panel(key, QSize(330, 140), art, dpr);
}

} // namespace

TAttEqForm::TAttEqForm(EditorHost& host, const QString& panelName, const Captions& captions,
                       const editor::Defaults& defaults, std::vector<editor::ParamDesc> params, QSize extPanelSize)
    : TEditorForm(host, panelName, defaults, std::move(params), extPanelSize) {
    keepSharp(GetPanel(), [panelName, captions](qreal dpr) { return attEqArtwork(panelName, captions, dpr); });

    AttPaint = addFader("AttPaint", atteq::kAttFader.x, atteq::kAttFader.y, atteq::kAttFader.w, atteq::kAttFader.h);
    const char* names[atteq::kGainCount] = {"MidPaint", "LoPaint", "HiPaint"};
    std::array<TNewPaintBox*, atteq::kGainCount> gains{};
    for (int tag = 0; tag < atteq::kGainCount; ++tag) {
        const atteq::Place& f = atteq::kGainFaders[static_cast<std::size_t>(tag)];
        gains[static_cast<std::size_t>(tag)] = addFader(names[tag], f.x, f.y, f.w, f.h);
    }
    MidPaint = gains[0];
    LoPaint = gains[1];
    HiPaint = gains[2];

    AttPaint->OnPaint = [this](TNewPaintBox* box, QPainter& p) {
        paintFader(box, p, atteq::attKnobY(edit()[atteq::kAttByte]));
    };
    for (int tag = 0; tag < atteq::kGainCount; ++tag) {
        const int byte = atteq::kFirstGainByte + tag;
        gainPaint(tag)->OnPaint = [this, byte](TNewPaintBox* box, QPainter& p) {
            paintFader(box, p, atteq::gainKnobY(edit()[static_cast<std::size_t>(byte)]));
        };
    }

    // Dragging up raises the value from the stored byte at the press, a full
    // range over the fader's height; it follows the pointer up to one fader
    // width to either side.
    auto channel = [this](int byte, int steps, int offset) {
        GraphDrag::Channel c;
        c.axis = GraphDrag::Axis::Vertical;
        c.range = steps;
        c.extent = atteq::kAttFader.h;
        c.lo = 0;
        c.hi = steps;
        c.get = [this, byte] { return int(edit()[static_cast<std::size_t>(byte)]); };
        c.set = [this, byte, offset](int v) { numEdit(byte)->SetValue(v + offset); };
        return c;
    };
    attDrag_ = new GraphDrag(AttPaint, {channel(atteq::kAttByte, atteq::kAttSteps, -10)});
    attDrag_->setFallBackMargin(atteq::kAttFader.w);
    for (int tag = 0; tag < atteq::kGainCount; ++tag) {
        GraphDrag* d = new GraphDrag(gainPaint(tag), {channel(atteq::kFirstGainByte + tag, atteq::kGainSteps, -12)});
        d->setFallBackMargin(atteq::kGainFaders[0].w);
        gainDrags_[static_cast<std::size_t>(tag)] = d;
    }
}

QPixmap TAttEqForm::BtnImage() const { return artwork::faderKnob(devicePixelRatioF()); }

void TAttEqForm::keepSharp(TBitPanel* panel, std::function<QPixmap(qreal)> art) {
    panel->SetBitmap(art(panel->devicePixelRatioF()));
    panel->OnPaint = [art = std::move(art)](TBitPanel* b, QPainter& p) {
        if (b->Bitmap().devicePixelRatio() != b->devicePixelRatioF()) b->SetBitmap(art(b->devicePixelRatioF()));
        p.fillRect(b->rect(), b->Color());
    };
}

TNewPaintBox* TAttEqForm::addFader(const char* name, int x, int y, int w, int h) {
    auto* box = new TNewPaintBox(GetPanel());
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, w, h);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

TNewPaintBox* TAttEqForm::gainPaint(int tag) const { return tag == 0 ? MidPaint : tag == 1 ? LoPaint : HiPaint; }

void TAttEqForm::paintFader(TNewPaintBox* box, QPainter& p, int knobY) {
    graph::paintGraph(box, p, panelBackground(), box->pos(), [box, knobY](QPainter& g, int, int) {
        graph::drawKeyedSprite(g, QPoint(0, knobY), artwork::faderKnob(box->devicePixelRatioF()), QPoint(0, 0));
    });
}

void TAttEqForm::repaintGraphics(int byte) {
    if (byte < 0 || byte == atteq::kAttByte) AttPaint->update();
    for (int tag = 0; tag < atteq::kGainCount; ++tag)
        if (byte < 0 || byte == atteq::kFirstGainByte + tag) gainPaint(tag)->update();
}

} // namespace klv
