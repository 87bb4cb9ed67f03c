// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/RtMidiDriver.h"

#include "midi/PortNames.h"
#include "midi/PortWatch.h"

#include <RtMidi.h>

#include <sys/prctl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace klv {

namespace {

using Clock = std::chrono::steady_clock;

// The names of the program's own ports, as the systems show them.
constexpr const char* kOutPort = "KLV-3500ED out";
constexpr const char* kInPort = "KLV-3500ED in";

// RtMidi reports warnings (a missing JACK server, say) through this; a port
// that cannot be opened is reported by its result code instead.
void quiet(RtMidiError::Type, const std::string&, void*) {}

std::string label(int api, const std::string& port) {
    return RtMidi::getApiDisplayName(static_cast<RtMidi::Api>(api)) + ": " + port;
}

int resultOf(const RtMidiError& e) {
    switch (e.getType()) {
    case RtMidiError::INVALID_PARAMETER:
    case RtMidiError::INVALID_DEVICE:
    case RtMidiError::NO_DEVICES_FOUND: return kMidiBadDeviceId;
    case RtMidiError::MEMORY_ERROR: return kMidiNoMemory;
    case RtMidiError::DRIVER_ERROR:
    case RtMidiError::SYSTEM_ERROR: return kMidiAllocated;
    default: return kMidiError;
    }
}

// Ports come and go between listing and opening: ours is found again by its
// name (which on ALSA holds its address too); `count` when it is gone.
unsigned indexOf(RtMidi& port, const std::string& name) {
    const unsigned n = port.getPortCount();
    for (unsigned i = 0; i < n; ++i)
        if (port.getPortName(i) == name) return i;
    return n;
}

// The ports of an API that has no watch, listed through a probe of RtMidi's.
template <typename Port> std::vector<std::string> probedNames(int api, const std::string& client) {
    std::vector<std::string> names;
    try {
        Port probe(static_cast<RtMidi::Api>(api), client);
        probe.setErrorCallback(&quiet, nullptr);
        const unsigned n = probe.getPortCount();
        for (unsigned i = 0; i < n; ++i)
            names.push_back(probe.getPortName(i));
    } catch (const RtMidiError&) {
        // This API cannot work here: it offers no ports.
    }
    return names;
}

// Closes RtMidi's objects on a thread of its own, in turn: a JACK client can
// take seconds to close on a busy server, and neither going off line nor
// leaving the program waits for that. What is still queued when the program
// ends goes with it; the system lets go of a client whose program has ended.
// An object whose JACK server has ended since it was made is never closed:
// libjack tidies such clients away as the next one opens, and closing one
// after that crashes. It stays, unused, until the program ends.
class Closer {
public:
    // `object` was made when `watch`'s server had ended `ends` times.
    static void close(std::shared_ptr<void> object, const PortWatch* watch, int ends) {
        static Closer* closer = new Closer; // never destroyed: its thread may still be closing at the end
        if (watch && watch->serverEnds() != ends) {
            std::lock_guard lock(closer->mutex_);
            closer->kept_.push_back(std::move(object));
        } else {
            closer->queue(std::move(object));
        }
    }

private:
    Closer() {
        std::thread([this] { run(); }).detach();
    }
    void queue(std::shared_ptr<void> object) {
        if (!object) return;
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(object));
        }
        wake_.notify_one();
    }
    void run() {
        prctl(PR_SET_NAME, "klv-midi-close", 0UL, 0UL, 0UL);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            std::shared_ptr<void> object = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            object.reset();
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<void>> queue_;
    std::vector<std::shared_ptr<void>> kept_;
};

class RtOutput final : public MidiOutput {
public:
    RtOutput(int api, std::string client, std::string name, PortWatch* watch)
        : api_(api), client_(std::move(client)), name_(std::move(name)), watch_(watch) {}
    ~RtOutput() override { close(); }
    std::string name() const override { return label(api_, name_); }
    int open() override {
        try {
            ends_ = watch_ ? watch_->serverEnds() : 0;
            port_ = std::make_unique<RtMidiOut>(static_cast<RtMidi::Api>(api_), client_);
            port_->setErrorCallback(&quiet, nullptr);
            const unsigned index = indexOf(*port_, name_);
            if (index >= port_->getPortCount()) {
                Closer::close(std::move(port_), watch_, ends_);
                return kMidiBadDeviceId;
            }
            port_->openPort(index, kOutPort);
            since_.reset();
            return port_->isPortOpen() ? kMidiOk : kMidiAllocated;
        } catch (const RtMidiError& e) {
            Closer::close(std::move(port_), watch_, ends_);
            return resultOf(e);
        }
    }
    void close() override {
        if (!port_) return;
        // Over JACK a message waits for the server's next cycle: what went out
        // just now (a TransferEnd as a run is stopped, say) is given the time
        // to leave, even when the program ends next. Only the client's close
        // is left behind.
        if (api_ == RtMidi::UNIX_JACK) std::this_thread::sleep_until(lastSend_ + kJackFlush);
        Closer::close(std::move(port_), watch_, ends_);
    }
    int send(std::vector<std::uint8_t> bytes) override {
        if (!port_) return kMidiOk;
        try {
            // RtMidi has put the bytes on their way when this returns.
            port_->sendMessage(bytes.data(), bytes.size());
            lastSend_ = Clock::now();
            return kMidiOk;
        } catch (const RtMidiError& e) {
            return resultOf(e);
        }
    }
    bool live() override { return port_ && (!watch_ || watch_->carries(name_, client_, kOutPort, since_)); }

private:
    int api_;
    std::string client_;
    std::string name_;
    PortWatch* watch_;
    std::unique_ptr<RtMidiOut> port_;
    int ends_ = 0; // the server's ends when the port was made
    PortWatch::Since since_;
    static constexpr std::chrono::milliseconds kJackFlush{100}; // several JACK periods, even on a busy machine
    Clock::time_point lastSend_{};
};

