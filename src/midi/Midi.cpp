#include "midi/Midi.h"

#include "midi/DeviceMessages.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>

#include <algorithm>

namespace klv {

namespace {

qint64 nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

TMidi::TMidi(std::vector<std::unique_ptr<MidiDriver>> drivers, QObject* parent)
    : QObject(parent), drivers_(std::move(drivers)) {
    // The ports are counted once; the built-in device is the last driver.
    for (auto& d : drivers_) {
        for (auto& p : d->outputs()) outputs_.push_back(std::move(p));
        for (auto& p : d->inputs()) inputs_.push_back(std::move(p));
    }
}

TMidi::~TMidi() {
    if (out_) CloseMidiOut();
    if (in_) {
        in_->close(); // no more callbacks after this
        in_ = nullptr;
    }
}

std::vector<std::string> TMidi::outputNames() const {
    std::vector<std::string> v;
    for (const auto& p : outputs_) v.push_back(p->name());
    return v;
}

std::vector<std::string> TMidi::inputNames() const {
    std::vector<std::string> v;
    for (const auto& p : inputs_) v.push_back(p->name());
    return v;
}

// ---------------------------------------------------------------- menus

void TMidi::fillMenu(QMenu* menu, const std::vector<std::string>& names, int checked, bool out) {
    menu->clear();
    if (names.empty()) {
        QAction* none = menu->addAction(QStringLiteral("no devices"));
        none->setEnabled(false);
        return;
    }
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        QAction* a = menu->addAction(QString::fromStdString(names[static_cast<std::size_t>(i)]));
        a->setCheckable(true);
        a->setChecked(i == checked);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i, out] { out ? MidiOutMenuClick(i) : MidiInMenuClick(i); });
    }
}

void TMidi::enableMenu(QMenu* menu, bool on) {
    if (!menu) return;
    for (QAction* a : menu->actions())
        if (a->text() != QStringLiteral("no devices")) a->setEnabled(on);
}

void TMidi::SetMIDIOUTMenu(QMenu* menu) {
    outMenu_ = menu;
    if (menu) fillMenu(menu, outputNames(), MidiOutID, true);
}

void TMidi::SetMIDIINMenu(QMenu* menu) {
    inMenu_ = menu;
    if (menu) fillMenu(menu, inputNames(), MidiInID, false);
}

void TMidi::MidiOutMenuClick(int index) {
    MidiOutID = index;
    if (outMenu_ && index < outMenu_->actions().size()) outMenu_->actions()[index]->setChecked(true);
}

void TMidi::MidiInMenuClick(int index) {
    MidiInID = index;
    if (inMenu_ && index < inMenu_->actions().size()) inMenu_->actions()[index]->setChecked(true);
}

// ---------------------------------------------------------------- output

int TMidi::OpenMidiOut() {
    if (out_) return kMidiAllocated;
    if (MidiOutID < 0 || MidiOutID >= static_cast<int>(outputs_.size())) return kMidiBadDeviceId;
    MidiOutput* port = outputs_[static_cast<std::size_t>(MidiOutID)].get();
    const int r = port->open();
    if (r != kMidiOk) return r;
    out_ = port;
    enableMenu(outMenu_, false); // the device cannot change while it is open
    return kMidiOk;
}

void TMidi::CloseMidiOut() {
    if (!out_) return;
    out_->close(); // messages already handed over still reach the device
    out_ = nullptr;
    enableMenu(outMenu_, true);
}

int TMidi::Send(const std::uint8_t* bytes, int length) {
    if (!out_ || !bytes || length <= 0) return kMidiOk;
    // The port gets its own copy, alive until the bytes are on the wire.
    return out_->send(std::vector<std::uint8_t>(bytes, bytes + length));
}

int TMidi::OutMess(int status, int data1, int data2) {
    if (!out_) return kMidiOk;
    return out_->send({static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
                       static_cast<std::uint8_t>(data2)});
}

// ---------------------------------------------------------------- input

