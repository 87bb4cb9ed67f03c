// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A source of MIDI ports. The port component lists the ports of every driver
// and opens the chosen ones; input arrives on a thread of the driver's own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace klv {

// Result codes, as the multimedia MIDI services give them.
enum MidiResult : int {
    kMidiOk = 0,
    kMidiBadDeviceId = 2,
    kMidiAllocated = 4,
    kMidiNoMemory = 7,
    kMidiError = 1,
};

// One incoming message, whole (a SysEx from F0 to F7, or a short message),
// with the time it arrived.
using MidiInputCallback = std::function<void(std::vector<std::uint8_t> message)>;

class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual std::string name() const = 0;
    virtual int open() = 0;
    virtual void close() = 0;
    // The port owns `bytes` until they are on the wire; messages leave in call order.
    virtual int send(std::vector<std::uint8_t> bytes) = 0;
    // While open: true once what is sent reaches the far end. A new JACK
    // connection carries nothing until the server has made it part of its
    // graph, which a busy machine may put off for a while.
    virtual bool live() { return true; }
};

class MidiInput {
public:
    virtual ~MidiInput() = default;
    virtual std::string name() const = 0;
    // `onMessage` may be called on any thread until close() returns.
    virtual int open(MidiInputCallback onMessage) = 0;
    virtual void close() = 0;
    // While open: true once what the far end sends reaches this port (as MidiOutput::live).
    virtual bool live() { return true; }
};

class MidiDriver {
public:
    virtual ~MidiDriver() = default;
    virtual std::vector<std::unique_ptr<MidiOutput>> outputs() = 0;
    virtual std::vector<std::unique_ptr<MidiInput>> inputs() = 0;
    // The names alone, as the two lists give them; callable on any thread, so
    // that looking for ports that came or went never holds up the windows.
    virtual std::vector<std::string> outputNames() {
        std::vector<std::string> v;
        for (const auto& p : outputs()) v.push_back(p->name());
        return v;
    }
    virtual std::vector<std::string> inputNames() {
        std::vector<std::string> v;
        for (const auto& p : inputs()) v.push_back(p->name());
        return v;
    }
    // From now on `changed` is called, on any thread, whenever ports may have
    // come or gone; an empty one stops that, and once this returns the one
    // before is not called any more. The lists are read afresh then: looking
    // at them costs next to nothing, the system tells what changed.
    virtual void watch(std::function<void()> changed) { (void)changed; }
};

} // namespace klv