// What RtMidi's input thread hands its messages to. It outlives the RtMidi
// object, which is closed later on: once the port is closed nothing is handed on.
struct Delivery {
    std::mutex mutex;
    MidiInputCallback onMessage;
};

struct OpenInput {
    std::shared_ptr<Delivery> delivery; // declared first: it goes after the port
    std::unique_ptr<RtMidiIn> port;
};

class RtInput final : public MidiInput {
public:
    RtInput(int api, std::string client, std::string name, PortWatch* watch)
        : api_(api), client_(std::move(client)), name_(std::move(name)), watch_(watch) {}
    ~RtInput() override { close(); }
    std::string name() const override { return label(api_, name_); }
    int open(MidiInputCallback onMessage) override {
        open_ = std::make_shared<OpenInput>();
        open_->delivery = std::make_shared<Delivery>();
        open_->delivery->onMessage = std::move(onMessage);
        try {
            ends_ = watch_ ? watch_->serverEnds() : 0;
            open_->port = std::make_unique<RtMidiIn>(static_cast<RtMidi::Api>(api_), client_, 1024);
            RtMidiIn& port = *open_->port;
            port.setErrorCallback(&quiet, nullptr);
            const unsigned index = indexOf(port, name_);
            if (index >= port.getPortCount()) {
                close();
                return kMidiBadDeviceId;
            }
            port.ignoreTypes(false, true, true); // SysEx in; timing and active sensing out
            port.setCallback(&RtInput::arrived, open_->delivery.get());
            port.openPort(index, kInPort);
            since_.reset();
            if (port.isPortOpen()) return kMidiOk;
            close();
            return kMidiAllocated;
        } catch (const RtMidiError& e) {
            close();
            return resultOf(e);
        }
    }
    void close() override {
        if (!open_) return;
        {
            std::lock_guard lock(open_->delivery->mutex);
            open_->delivery->onMessage = nullptr;
        }
        Closer::close(std::move(open_), watch_, ends_);
    }
    bool live() override { return open_ && (!watch_ || watch_->carries(name_, client_, kInPort, since_)); }

private:
    static void arrived(double, std::vector<unsigned char>* message, void* delivery) {
        auto* d = static_cast<Delivery*>(delivery);
        std::lock_guard lock(d->mutex);
        if (d->onMessage && message && !message->empty()) d->onMessage(*message);
    }

    int api_;
    std::string client_;
    std::string name_;
    PortWatch* watch_;
    std::shared_ptr<OpenInput> open_;
    int ends_ = 0;
    PortWatch::Since since_;
};

} // namespace

RtMidiDriver::RtMidiDriver(int api, std::string clientName)
    : api_(api), client_(std::move(clientName)), watch_(PortWatch::of(api, client_)) {}

RtMidiDriver::~RtMidiDriver() {
    watch({});
}

std::vector<std::string> RtMidiDriver::names(bool outputs) const {
    std::vector<std::string> all;
    if (watch_) {
        PortList list = watch_->ports();
        all = std::move(outputs ? list.outputs : list.inputs);
    } else {
        all = outputs ? probedNames<RtMidiOut>(api_, client_) : probedNames<RtMidiIn>(api_, client_);
    }
    std::vector<std::string> v;
    for (std::string& n : all)
        if (!isOwnPort(n, client_)) v.push_back(std::move(n));
    return v;
}

std::vector<std::unique_ptr<MidiOutput>> RtMidiDriver::outputs() {
    std::vector<std::unique_ptr<MidiOutput>> v;
    for (std::string& name : names(true))
        v.push_back(std::make_unique<RtOutput>(api_, client_, std::move(name), watch_));
    return v;
}

std::vector<std::unique_ptr<MidiInput>> RtMidiDriver::inputs() {
    std::vector<std::unique_ptr<MidiInput>> v;
    for (std::string& name : names(false))
        v.push_back(std::make_unique<RtInput>(api_, client_, std::move(name), watch_));
    return v;
}

std::vector<std::string> RtMidiDriver::outputNames() {
    std::vector<std::string> v;
    for (const std::string& n : names(true))
        v.push_back(label(api_, n));
    return v;
}

std::vector<std::string> RtMidiDriver::inputNames() {
    std::vector<std::string> v;
    for (const std::string& n : names(false))
        v.push_back(label(api_, n));
    return v;
}

void RtMidiDriver::watch(std::function<void()> changed) {
    if (!watch_) return;
    if (subscription_ >= 0) watch_->watchers.remove(std::exchange(subscription_, -1));
    if (changed) subscription_ = watch_->watchers.add(std::move(changed));
}

std::vector<std::unique_ptr<MidiDriver>> RtMidiDriver::all(const std::string& clientName) {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    std::vector<std::unique_ptr<MidiDriver>> drivers;
    for (RtMidi::Api api : apis)
        if (api != RtMidi::RTMIDI_DUMMY) drivers.push_back(std::make_unique<RtMidiDriver>(api, clientName));
    return drivers;
}

int RtMidiDriver::apiByName(const std::string& name) {
    const RtMidi::Api api = RtMidi::getCompiledApiByName(name);
    return api == RtMidi::UNSPECIFIED ? -1 : static_cast<int>(api);
}

} // namespace klv
