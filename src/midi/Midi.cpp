// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/Midi.h"

#include "look/WindowFront.h"
#include "midi/DeviceMessages.h"
#include "midi/GkbdWin.h"
#include "midi/PortChoice.h"
#include "midi/ShortMessage.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>

#include <algorithm>
#include <thread>
#include <utility>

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

// The one graphic keyboard window of the program.
QPointer<TGkbdWin> g_keyboard;

// Every port of `drivers`, in their order, after what `outs` and `ins` hold.
void listPorts(const TMidi::DriverList& drivers, std::vector<std::unique_ptr<MidiOutput>>& outs,
               std::vector<std::unique_ptr<MidiInput>>& ins) {
    for (const auto& d : drivers) {
        for (auto& p : d->outputs()) outs.push_back(std::move(p));
        for (auto& p : d->inputs()) ins.push_back(std::move(p));
    }
}

} // namespace

TMidi::TMidi(DriverList drivers, QObject* parent)
    : QObject(parent), drivers_(std::move(drivers)) {
    link_->midi = this;
    // The ports are counted once and then followed; the built-in device is the last driver.
    for (auto& d : drivers_)
        watchPorts(*d);
    listPorts(drivers_, outputs_, inputs_);
    chooseFirstPorts();
}

void TMidi::Link::portsChanged() {
    std::lock_guard lock(mutex);
    if (!midi || refreshQueued.exchange(true)) return;
    // Posted while the component is there; should it go first, the call goes with it.
    QMetaObject::invokeMethod(
        midi,
        [m = midi] {
            m->link_->refreshQueued = false;
            m->refreshPorts();
        },
        Qt::QueuedConnection);
}

void TMidi::watchPorts(MidiDriver& driver) {
    driver.watch([link = link_] { link->portsChanged(); });
}

void TMidi::addDriversLater(std::function<DriverList()> make) { make_ = std::move(make); }

bool TMidi::portsPending() const {
    if (make_) return true;
    std::lock_guard lock(link_->mutex);
    return link_->listing || link_->done;
}

void TMidi::listPortsInBackground() {
    if (!make_) return;
    {
        std::lock_guard lock(link_->mutex);
        link_->listing = true;
    }
    // Not waited for by anyone but what needs the ports: leaving, the program
    // leaves this thread behind, and what it made goes with it.
    std::thread([link = link_, make = std::move(make_)] {
        Listed l;
        l.drivers = make();
        for (auto& d : l.drivers)
            d->watch([link] { link->portsChanged(); }); // nothing that comes meanwhile is missed
        listPorts(l.drivers, l.outputs, l.inputs);
        std::lock_guard lock(link->mutex);
        link->listing = false;
        link->listed.notify_all();
        if (!link->midi) return; // the component is gone: what was made goes here
        link->done = std::move(l);
        QMetaObject::invokeMethod(
            link->midi, [m = link->midi] { m->ensurePorts(); }, Qt::QueuedConnection);
    }).detach();
    make_ = nullptr;
}

void TMidi::ensurePorts() {
    listPortsInBackground(); // when not asked yet
    std::optional<Listed> taken;
    {
        std::unique_lock lock(link_->mutex);
        link_->listed.wait(lock, [this] { return !link_->listing; });
        taken.swap(link_->done);
    }
    if (!taken) return;
    Listed l = std::move(*taken);
    listPorts(drivers_, l.outputs, l.inputs);
    for (auto& d : drivers_) l.drivers.push_back(std::move(d));
    drivers_ = std::move(l.drivers);
    outputs_ = std::move(l.outputs);
    inputs_ = std::move(l.inputs);
    // Nothing could be opened or picked before the ports were known: the
    // choice is made now, as construction makes it.
    chooseFirstPorts();
    choosePorts(std::exchange(wantedIn_, {}), std::exchange(wantedOut_, {}));
}

void TMidi::chooseFirstPorts() {
    // With nothing chosen, the first port is (the default of every start).
    MidiOutID = MidiInID = 0;
    outName_ = outputs_.empty() ? std::string() : outputs_.front()->name();
    inName_ = inputs_.empty() ? std::string() : inputs_.front()->name();
}

TMidi::~TMidi() {
    // The drivers' threads reach nothing from now on, and none is waited for.
    std::optional<Listed> untaken;
    {
        std::lock_guard lock(link_->mutex);
        link_->midi = nullptr;
        untaken.swap(link_->done);
    }
    untaken.reset(); // its drivers let go of the link, outside it
    if (g_keyboard) CloseKBD();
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
    if (!menu || portsPending()) return; // filled once the ports are known
    fillMenu(menu, outputNames(), MidiOutID, true);
    enableMenu(menu, !out_);
}

