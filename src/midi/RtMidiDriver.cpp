#include "midi/RtMidiDriver.h"

#include "midi/PortNames.h"

#include <RtMidi.h>

#include <chrono>
#include <thread>
#include <utility>

namespace klv {

namespace {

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

// Ports can come and go between listing and opening: find ours again by its
// name, else keep its old index. `count` when it is gone.
unsigned findPort(RtMidi& port, const std::string& name, unsigned index) {
    const unsigned n = port.getPortCount();
    for (unsigned i = 0; i < n; ++i)
        if (port.getPortName(i) == name) return i;
    return index < n ? index : n;
}

// The ports of an API with their indexes, without the program's own.
template <typename Port>
std::vector<std::pair<unsigned, std::string>> portNames(int api, const std::string& client) {
    std::vector<std::pair<unsigned, std::string>> names;
    try {
        Port probe(static_cast<RtMidi::Api>(api), client);
        probe.setErrorCallback(&quiet, nullptr);
        const unsigned n = probe.getPortCount();
        for (unsigned i = 0; i < n; ++i) {
            std::string name = probe.getPortName(i);
            if (!isOwnPort(name, client)) names.emplace_back(i, std::move(name));
        }
    } catch (const RtMidiError&) {
        // This API cannot work here (no ALSA sequencer, say): it offers no ports.
    }
    return names;
}

class RtOutput final : public MidiOutput {
public:
    RtOutput(int api, std::string client, unsigned index, std::string name)
        : api_(api), client_(std::move(client)), index_(index), name_(std::move(name)) {}
    std::string name() const override { return label(api_, name_); }
    int open() override {
        try {
            port_ = std::make_unique<RtMidiOut>(static_cast<RtMidi::Api>(api_), client_);
            port_->setErrorCallback(&quiet, nullptr);
            const unsigned index = findPort(*port_, name_, index_);
            if (index >= port_->getPortCount()) {
                port_.reset();
                return kMidiBadDeviceId;
            }
            port_->openPort(index, "KLV-3500ED out");
            return port_->isPortOpen() ? kMidiOk : kMidiAllocated;
        } catch (const RtMidiError& e) {
            port_.reset();
            return resultOf(e);
        }
    }
    void close() override {
        // Over JACK a message waits for the server's next cycle: what went out
        // just now (a TransferEnd as a run is stopped, say) is given the time
        // to leave before the port and its client are gone.
        if (port_ && api_ == RtMidi::UNIX_JACK) std::this_thread::sleep_until(lastSend_ + kJackFlush);
        port_.reset();
    }
    int send(std::vector<std::uint8_t> bytes) override {
        if (!port_) return kMidiOk;
        try {
            // RtMidi has put the bytes on their way when this returns.
            port_->sendMessage(bytes.data(), bytes.size());
            lastSend_ = std::chrono::steady_clock::now();
            return kMidiOk;
        } catch (const RtMidiError& e) {
            return resultOf(e);
        }
    }

private:
    int api_;
    std::string client_;
    unsigned index_;
    std::string name_;
    std::unique_ptr<RtMidiOut> port_;
    static constexpr std::chrono::milliseconds kJackFlush{100}; // several JACK periods, even on a busy machine
    std::chrono::steady_clock::time_point lastSend_{};
};

class RtInput final : public MidiInput {
public:
    RtInput(int api, std::string client, unsigned index, std::string name)
        : api_(api), client_(std::move(client)), index_(index), name_(std::move(name)) {}
    ~RtInput() override { close(); }
    std::string name() const override { return label(api_, name_); }
    int open(MidiInputCallback onMessage) override {
        try {
            callback_ = std::move(onMessage);
            port_ = std::make_unique<RtMidiIn>(static_cast<RtMidi::Api>(api_), client_, 1024);
            port_->setErrorCallback(&quiet, nullptr);
            const unsigned index = findPort(*port_, name_, index_);
            if (index >= port_->getPortCount()) {
                port_.reset();
                return kMidiBadDeviceId;
            }
            port_->ignoreTypes(false, true, true); // SysEx in; timing and active sensing out
            port_->setCallback(&RtInput::arrived, this);
            port_->openPort(index, "KLV-3500ED in");
            return port_->isPortOpen() ? kMidiOk : kMidiAllocated;
        } catch (const RtMidiError& e) {
            port_.reset();
            return resultOf(e);
        }
    }
    void close() override {
        if (!port_) return;
        port_->cancelCallback();
        port_->closePort();
        port_.reset();
    }

private:
    static void arrived(double, std::vector<unsigned char>* message, void* self) {
        if (message && !message->empty()) static_cast<RtInput*>(self)->callback_(*message);
    }

    int api_;
    std::string client_;
    unsigned index_;
    std::string name_;
    MidiInputCallback callback_;
    std::unique_ptr<RtMidiIn> port_;
};

} // namespace

RtMidiDriver::RtMidiDriver(int api, std::string clientName) : api_(api), client_(std::move(clientName)) {}

std::vector<std::unique_ptr<MidiOutput>> RtMidiDriver::outputs() {
    std::vector<std::unique_ptr<MidiOutput>> v;
    for (auto& [index, name] : portNames<RtMidiOut>(api_, client_))
        v.push_back(std::make_unique<RtOutput>(api_, client_, index, std::move(name)));
    return v;
}

std::vector<std::unique_ptr<MidiInput>> RtMidiDriver::inputs() {
    std::vector<std::unique_ptr<MidiInput>> v;
    for (auto& [index, name] : portNames<RtMidiIn>(api_, client_))
        v.push_back(std::make_unique<RtInput>(api_, client_, index, std::move(name)));
    return v;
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
