/*
 * Puts together the reverb editor's window from a painted panel, the fields described by the
 * parameter table, and two graphs that can be dragged. A drag hands its new value to the matching
 * number field instead of writing the patch itself, while painting reads the bytes back through
 * edit(). The character names depend on the reverb type, so beforeLoad() refills the list for the
 * patch being edited and itemHelp() looks its text up by the same row.
 */
#include "effects/reverb/HallWin.h"

#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/NumEdit.h"
#include "effects/EditorHost.h"
#include "effects/EffectTypeTable.h"
#include "effects/GraphDrag.h"
#include "effects/GraphPaint.h"
#include "effects/reverb/Hall.h"
#include "look/Artwork.h"
#include "look/Theme.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

namespace klv {

namespace {

// These rectangles place both the windows in the artwork and the paint boxes over them, and their
// sizes also set the drag scale: 141 pixels for 30 time steps is 4.7 pixels a step, 48 pixels for
// 12 EQ steps is 4.
const QRect kRevtRect(16, 82, 141, 48);
const QRect kEqRect(171, 82, 142, 48);

QPixmap hallArtwork(qreal dpr) {
    using artwork::PanelLabel;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<PanelLabel> labels = {
        {QRect(12, 36, 82, 14), QStringLiteral("CHARACTER"), right},
        {QRect(40, 60, 72, 14), QStringLiteral("REV TIME"), right},
        {QRect(160, 60, 50, 14), QStringLiteral("EQ LOW"), right},
        {QRect(250, 60, 32, 14), QStringLiteral("HIGH"), right},
    };
    const std::vector<QRect> windows = {QRect(100, 34, 138, 18), QRect(118, 59, 32, 16), QRect(214, 59, 32, 16),
                                        QRect(286, 59, 32, 16), kRevtRect, kEqRect};
    return artwork::editorPanel(QStringLiteral("HallEdit"), QSize(330, 140), labels, windows, dpr);
}

} // namespace

THallWin::THallWin(EditorHost& host)
    : TEditorForm(host, QStringLiteral("HallEdit"), hall::defaults(), hall::params()),
      RevtPaint(new TNewPaintBox(GetPanel())), EqPaint(new TNewPaintBox(GetPanel())),
      TitleLabel(new QLabel(GetPanel())) {
    setObjectName(QStringLiteral("HallWin"));
    GetPanel()->SetBitmap(hallArtwork(devicePixelRatioF()));
    // The type being edited, in the panel's corner.
    TitleLabel->setGeometry(16, 12, 200, 16);
    TitleLabel->setFont(theme::uiFont(12));
    TitleLabel->setStyleSheet(QStringLiteral("QLabel { color: #efb700; background: transparent; }"));

    RevtPaint->setObjectName(QStringLiteral("RevtPaint"));
    RevtPaint->setGeometry(kRevtRect);
    RevtPaint->setCursor(Qt::PointingHandCursor);
    RevtPaint->OnPaint = [this](TNewPaintBox*, QPainter& p) { RevtPaintPaint(p); };
    EqPaint->setObjectName(QStringLiteral("EqPaint"));
    EqPaint->setGeometry(kEqRect);
    EqPaint->setCursor(Qt::PointingHandCursor);
    EqPaint->OnPaint = [this](TNewPaintBox*, QPainter& p) { EqPaintPaint(p); };

    // Time: dragging right lengthens it, 30 steps across the graph.
    GraphDrag::Channel time;
    time.axis = GraphDrag::Axis::Horizontal;
    time.range = 30;
    time.extent = kRevtRect.width();
    time.lo = 1;
    time.hi = 30;
    // The channel works in shown values, byte + 1, because the field it sets takes those: byte 4
    // reads as 5. Returning the raw byte would start a drag one step low.
    time.get = [this] { return edit()[hall::kTimeByte] + 1; };
    time.set = [this](int v) { numEdit(hall::kTimeByte)->SetValue(v); };
    timeDrag_ = new GraphDrag(RevtPaint, {time});

    // EQ: the half pressed in decides which shelf moves, up raises it.
    auto shelf = [this](int byte, bool rightHalf) {
        GraphDrag::Channel c;
        c.axis = GraphDrag::Axis::Vertical;
        // One graph height covers 12 steps, so going from -12 to +12 takes two heights of travel.
        c.range = 12;
        c.extent = kEqRect.height();
        c.lo = -12;
        c.hi = 12;
        c.get = [this, byte] { return edit()[static_cast<std::size_t>(byte)] - 12; };
        c.set = [this, byte](int v) { numEdit(byte)->SetValue(v); };
        // Exactly one of the two channels accepts a press: at width 142, x 71 belongs to the low
        // shelf and x 72 to the high one.
        c.when = [this, rightHalf](const QPoint& press) { return (press.x() > EqPaint->width() / 2) == rightHalf; };
        return c;
    };
    eqDrag_ = new GraphDrag(EqPaint, {shelf(hall::kLowByte, false), shelf(hall::kHighByte, true)});
}

// Refilling a QComboBox leaves its first entry current, so the patch's own character has to be
// selected after this step. The cast relies on the character parameter being a combo in the table.
void THallWin::beforeLoad() {
    auto* combo = static_cast<QComboBox*>(control(hall::kCharacterByte));
    const int row = hall::rowOf(edit());
    TitleLabel->setText(QString::fromStdString(typeName(edit().bank(), edit().type())));
    combo->clear();
    for (int i = 0; i < hall::kCharacters; ++i) combo->addItem(QString::fromUtf8(hall::character(row, i).name));
}

QString THallWin::itemHelp(const editor::ParamDesc&, int index) const {
    const hall::Character& c = hall::character(hall::rowOf(edit()), index);
    return QString::fromUtf8(host().japaneseUI() ? c.helpJa : c.helpEn);
}

// A negative byte repaints both graphs; the character byte repaints neither, since no graph draws
// it.
void THallWin::repaintGraphics(int byte) {
    if (byte < 0 || byte == hall::kTimeByte) RevtPaint->update();
    if (byte < 0 || byte == hall::kLowByte || byte == hall::kHighByte) EqPaint->update();
}

void THallWin::RevtPaintPaint(QPainter& p) {
    graph::paintGraph(RevtPaint, p, panelBackground(), RevtPaint->pos(), [this](QPainter& g, int W, int H) {
        g.setRenderHint(QPainter::Antialiasing);
        // The ramp takes the stored byte, 0 to 29, not the shown time of 1 to 30.
        graph::fillPolygon(g, graph::ramp(edit()[hall::kTimeByte], 29, 30, W, H));
    });
}

void THallWin::EqPaintPaint(QPainter& p) {
    graph::paintGraph(EqPaint, p, panelBackground(), EqPaint->pos(), [this](QPainter& g, int W, int H) {
        g.setRenderHint(QPainter::Antialiasing);
        // Both shelves go in as stored, with 12 standing for 0 dB, whereas the drag channels
        // subtract 12 first.
        graph::drawShelvingEq(g, graph::shelvingEq(edit()[hall::kLowByte], edit()[hall::kHighByte], W, H));
    });
}

} // namespace klv