void TMidi::SetMIDIINMenu(QMenu* menu) {
    inMenu_ = menu;
    if (!menu || portsPending()) return; // filled once the ports are known
    fillMenu(menu, inputNames(), MidiInID, false);
    enableMenu(menu, !in_);
}

void TMidi::MidiOutMenuClick(int index) {
    ensurePorts();
    MidiOutID = index;
    if (index >= 0 && index < static_cast<int>(outputs_.size())) {
        outName_ = outputs_[static_cast<std::size_t>(index)]->name();
        outMissing_ = false;
    }
    if (outMenu_ && index >= 0 && index < outMenu_->actions().size()) outMenu_->actions()[index]->setChecked(true);
    Q_EMIT portChosen();
}

void TMidi::MidiInMenuClick(int index) {
    ensurePorts();
    MidiInID = index;
    if (index >= 0 && index < static_cast<int>(inputs_.size())) {
        inName_ = inputs_[static_cast<std::size_t>(index)]->name();
        inMissing_ = false;
    }
    if (inMenu_ && index >= 0 && index < inMenu_->actions().size()) inMenu_->actions()[index]->setChecked(true);
    Q_EMIT portChosen();
}

// ---------------------------------------------------------------- ports that come and go

void TMidi::choosePorts(const std::string& in, const std::string& out) {
    if (portsPending()) {
        wantedIn_ = in;
        wantedOut_ = out;
        return;
    }
    auto choose = [this](const std::string& wanted, const std::vector<std::string>& names, std::string& name, int& id,
                         bool& missing, bool isOpen, bool isOut) {
        if (wanted.empty() || isOpen) return;
        id = portIndexByName(names, wanted);
        name = id >= 0 ? names[static_cast<std::size_t>(id)] : wanted;
        missing = id < 0;
        if (missing) Q_EMIT portPresence(isOut, QString::fromStdString(name), false);
    };
    choose(out, outputNames(), outName_, MidiOutID, outMissing_, out_ != nullptr, true);
    choose(in, inputNames(), inName_, MidiInID, inMissing_, in_ != nullptr, false);
    if (outMenu_) SetMIDIOUTMenu(outMenu_);
    if (inMenu_) SetMIDIINMenu(inMenu_);
}

void TMidi::refreshPorts() {
    if (make_) {
        listPortsInBackground();
        return;
    }
    if (portsPending()) {
        // Being listed: taken in as soon as that is done, never waited for here.
        bool ready = false;
        {
            std::lock_guard lock(link_->mutex);
            ready = !link_->listing;
        }
        if (ready) ensurePorts();
        return;
    }
    std::vector<std::unique_ptr<MidiOutput>> outs;
    std::vector<std::unique_ptr<MidiInput>> ins;
    listPorts(drivers_, outs, ins);
    takePorts(std::move(outs), std::move(ins));
}

void TMidi::takePorts(std::vector<std::unique_ptr<MidiOutput>> outs, std::vector<std::unique_ptr<MidiInput>> ins) {
    const bool outChanged = follow(outputs_, std::move(outs), out_, goneOut_, outName_, MidiOutID, outMissing_, true);
    const bool inChanged = follow(inputs_, std::move(ins), in_, goneIn_, inName_, MidiInID, inMissing_, false);
    if (outMenu_ && outChanged) SetMIDIOUTMenu(outMenu_);
    else if (outMenu_ && MidiOutID >= 0 && MidiOutID < outMenu_->actions().size())
        outMenu_->actions()[MidiOutID]->setChecked(true);
    if (inMenu_ && inChanged) SetMIDIINMenu(inMenu_);
    else if (inMenu_ && MidiInID >= 0 && MidiInID < inMenu_->actions().size())
        inMenu_->actions()[MidiInID]->setChecked(true);
}

// One direction: `fresh` replaces `ports`, the open port keeps its object
// (or is opened again by name when it came back), and the chosen port's
// index follows its name. True when the names changed.
template <typename Port>
bool TMidi::follow(std::vector<std::unique_ptr<Port>>& ports, std::vector<std::unique_ptr<Port>> fresh, Port*& open,
                   std::unique_ptr<Port>& gone, std::string& name, int& id, bool& missing, bool out) {
    std::vector<std::string> before, names;
    for (const auto& p : ports)
        if (p) before.push_back(p->name());
    for (const auto& p : fresh) names.push_back(p->name());
    std::unique_ptr<Port> openPort;
    if (open && gone.get() == open) openPort = std::move(gone);
    for (auto& p : ports)
        if (open && p.get() == open) openPort = std::move(p);
    ports = std::move(fresh);
    const bool wasMissing = missing;
    if (openPort) {
        // The open port is followed by its exact name: a port that came back
        // under another address is another connection, to be opened afresh.
        int at = -1;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == openPort->name()) at = static_cast<int>(i);
        Port* back = at >= 0 ? ports[static_cast<std::size_t>(at)].get() : nullptr;
        if (back && !wasMissing) {
            ports[static_cast<std::size_t>(at)] = std::move(openPort); // still there, still open
            missing = false;
        } else if (back) {
            openPort->close(); // the old connection leads nowhere
            if (reopen(back)) {
                missing = false;
            } else {
                gone = std::move(openPort); // tried again at the next look
                open = gone.get();
            }
        } else {
            gone = std::move(openPort);
            missing = true;
        }
        id = missing ? -1 : at;
    } else if (!name.empty()) {
        const int at = portIndexByName(names, name);
        missing = at < 0;
        id = at;
        if (at >= 0) name = names[static_cast<std::size_t>(at)];
    }
    if (missing != wasMissing) Q_EMIT portPresence(out, QString::fromStdString(name), !missing);
    return names != before;
}

