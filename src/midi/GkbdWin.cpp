// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdWin.h"

#include "controls/BPButton.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/UpDown.h"
#include "look/Artwork.h"
#include "look/Hints.h"
#include "look/Theme.h"
#include "look/UiText.h"
#include "midi/GkbdPaint.h"
#include "midi/Midi.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace klv {

namespace {

// Builds the keyboard window and turns pointer, button and field events into MIDI output. A
// pointer position becomes a note through hitTest, KeyPlayer answers with the messages that note
// calls for, and send passes them to the port; the keys are repainted only when there was
// something to send. The up-down controls hold the values in force, and a typed number counts once
// Enter has copied it there. The keyboard picture is cached, dropped when the key size changes and
// redrawn at the next paint, with the held key's disc painted over it each time.
constexpr int kClientWidth = 577;
constexpr int kClientHeight = 175;
constexpr int kNotePanelHeight = 29;
constexpr QSize kButtonSize(23, 22);

const char* const kSmallHint = "Smaller|Make the keys smaller";
const char* const kBigHint = "Bigger|Make the keys larger";
const char* const kPlayHint = "Play|Toggle Play Mode";

void setHint(QWidget* w, const char* hint) {
    // The short hint becomes the tool tip. Qt delivers the status tip as an event when the pointer
    // enters the control, and event() below puts it in the status bar.
    w->setToolTip(qs(shortHint(hint)));
    w->setStatusTip(qs(longHint(hint)));
}

} // namespace

