// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in KLV-3500: an emulated unit behind one output and one input
// port. The unit's answers come back on a thread of their own, after a short
// latency and, when pacing is on, at MIDI wire speed (31,250 baud, 10 bits a
// byte), timed from when the request's last byte is in. The unit takes each
// message in as soon as nothing comes before it on the line.

#include "emulator/Klv3500.h"
#include "midi/MidiDriver.h"
#include "midi/Watchers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>

namespace klv {

class BuiltinDevice {
public:
    // `portName`: its ports' name in the menus (tests line up several units).
    explicit BuiltinDevice(std::string portName = kPortName);
    ~BuiltinDevice();
    BuiltinDevice(const BuiltinDevice&) = delete;
    BuiltinDevice& operator=(const BuiltinDevice&) = delete;

    static constexpr const char* kPortName = "KLV-3500 (built-in)";
    const std::string& portName() const { return portName_; }

    // Runs `f` on the emulated units while nothing else touches them.
    void withBus(const std::function<void(emu::Bus&)>& f);

    // Time settings: answer latency, and pacing at wire speed both ways.
    void setLatency(std::chrono::microseconds latency);
    void setPaced(bool paced);
    static std::chrono::microseconds wireTime(std::size_t bytes) {
        return std::chrono::microseconds(320 * static_cast<long long>(bytes));
    }

    // The ports' side.
    void deliver(std::vector<std::uint8_t> bytes);
    void setListener(MidiInputCallback cb); // empty: nobody listens
    std::atomic<bool> outputOpen{false};
    std::atomic<bool> inputOpen{false};
    // The output port has gone (a cable or interface pulled): sends fail and reach nothing.
    std::atomic<bool> outputGone{false};
    // Unplugged (false), the unit's ports are not listed, what is sent
    // reaches nothing and nothing comes back, until it is plugged in again.
    // Either tells the drivers' watchers, as a system tells of its ports.
    void setPresent(bool present);
    bool present() const { return present_; }
    Watchers watchers;
    // Called as one of its ports closes, on the thread that closes it (a test
    // looks there at what holds while a port takes its time to close).
    std::function<void()> onPortClose;

private:
    using Clock = std::chrono::steady_clock;
    struct Event {
        Clock::time_point at;
        unsigned long long order;
        bool toDevice; // true: bytes for the unit; false: an answer for the program
        std::vector<std::uint8_t> bytes;
        bool operator>(const Event& o) const { return at != o.at ? at > o.at : order > o.order; }
    };
    void run();
    void schedule(Event e);

    const std::string portName_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events_;
    emu::Bus bus_;
    MidiInputCallback listener_;
    std::chrono::microseconds latency_{1000};
    bool paced_ = false;
    Clock::time_point inLineFree_{};  // when the line to the unit is free again
    Clock::time_point outLineFree_{}; // when the line from the unit is free again
    unsigned long long order_ = 0;
    bool stopping_ = false;
    bool delivering_ = false; // the listener is being called
    std::atomic<bool> present_{true};
    std::thread worker_;
};

class BuiltinDriver final : public MidiDriver {
public:
    BuiltinDriver();
    explicit BuiltinDriver(std::shared_ptr<BuiltinDevice> device);
    ~BuiltinDriver() override;
    std::vector<std::unique_ptr<MidiOutput>> outputs() override;
    std::vector<std::unique_ptr<MidiInput>> inputs() override;
    void watch(std::function<void()> changed) override;
    BuiltinDevice& device() { return *device_; }
    std::shared_ptr<BuiltinDevice> shared() { return device_; }

private:
    std::shared_ptr<BuiltinDevice> device_;
    int watcher_ = -1;
};

} // namespace klv