int TMidi::OpenMidiIn() {
    if (in_) return kMidiAllocated;
    if (MidiInID < 0 || MidiInID >= static_cast<int>(inputs_.size())) return kMidiBadDeviceId;
    MidiInput* port = inputs_[static_cast<std::size_t>(MidiInID)].get();
    lastInputTime_ = 0;
    const unsigned session = ++session_;
    QPointer<TMidi> self(this);
    // The driver calls this on its own thread: it only queues the bytes for the GUI thread.
    const int r = port->open([self, session](std::vector<std::uint8_t> message) {
        const qint64 at = nowMs();
        if (self)
            QMetaObject::invokeMethod(
                self, [self, session, m = std::move(message), at]() mutable {
                    if (self) self->arrived(session, std::move(m), at);
                },
                Qt::QueuedConnection);
    });
    if (r != kMidiOk) return r;
    in_ = port;
    enableMenu(inMenu_, false);
    QMetaObject::invokeMethod(this, [this, session] { MmOpen(session); }, Qt::QueuedConnection);
    return kMidiOk;
}

void TMidi::CloseMidiIn() {
    if (!in_) return;
    Reset();
    in_->close();
    in_ = nullptr;
    started_ = false;
    enableMenu(inMenu_, true);
}

void TMidi::MmOpen(unsigned session) {
    if (!in_ || session != session_) return;
    bool autoStart = true;
    if (OnOpen) OnOpen(autoStart);
    if (autoStart) Start();
}

int TMidi::Start() {
    if (!in_) return kMidiOk;
    lastInputTime_ = 0;
    started_ = true;
    return kMidiOk;
}

int TMidi::Stop() {
    if (!in_) return kMidiOk;
    started_ = false;
    return kMidiOk;
}

int TMidi::Reset() {
    if (!in_) return kMidiOk;
    started_ = false;
    // Every queued buffer comes back, with no bytes recorded, as the driver would.
    while (!queued_.empty()) {
        std::shared_ptr<MidiHeader> h(queued_.front().release());
        queued_.pop_front();
        QMetaObject::invokeMethod(this, [this, h] { MmLong(std::make_unique<MidiHeader>(std::move(*h)), 0); },
                                  Qt::QueuedConnection);
    }
    return kMidiOk;
}

int TMidi::AddBuf(int size) {
    if (!in_) return kMidiOk;
    if (size <= 0) return kMidiError;
    auto h = std::make_unique<MidiHeader>();
    h->data.assign(static_cast<std::size_t>(size), 0);
    queued_.push_back(std::move(h));
    return kMidiOk;
}

void TMidi::DeleteBuf(MidiHeader* header) {
    auto it = std::find_if(held_.begin(), held_.end(), [header](const auto& h) { return h.get() == header; });
    if (it != held_.end()) held_.erase(it);
}

void TMidi::arrived(unsigned session, std::vector<std::uint8_t> piece, qint64 atMs) {
    if (!in_ || session != session_ || !started_) return; // input stopped or closed meanwhile
    const auto time = static_cast<std::uint32_t>(lastInputTime_ ? atMs - lastInputTime_ : 0);
    lastInputTime_ = atMs;
    // A driver may hand over several messages in one piece: each is taken as if it came alone.
    bool first = true;
    for (std::vector<std::uint8_t>& message : msg::splitMessages(piece)) {
        take(std::move(message), first ? time : 0);
        first = false;
        if (!in_ || !started_) return; // a handler stopped the input
    }
}

void TMidi::take(std::vector<std::uint8_t> message, std::uint32_t time) {
    if (message[0] != 0xF0) {
        // A short message.
        std::uint32_t packed = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, message.size()); ++i)
            packed |= static_cast<std::uint32_t>(message[i]) << (8 * i);
        bool canThru = true;
        if (OnData) OnData(packed, canThru);
        if (out_ && Thru && canThru) OutMess(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
        return;
    }
    // One SysEx fills one queued buffer, cut to its size; with none queued it is lost.
    if (queued_.empty()) return;
    std::unique_ptr<MidiHeader> h = std::move(queued_.front());
    queued_.pop_front();
    const std::size_t n = std::min(message.size(), h->data.size());
    std::copy_n(message.begin(), n, h->data.begin());
    h->bytesRecorded = static_cast<int>(n);
    MmLong(std::move(h), time);
}

void TMidi::MmLong(std::unique_ptr<MidiHeader> header, std::uint32_t time) {
    if (!OnLong) return; // nobody takes it: it is released here
    MidiHeader* raw = header.get();
    held_.push_back(std::move(header));
    OnLong(LongMess{time, raw});
}

} // namespace klv
