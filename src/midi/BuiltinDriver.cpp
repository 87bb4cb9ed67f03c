// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/BuiltinDriver.h"

#include <sys/prctl.h>

namespace klv {

BuiltinDevice::BuiltinDevice(std::string portName) : portName_(std::move(portName)), worker_([this] { run(); }) {}

BuiltinDevice::~BuiltinDevice() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void BuiltinDevice::withBus(const std::function<void(emu::Bus&)>& f) {
    std::lock_guard lock(mutex_);
    f(bus_);
}

void BuiltinDevice::setLatency(std::chrono::microseconds latency) {
    std::lock_guard lock(mutex_);
    latency_ = latency;
}

void BuiltinDevice::setPaced(bool paced) {
    std::lock_guard lock(mutex_);
    paced_ = paced;
}

void BuiltinDevice::setListener(MidiInputCallback cb) {
    std::unique_lock lock(mutex_);
    // Once this returns, the old listener is not called any more.
    wake_.wait(lock, [this] { return !delivering_; });
    listener_ = std::move(cb);
}

void BuiltinDevice::setPresent(bool present) {
    present_ = present;
    watchers.tell();
}

void BuiltinDevice::schedule(Event e) {
    e.order = order_++;
    events_.push(std::move(e));
}

void BuiltinDevice::deliver(std::vector<std::uint8_t> bytes) {
    {
        std::lock_guard lock(mutex_);
        Clock::time_point at = Clock::now();
        if (paced_) {
            // The message is on the wire until its last byte has gone.
            at = std::max(at, inLineFree_) + wireTime(bytes.size());
            inLineFree_ = at;
        }
        schedule({at, 0, true, std::move(bytes)});
    }
    // Woken with the lock free, the worker does not block on it at once.
    wake_.notify_all();
}

void BuiltinDevice::run() {
    // Wake at the times asked for, not up to the default 50 us later: paced,
    // every wake-up is a step of a transfer.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // Named, so that its share of the process's time can be told apart.
    prctl(PR_SET_NAME, "klv-unit", 0UL, 0UL, 0UL);
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return;
        if (events_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const Clock::time_point at = events_.top().at;
        // What is for the unit is taken in once nothing comes before it: its
        // answers are timed from when it is in, so the line looks the same,
        // and the thread wakes once less for each request.
        if (!events_.top().toDevice && Clock::now() < at) {
            wake_.wait_until(lock, at);
            continue;
        }
        Event e = events_.top();
        events_.pop();
        if (e.toDevice) {
            for (auto& answer : bus_.respond(e.bytes)) {
                // Paced, the answer starts once the request's last byte is in,
                // not when this thread happened to wake: a real line knows no
                // such delay.
                Clock::time_point when = (paced_ ? e.at : Clock::now()) + latency_;
                if (paced_) {
                    when = std::max(when, outLineFree_) + wireTime(answer.size());
                    outLineFree_ = when;
                }
                schedule({when, 0, false, std::move(answer)});
            }
        } else if (listener_ && inputOpen && present_) {
            // Called without the lock: the listener may take its time.
            MidiInputCallback cb = listener_;
            delivering_ = true;
            lock.unlock();
            cb(std::move(e.bytes));
            lock.lock();
            delivering_ = false;
            wake_.notify_all();
        }
    }
}

namespace {

class BuiltinOutput final : public MidiOutput {
public:
    explicit BuiltinOutput(std::shared_ptr<BuiltinDevice> d) : device_(std::move(d)) {}
    std::string name() const override { return device_->portName(); }
    int open() override {
        if (!device_->present()) return kMidiBadDeviceId;
        if (device_->outputOpen) return kMidiAllocated;
        device_->outputOpen = true;
        return kMidiOk;
    }
    void close() override {
        if (device_->onPortClose) device_->onPortClose();
        device_->outputOpen = false;
    }
    int send(std::vector<std::uint8_t> bytes) override {
        if (device_->outputGone || !device_->present()) return kMidiError;
        device_->deliver(std::move(bytes));
        return kMidiOk;
    }

private:
    std::shared_ptr<BuiltinDevice> device_;
};

class BuiltinInput final : public MidiInput {
public:
    explicit BuiltinInput(std::shared_ptr<BuiltinDevice> d) : device_(std::move(d)) {}
    ~BuiltinInput() override {
        if (open_) close();
    }
    std::string name() const override { return device_->portName(); }
    int open(MidiInputCallback onMessage) override {
        if (!device_->present()) return kMidiBadDeviceId;
        if (device_->inputOpen) return kMidiAllocated;
        device_->setListener(std::move(onMessage));
        device_->inputOpen = true;
        open_ = true;
        return kMidiOk;
    }
    void close() override {
        if (device_->onPortClose) device_->onPortClose();
        device_->inputOpen = false;
        device_->setListener({});
        open_ = false;
    }

private:
    std::shared_ptr<BuiltinDevice> device_;
    bool open_ = false;
};

} // namespace

BuiltinDriver::BuiltinDriver() : device_(std::make_shared<BuiltinDevice>()) {}

BuiltinDriver::BuiltinDriver(std::shared_ptr<BuiltinDevice> device) : device_(std::move(device)) {}

BuiltinDriver::~BuiltinDriver() {
    watch({});
}

std::vector<std::unique_ptr<MidiOutput>> BuiltinDriver::outputs() {
    std::vector<std::unique_ptr<MidiOutput>> v;
    if (device_->present()) v.push_back(std::make_unique<BuiltinOutput>(device_));
    return v;
}

std::vector<std::unique_ptr<MidiInput>> BuiltinDriver::inputs() {
    std::vector<std::unique_ptr<MidiInput>> v;
    if (device_->present()) v.push_back(std::make_unique<BuiltinInput>(device_));
    return v;
}

void BuiltinDriver::watch(std::function<void()> changed) {
    if (watcher_ >= 0) device_->watchers.remove(std::exchange(watcher_, -1));
    if (changed) watcher_ = device_->watchers.add(std::move(changed));
}

} // namespace klv
