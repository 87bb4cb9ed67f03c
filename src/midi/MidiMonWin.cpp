// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/MidiMonWin.h"

#include "library/AtomicFile.h"
#include "look/FileDialog.h"
#include "look/Prompt.h"
#include "look/UiText.h"
#include "midi/Midi.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace klv {

namespace {

// Shows MIDI traffic as rows in a window, fed by a handler that the window puts on the port
// component while it is visible and not paused. Each message goes into a bounded log first, then
// is turned into text and added as a row, so the log and the list are trimmed and cleared
// together. The label and the saved file are made from the log, not from the rows. The enumerators
// are the column indices, and the last one is their number, so their order must match the header
// labels and the cells of each row.
enum Column { kTime, kDirection, kPort, kWhat, kBytes, kColumns };

} // namespace

TMidiMonWin::TMidiMonWin(TMidi* midi, bool japaneseUI, QWidget* parent)
    : QWidget(parent, Qt::Window), midi_(midi), japanese_(japaneseUI) {
    setObjectName(QStringLiteral("MidiMonWin"));
    setWindowTitle(text("MIDI Monitor", "MIDIモニター"));
    resize(760, 360);

    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setColumnCount(kColumns);
    List->setHeaderLabels({text("Time", "時刻"), text("Dir", "方向"), text("Port", "ポート"),
                           text("Message", "メッセージ"), text("Bytes", "バイト")});
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true); // thousands of rows stay quick
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List->header()->setStretchLastSection(true);
    // Widths are measured from sample texts in the list's own font, so this has to come after
    // setFont.
    const QFontMetrics fm(List->font());
    List->setColumnWidth(kTime, fm.horizontalAdvance(QStringLiteral("00:00:00.000  ")));
    List->setColumnWidth(kDirection, fm.horizontalAdvance(QStringLiteral("OUT  ")));
    List->setColumnWidth(kPort, fm.horizontalAdvance(QStringLiteral("KLV-3500 (built-in)  ")));
    List->setColumnWidth(kWhat, fm.horizontalAdvance(QStringLiteral("Control change 80 = 127, ch 16 (bypass on)  ")));

    PauseBtn = new QPushButton(text("&Pause", "一時停止(&P)"), this);
    PauseBtn->setObjectName(QStringLiteral("PauseBtn"));
    PauseBtn->setCheckable(true);
    ClearBtn = new QPushButton(text("&Clear", "消去(&C)"), this);
    ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    SaveBtn = new QPushButton(text("&Save as Text...", "テキストで保存(&S)..."), this);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PauseBtn);
    buttons->addWidget(ClearBtn);
    buttons->addWidget(SaveBtn);
    buttons->addStretch(1);
    buttons->addWidget(CountLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);

    // Connected to toggled rather than clicked, so that a setChecked from code pauses as well.
    connect(PauseBtn, &QPushButton::toggled, this, &TMidiMonWin::PauseBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TMidiMonWin::ClearBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    // A replaceable function, so that saving can run without the dialog.
    askSavePath = [this](QWidget* parent) {
        return askSaveFileName(parent, windowTitle(), QStringLiteral("midi-monitor.txt"),
                               QStringLiteral("Text file(*.txt);;All files(*.*)"));
    };
    showCount();
}

// The handler holds a bare pointer to this window, so it has to be off the component before the
// window goes.
TMidiMonWin::~TMidiMonWin() { listen(false); }

QString TMidiMonWin::text(const char* en, const char* ja) const { return QString::fromUtf8(japanese_ ? ja : en); }

bool TMidiMonWin::listening() const { return midi_ && midi_->OnTraffic != nullptr; }

// The component has a single handler slot: switching on replaces what is there, switching off
// empties it. Once the component is destroyed the QPointer is null and this does nothing.
void TMidiMonWin::listen(bool on) {
    if (!midi_) return;
    if (on)
        midi_->OnTraffic = [this](bool out, const std::string& port, const std::vector<std::uint8_t>& bytes) {
            record(out, port, bytes);
        };
    else
        midi_->OnTraffic = nullptr;
}

void TMidiMonWin::showEvent(QShowEvent* e) {
    // A window hidden while paused stays paused when it is shown again.
    listen(!PauseBtn->isChecked());
    QWidget::showEvent(e);
}

void TMidiMonWin::hideEvent(QHideEvent* e) {
    listen(false);
    QWidget::hideEvent(e);
}

void TMidiMonWin::PauseBtnClick(bool paused) {
    // setChecked emits toggled, which enters this method again with the states now equal, so it
    // goes no deeper; the second listen call just repeats the first.
    if (PauseBtn->isChecked() != paused) PauseBtn->setChecked(paused); // from a test or the keyboard
    // Releasing Pause in a hidden window must not start the listening; showEvent does that later.
    listen(!paused && isVisible());
}

void TMidiMonWin::ClearBtnClick() {
    log_.clear();
    List->clear();
    showCount();
}

void TMidiMonWin::record(bool out, const std::string& port, const std::vector<std::uint8_t>& bytes) {
    // Read before the add, since a full log has the same size afterwards. With 5000 messages kept,
    // the 5001st drops the oldest entry, and row 0 goes with it to keep both in step.
    const bool full = log_.size() >= log_.capacity();
    log_.add({.msOfDay = QTime::currentTime().msecsSinceStartOfDay(), .out = out, .port = port, .bytes = bytes});
    if (full && List->topLevelItemCount() > 0) delete List->takeTopLevelItem(0);
    const MonitorRow r = monitorRow(log_.entries().back());
    QScrollBar* bar = List->verticalScrollBar();
    // Has to be known before the new row goes in, as that moves the maximum and the bar would no
    // longer seem to be at its end.
    const bool atEnd = bar->value() == bar->maximum();
    auto* item = new QTreeWidgetItem({qs(r.time), qs(r.direction), qs(r.port), qs(r.what), qs(r.bytes)});
    item->setToolTip(kBytes, qs(r.bytes));
    List->addTopLevelItem(item);
    if (atEnd) List->scrollToBottom(); // follows the traffic unless the user scrolled back
    showCount();
}

void TMidiMonWin::showCount() {
    CountLabel->setText(japanese_ ? QStringLiteral("%1 メッセージ").arg(log_.size())
                                  : QStringLiteral("%1 messages").arg(log_.size()));
}

bool TMidiMonWin::SaveBtnClick() {
    // An empty path, from a cancelled dialog or an unset function, ends the save with no message.
    const QString path = askSavePath ? askSavePath(this) : QString();
    if (path.isEmpty()) return false;
    // Made after the path is chosen, so the file has whatever was recorded up to that moment.
    const std::string t = log_.text();
    if (writeFileAtomically(ss(path), std::vector<std::uint8_t>(t.begin(), t.end()))) return true;
    ask(this, PromptIcon::Warning, windowTitle(),
        japanese_ ? QStringLiteral("%1 に書き込めませんでした。").arg(path) : QStringLiteral("Couldn't write %1.").arg(path),
        PromptButtons::Ok);
    return false;
}

} // namespace klv