// The order of the steps matters: resizeKeys uses KBDimage, and showOutputState uses offLine_, so
// both must exist before those calls. The window has no parent and is therefore a window of its
// own; its title bar offers minimising and closing but no maximising.
TGkbdWin::TGkbdWin(TMidi* port)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      port_(port) {
    setObjectName(QStringLiteral("GkbdWin"));
    setWindowTitle(QStringLiteral("Graphic KBD"));
    setAttribute(Qt::WA_QuitOnClose, false); // a tool of the main window, never what keeps the program running
    setFont(theme::uiFont(12));
    theme::setColours(this, {{QPalette::Window, theme::kBlack}});
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildNotePanel();
    layout->addWidget(NotePanel);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->viewport()->setAutoFillBackground(true);
    QPalette back = ScrollBox->viewport()->palette();
    // The backdrop shows wherever the keyboard does not fill the view, for example below the keys
    // at their first height of 80 pixels.
    back.setBrush(QPalette::Window, artwork::backdropBrush());
    ScrollBox->viewport()->setPalette(back);
    const QString bars(QStringLiteral(
        "QScrollBar { background: #101012; border: none; }"
        "QScrollBar:horizontal { height: 12px; } QScrollBar:vertical { width: 12px; }"
        "QScrollBar::handle { background: #4a4c52; border-radius: 3px; margin: 2px; }"
        "QScrollBar::handle:hover { background: #785c00; }"
        "QScrollBar::handle:horizontal { min-width: 24px; } QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    ScrollBox->horizontalScrollBar()->setStyleSheet(bars); // on the bars only: the backdrop stays
    ScrollBox->verticalScrollBar()->setStyleSheet(bars);
    KBDimage = new TNewPaintBox;
    KBDimage->setObjectName(QStringLiteral("KBDimage"));
    KBDimage->OnPaint = [this](TNewPaintBox*, QPainter& p) { paintKeys(p); };
    KBDimage->OnMouseMove = [this](TNewPaintBox*, QMouseEvent* e) { KBDimageMouseMove(e->position().toPoint()); };
    KBDimage->OnMouseDown = [this](TNewPaintBox*, QMouseEvent* e) { KBDimageMouseDown(e->position().toPoint()); };
    KBDimage->OnMouseUp = [this](TNewPaintBox*, QMouseEvent*) { KBDimageMouseUp(); };
    // The scroll area takes ownership of KBDimage here, which is why it was created without a
    // parent.
    ScrollBox->setWidget(KBDimage);
    // The stretch gives the scroll area the height that the note panel and status bar leave over.
    layout->addWidget(ScrollBox, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setStyleSheet(QStringLiteral("QStatusBar { background: #101012; color: #d8d8d8; }"));
    layout->addWidget(StatusBar);
    // The keyboard plays through the output the Control Panel opens when it
    // goes on line; it does not open the output itself, as that would send the
    // edited patch to a unit the user has not gone on line with.
    offLine_ = new QLabel(QStringLiteral("Off line: go on line to play"), StatusBar);
    offLine_->setObjectName(QStringLiteral("OffLineLabel"));
    offLine_->setContentsMargins(0, 0, 6, 0);
    theme::setColours(offLine_, {{QPalette::WindowText, theme::kAmber}});
    StatusBar->addPermanentWidget(offLine_);

    // size_ already holds this size, but keys_ is still null, so the call does not return early
    // and KBDimage gets its first fixed size.
    resizeKeys(size_);
    resize(kClientWidth, kClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kClientWidth / 2, kClientHeight / 2));

    // Whatever sounds through the output stops before the output goes.
    if (port) {
        // The note off has to go out while the output can still carry it, so it comes first. The
        // label is then shown directly, without asking outputOpen(), which might still say yes at
        // this moment.
        connect(port, &TMidi::outputClosing, this, [this] {
            ReleaseNote();
            offLine_->show();
        });
        connect(port, &TMidi::outputOpened, this, &TGkbdWin::showOutputState);
    }
    // Sets the label for the state the port is in now; the signals report only later changes.
    // Without a port the label stays visible.
    showOutputState();
}

// Needed besides hideEvent: once this destructor is done, the base class can no longer reach this
// class's hideEvent. The child widgets are deleted later, by QWidget, so KBDimage can still be
// used here.
TGkbdWin::~TGkbdWin() { ReleaseNote(); }

// The small functions in here create a control and append it to the row at once, so the order of
// their calls is the order on screen from left to right.
void TGkbdWin::buildNotePanel() {
    auto* panel = new TNewPaintBox(this);
    panel->OnPaint = [](TNewPaintBox* self, QPainter& p) {
        p.drawPixmap(0, 0, artwork::toolStrip(self->size(), self->devicePixelRatioF()));
    };
    NotePanel = panel;
    NotePanel->setObjectName(QStringLiteral("NotePanel"));
    NotePanel->setFixedHeight(kNotePanelHeight);
    auto* row = new QHBoxLayout(NotePanel);
    row->setContentsMargins(3, 3, 3, 4);
    row->setSpacing(2);

    const qreal dpr = devicePixelRatioF();
    auto button = [&](const char* name, gkbd::Glyph glyph, const char* hint) {
        auto* b = new TBPButton(NotePanel);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(kButtonSize);
        using F = artwork::ButtonFace;
        b->SetUpGlyph(gkbd::buttonGlyph(glyph, F::Up, kButtonSize, dpr));
        b->SetDwGlyph(gkbd::buttonGlyph(glyph, F::Down, kButtonSize, dpr));
        b->SetDiGlyph(gkbd::buttonGlyph(glyph, F::Disabled, kButtonSize, dpr));
        b->SetLiGlyph(gkbd::buttonGlyph(glyph, F::Lit, kButtonSize, dpr));
        setHint(b, hint);
        row->addWidget(b);
        return b;
    };
    SmallBtn = button("SmallBtn", gkbd::Glyph::Smaller, kSmallHint);
    BigBtn = button("BigBtn", gkbd::Glyph::Bigger, kBigHint);
    PlayBtn = button("PlayBtn", gkbd::Glyph::Play, kPlayHint);
    // Always down and out of reach: the window always plays.
    PlayBtn->SetDiGlyph(gkbd::buttonGlyph(gkbd::Glyph::Play, artwork::ButtonFace::Lit, kButtonSize, dpr));
    PlayBtn->SetHilite(true);
    // The disabled state shows the lit face because that picture was put in the disabled slot just
    // before.
    PlayBtn->setEnabled(false);
    SmallBtn->OnClick = [this](TBPButton*) { SmallBtnClick(); };
    BigBtn->OnClick = [this](TBPButton*) { BigBtnClick(); };
    row->addSpacing(4);

    const QString fieldStyle = QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid #3a3c40; }")
                                   .arg(theme::kLcdBack.name(), theme::kLime.name());
    auto label = [&](const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), NotePanel);
        theme::setColours(l, {{QPalette::WindowText, theme::kAmber}});
        row->addWidget(l);
    };
    auto field = [&](const char* name, int width, const QString& text, bool readOnly) {
        auto* e = new QLineEdit(text, NotePanel);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedSize(width, 20);
        e->setStyleSheet(fieldStyle);
        e->setReadOnly(readOnly);
        row->addWidget(e);
        return e;
    };
    // Each caller passes the same number as the field's text and as the position here, such as 100
    // for the velocity, so that what is shown at the start is also what would be sent.
    auto upDown = [&](const char* name, QLineEdit* buddy, int min, int max, int position) {
        auto* u = new TUpDown(NotePanel);
        u->setObjectName(QString::fromLatin1(name));
        u->SetRange(min, max);
        u->SetPosition(position);
        u->SetAssociate(buddy);
        row->addWidget(u);
        row->addSpacing(3);
        return u;
    };
    label("Bank ");
    BankEdit = field("BankEdit", 28, QStringLiteral("0"), true);
    BankUpDown = upDown("BankUpDown", BankEdit, 0, 127, 0);
    label("Prog ");
    PrgEdit = field("PrgEdit", 28, QStringLiteral("0"), false);
    PrgUpDown = upDown("PrgUpDown", PrgEdit, 0, 127, 0);
    label("Velocity ");
    VeloEdit = field("VeloEdit", 28, QStringLiteral("100"), false);
    VeloUpDown = upDown("VeloUpDown", VeloEdit, 0, 127, 100);
    label("Ch ");
    ChEdit = field("ChEdit", 22, QStringLiteral("1"), true);
    ChUpDown = upDown("ChUpDown", ChEdit, 1, 16, 1);

    MessCombo = new TListCombo(NotePanel);
    MessCombo->setObjectName(QStringLiteral("MessCombo"));
    MessCombo->setFixedSize(112, 20);
    for (const std::string& item : gkbd::messItems()) MessCombo->addItem(qs(item));
    // Has to follow the loop, since a combo box selects the first item added to it while empty;
    // that would leave pitch bend chosen.
    MessCombo->setCurrentIndex(-1); // nothing is sent until a message is chosen
    MessCombo->view()->setMinimumWidth(130);
    // A list of 96 drops down as a scrolled list, not as a column the height of the screen.
    MessCombo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    MessCombo->setMaxVisibleItems(16);
    row->addWidget(MessCombo);
    ValEdit = field("ValEdit", 28, QStringLiteral("100"), false);
    ValUD = upDown("ValUD", ValEdit, 0, 127, 100);
    row->addStretch(1);

    // The handlers are set once all controls exist, because they read more than their own: a click
    // on the bank arrows also reads the program and the channel.
    BankUpDown->OnClick = [this](TUpDown*, bool) { BankUpDownClick(); };
    PrgUpDown->OnClick = [this](TUpDown*, bool) { PrgUpDownClick(); };
    ValUD->OnClick = [this](TUpDown*, bool) { ValUDClick(); };
    // Only the three fields that can be typed into need Enter. Bank and channel are read-only and
    // change through their arrows.
    connect(PrgEdit, &QLineEdit::returnPressed, this, &TGkbdWin::PrgEditEnter);
    connect(VeloEdit, &QLineEdit::returnPressed, this, &TGkbdWin::VeloEditEnter);
    connect(ValEdit, &QLineEdit::returnPressed, this, &TGkbdWin::ValEditEnter);
}

