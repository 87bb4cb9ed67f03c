#pragma once
// MIDI ports of the system through RtMidi: one driver per API that RtMidi
// was built with (ALSA and JACK on Linux, WinMM and CoreMIDI elsewhere).

#include "midi/MidiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace klv {

class RtMidiDriver final : public MidiDriver {
public:
    // `api` is an RtMidi::Api value.
    RtMidiDriver(int api, std::string clientName);
    std::vector<std::unique_ptr<MidiOutput>> outputs() override;
    std::vector<std::unique_ptr<MidiInput>> inputs() override;

    // A driver for every API compiled into RtMidi, in RtMidi's order.
    static std::vector<std::unique_ptr<MidiDriver>> all(const std::string& clientName);
    // The API named "alsa" or "jack" (RtMidi's short names); -1 when unknown.
    static int apiByName(const std::string& name);

private:
    int api_;
    std::string client_;
};

} // namespace klv
