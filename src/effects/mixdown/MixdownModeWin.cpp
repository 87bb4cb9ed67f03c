#include "effects/mixdown/MixdownModeWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/mixdown/MixdownArt.h"
#include "look/Artwork.h"

#include <QPainter>

namespace klv {

namespace {

using mixmode::Kind;

struct Look {
    const char* panel;
    const char* form;
    const char* title;
    const char* amountLabel;
    const char* levelLabel;
    const char* levelPaint;
    QRect levelRect;
    QRect eqRect;
};

const Look& look(Kind kind) {
    static const Look kLooks[] = {
        {"CompEdit", "CompWin", "COMP-LIM", "RELEASE", "THRESHOLD", "ThPaint", QRect(16, 82, 141, 48),
         QRect(171, 82, 141, 48)},
        {"MicEdit", "MicWin", "MIC SIM", "ENHANCE", "THRESHOLD", "ThPaint", QRect(16, 82, 141, 48),
         QRect(171, 82, 141, 48)},
        {"CabiEdit", "CabiWin", "CABI SIM", "DEPTH", "PRESENCE", "PrePaint", QRect(171, 85, 141, 45),
         QRect(17, 82, 141, 48)},
    };
    return kLooks[static_cast<std::size_t>(kind)];
}

QRect place(Kind kind, int byte) {
    const editor::ParamDesc& d = mixmode::params(kind)[static_cast<std::size_t>(byte - mixmode::kModeByte)];
    return {d.x, d.y, d.w, d.h};
}

QPixmap modeArtwork(Kind kind, qreal dpr) {
    using artwork::PanelLabel;
    const Look& l = look(kind);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QRect level = place(kind, mixmode::kLevelByte), low = place(kind, mixmode::kLowByte),
                high = place(kind, mixmode::kHighByte);
    const std::vector<PanelLabel> labels = {
        {QRect(200, 33, 76, 14), QString::fromLatin1(l.amountLabel), right},
        {QRect(level.left() - 84, 61, 80, 14), QString::fromLatin1(l.levelLabel), right},
        {QRect(low.left() - 54, 61, 50, 14), QStringLiteral("EQ LOW"), right},
        {QRect(high.left() - 38, 61, 34, 14), QStringLiteral("HIGH"), right},
    };
    const std::vector<QRect> windows = {place(kind, mixmode::kModeByte), level, low, high, l.levelRect, l.eqRect};
    return artwork::editorPanel(QString::fromLatin1(l.panel), QSize(330, 140), labels, windows, dpr,
                                [l](QPainter& p) {
                                    mixdown::drawScale(p, l.levelRect, 4, 6);
                                    mixdown::drawScale(p, l.eqRect, 4, 6);
                                });
}

} // namespace

TMixModeWin::TMixModeWin(EditorHost& host, Kind kind)
    : TEditorForm(host, QString::fromLatin1(look(kind).panel), mixmode::defaults(kind), mixmode::params(kind)),
      kind_(kind) {
    const Look& l = look(kind);
    setObjectName(QString::fromLatin1(l.form));
    GetPanel()->SetBitmap(modeArtwork(kind, devicePixelRatioF()));
    addTitle(QString::fromLatin1(l.title), QRect(16, 10, 84, 16));

    LevelPaint = addGraph(l.levelPaint, l.levelRect, {mixmode::kLevelByte}, [this](QPainter& g, int W, int H) {
        g.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
        const int v = edit()[mixmode::kLevelByte];
        if (kind_ == Kind::CabiSim) {
            graph::strokePolyline(g, mixmode::presenceLine(v, W, H));
            return;
        }
        const mixmode::ThresholdCurve c = mixmode::thresholdCurve(v, W, H);
        graph::strokePolyline(g, {c.levelFrom, c.levelTo});
        graph::strokePolyline(g, c.curve, Qt::white);
    });
    // The threshold follows the pointer down (a lower threshold draws lower);
    // the presence grows to the right over the width less the roll-off.
    levelDrag_ = new GraphDrag(
        LevelPaint, {kind == Kind::CabiSim ? shownChannel(mixmode::kLevelByte, GraphDrag::Axis::Horizontal,
                                                           mixmode::kMaxLevel, l.levelRect.width() - 20)
                                            : shownChannel(mixmode::kLevelByte, GraphDrag::Axis::Vertical,
                                                           mixmode::kMaxLevel, l.levelRect.height(), true)});

    EqPaint = addGraph("EqPaint", l.eqRect, {mixmode::kLowByte, mixmode::kHighByte}, [this](QPainter& g, int W, int H) {
        graph::drawShelvingEq(g, graph::shelvingEq(edit()[mixmode::kLowByte], edit()[mixmode::kHighByte], W, H));
    });
    // One dB per twelfth of the height; the half pressed in picks the shelf.
    const auto shelf = [this, &l](int byte, bool rightHalf) {
        GraphDrag::Channel c = shownChannel(byte, GraphDrag::Axis::Vertical, 0, l.eqRect.height());
        c.step = l.eqRect.height() / 12;
        c.when = [this, rightHalf](const QPoint& press) { return (press.x() > EqPaint->width() / 2) == rightHalf; };
        return c;
    };
    eqDrag_ = new GraphDrag(EqPaint, {shelf(mixmode::kLowByte, false), shelf(mixmode::kHighByte, true)});
}

} // namespace klv