// ---------------------------------------------------------------- sending

int TGkbdWin::channel() const { return ChUpDown->Position(); }
int TGkbdWin::velocity() const { return VeloUpDown->Position(); }

void TGkbdWin::send(const gkbd::Messages& messages) {
    // port_ becomes null by itself when the port object is destroyed, so later calls, including
    // the one from the destructor, do nothing here.
    if (!port_) return;
    // The order is kept, so during a drag the old note's note off leaves before the new note on.
    for (const ShortMessage& m : messages) port_->OutMess(m.status, m.data1, m.data2);
}

// The program is sent again with each bank step, because the new bank takes effect only with a
// program change.
void TGkbdWin::BankUpDownClick() { send(gkbd::bankSelect(channel(), BankUpDown->Position(), PrgUpDown->Position())); }

void TGkbdWin::PrgUpDownClick() { send({gkbd::programChange(channel(), PrgUpDown->Position())}); }

// The combo's index is the list item itself: index 7 with value 100 on channel 1 sends B0 07 64,
// and -1, with nothing chosen, gives an empty list.
void TGkbdWin::ValUDClick() { send(gkbd::valueMessage(MessCombo->currentIndex(), channel(), ValUD->Position())); }

void TGkbdWin::PrgEditEnter() {
    // The position is set before the click handler runs, since that handler reads the position and
    // not the text. Typing 200 therefore sends program 127.
    PrgUpDown->SetPosition(gkbd::typedValue(ss(PrgEdit->text())));
    PrgUpDownClick();
}