bool TMidi::reopen(MidiOutput* port) {
    if (port->open() != kMidiOk) return false;
    out_ = port;
    return true;
}

bool TMidi::reopen(MidiInput* port) {
    // The queued buffers and the started state stay: a transfer under way goes on.
    return openInput(port) == kMidiOk;
}

// ---------------------------------------------------------------- output

int TMidi::OpenMidiOut() {
    ensurePorts();
    if (out_) return kMidiAllocated;
    if (MidiOutID < 0 || MidiOutID >= static_cast<int>(outputs_.size())) return kMidiBadDeviceId;
    MidiOutput* port = outputs_[static_cast<std::size_t>(MidiOutID)].get();
    const int r = port->open();
    if (r != kMidiOk) return r;
    out_ = port;
    outName_ = port->name();
    outMissing_ = false;
    enableMenu(outMenu_, false); // the device cannot change while it is open
    Q_EMIT outputOpened();
    return kMidiOk;
}

bool TMidi::portsLive() {
    return (!out_ || out_->live()) && (!in_ || in_->live());
}

void TMidi::CloseMidiOut() {
    if (!out_) return;
    // Held notes stop while the port still takes their note off; the port can
    // change only after this, as its menu is locked while it is open.
    Q_EMIT outputClosing();
    out_->close(); // messages already handed over still reach the device
    out_ = nullptr;
    goneOut_.reset();
    enableMenu(outMenu_, true);
}

int TMidi::Send(const std::uint8_t* bytes, int length) {
    if (!out_ || !bytes || length <= 0) return kMidiOk;
    // The port gets its own copy, alive until the bytes are on the wire.
    std::vector<std::uint8_t> message(bytes, bytes + length);
    if (OnTraffic) OnTraffic(true, out_->name(), message);
    return out_->send(std::move(message));
}

int TMidi::OutMess(int status, int data1, int data2) {
    if (!out_) return kMidiOk;
    std::vector<std::uint8_t> bytes = shortMessageBytes(status, data1, data2);
    if (bytes.empty()) return kMidiOk; // no status byte: nothing a receiver could read
    if (OnTraffic) OnTraffic(true, out_->name(), bytes);
    return out_->send(std::move(bytes));
}

// ---------------------------------------------------------------- the keyboard

void TMidi::OpenKBD() {
    if (!g_keyboard) g_keyboard = new TGkbdWin(this);
    bringToFront(g_keyboard);
}

void TMidi::CloseKBD() {
    delete g_keyboard.data();
    g_keyboard = nullptr;
}

TGkbdWin* TMidi::KeyboardWindow() { return g_keyboard.data(); }

// ---------------------------------------------------------------- input

int TMidi::OpenMidiIn() {
    ensurePorts();
    if (in_) return kMidiAllocated;
    if (MidiInID < 0 || MidiInID >= static_cast<int>(inputs_.size())) return kMidiBadDeviceId;
    MidiInput* port = inputs_[static_cast<std::size_t>(MidiInID)].get();
    lastInputTime_ = 0;
    const int r = openInput(port);
    if (r != kMidiOk) return r;
    inName_ = port->name();
    inMissing_ = false;
    enableMenu(inMenu_, false);
    QMetaObject::invokeMethod(this, [this, session = session_] { MmOpen(session); }, Qt::QueuedConnection);
    return kMidiOk;
}

int TMidi::openInput(MidiInput* port) {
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
    return kMidiOk;
}

void TMidi::CloseMidiIn() {
    if (!in_) return;
    Reset();
    in_->close();
    in_ = nullptr;
    goneIn_.reset();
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
    if (!in_ || session != session_) return; // input closed meanwhile
    if (OnTraffic)
        for (const std::vector<std::uint8_t>& message : msg::splitMessages(piece)) OnTraffic(false, in_->name(), message);
    if (!started_) return; // input stopped: nobody listens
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
