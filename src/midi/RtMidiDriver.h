// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MIDI ports of the system through RtMidi: one driver per API that RtMidi
// was built with (ALSA and JACK on Linux, WinMM and CoreMIDI elsewhere).
// The ports are listed from the system's watch (midi/PortWatch.h) where it
// has one; RtMidi's own objects are made only to open a port, and closed on
// a thread of their own, since a JACK client can take seconds to close.

#include "midi/MidiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace klv {

class PortWatch;

class RtMidiDriver final : public MidiDriver {
public:
    // `api` is an RtMidi::Api value.
    RtMidiDriver(int api, std::string clientName);
    ~RtMidiDriver() override;
    std::vector<std::unique_ptr<MidiOutput>> outputs() override;
    std::vector<std::unique_ptr<MidiInput>> inputs() override;
    std::vector<std::string> outputNames() override;
    std::vector<std::string> inputNames() override;
    void watch(std::function<void()> changed) override;

    // A driver for every API compiled into RtMidi, in RtMidi's order.
    static std::vector<std::unique_ptr<MidiDriver>> all(const std::string& clientName);
    // The API named "alsa" or "jack" (RtMidi's short names); -1 when unknown.
    static int apiByName(const std::string& name);

private:
    // The ports of this API, without the program's own, as RtMidi names them.
    std::vector<std::string> names(bool outputs) const;

    int api_;
    std::string client_;
    PortWatch* watch_; // nullptr: an API without one, listed through RtMidi
    int subscription_ = -1;
};

} // namespace klv