// Nothing is sent here, as the velocity is only part of a note on; the next key struck or dragged
// to uses it.
void TGkbdWin::VeloEditEnter() { VeloUpDown->SetPosition(gkbd::typedValue(ss(VeloEdit->text()))); }

void TGkbdWin::ValEditEnter() {
    ValUD->SetPosition(gkbd::typedValue(ss(ValEdit->text())));
    ValUDClick();
}

// ---------------------------------------------------------------- the keys

void TGkbdWin::showNote(int note) {
    noteText_ = qs(gkbd::noteLabel(note));
    StatusBar->showMessage(noteText_);
}

void TGkbdWin::showOutputState() {
    // A port that was never given or has since been destroyed counts as off line too.
    offLine_->setVisible(!port_ || !port_->outputOpen());
}

void TGkbdWin::KBDimageMouseMove(const QPoint& pos) {
    const int note = gkbd::hitTest(size_, pos.x(), pos.y());
    // Beside the keys nothing changes: a held note sounds on and the status bar keeps the last
    // note's name.
    if (note < 0) return;
    showNote(note);
    // Without a held key this only records the hovered note and returns nothing, so plain hovering
    // causes no repaint. With 60 held, reaching 62 returns the note off for 60 and the note on for
    // 62.
    const gkbd::Messages m = player_.move(note, channel(), velocity());
    if (m.empty()) return;
    send(m);
    KBDimage->update();
}

void TGkbdWin::KBDimageMouseDown(const QPoint& pos) {
    const int note = gkbd::hitTest(size_, pos.x(), pos.y());
    if (note >= 0) showNote(note);
    // A note of -1 may be passed on, since press refuses it and returns no messages.
    const gkbd::Messages m = player_.press(note, channel(), velocity());
    if (m.empty()) return;
    send(m);
    KBDimage->update();
}

void TGkbdWin::KBDimageMouseUp() { ReleaseNote(); }

// Reached from the button's release, hiding, the output's closing and the destructor. These can
// follow one another for the same note; only the first finds it held and sends the note off.
void TGkbdWin::ReleaseNote() {
    const gkbd::Messages m = player_.release();
    if (m.empty()) return;
    send(m);
    KBDimage->update();
}

void TGkbdWin::SmallBtnClick() { resizeKeys(gkbd::smaller(size_)); }
void TGkbdWin::BigBtnClick() { resizeKeys(gkbd::bigger(size_)); }

void TGkbdWin::resizeKeys(const gkbd::KeySize& size) {
    // At a size limit the buttons hand back the size already in use, and the finished picture is
    // kept.
    if (size == size_ && !keys_.isNull()) return;
    size_ = size;
    // A null picture marks the old one as out of date. The drawing waits for paintKeys, so several
    // clicks before the next paint cost one drawing.
    keys_ = QPixmap();
    // The widget is as large as the whole keyboard, so the scroll area can work out its bars from
    // it, and pointer positions on it suit hitTest without adding a scroll offset.
    KBDimage->setFixedSize(gkbd::imageWidth(size_), gkbd::imageHeight(size_));
    KBDimage->update();
}

void TGkbdWin::paintKeys(QPainter& p) {
    const qreal dpr = KBDimage->devicePixelRatioF();
    // The ratio is compared at each paint because the window may have moved to a screen with
    // another one; the old picture would look blurred there.
    if (keys_.isNull() || keys_.devicePixelRatio() != dpr) keys_ = gkbd::keyboardPixmap(size_, dpr);
    p.drawPixmap(0, 0, keys_);
    // Painted on the widget and not into keys_, so the disc disappears with the next repaint after
    // the note ends.
    if (player_.HeldNote >= 0) gkbd::paintHeldMarker(p, size_, player_.HeldNote);
}

// ---------------------------------------------------------------- the window

bool TGkbdWin::event(QEvent* e) {
    // Qt passes a status tip from the control up through its parents until one handles it.
    // Returning true ends that here, so the hint appears in this window's own status bar.
    if (e->type() == QEvent::StatusTip) {
        // The long hint of the control under the pointer; the note again once it is gone.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        StatusBar->showMessage(tip.isEmpty() ? noteText_ : tip);
        return true;
    }
    return QWidget::event(e);
}

void TGkbdWin::hideEvent(QHideEvent* e) {
    // The button's release may not reach a hidden window, and the note would then sound on.
    ReleaseNote(); // closing hides the window too
    QWidget::hideEvent(e);
}

} // namespace klv
