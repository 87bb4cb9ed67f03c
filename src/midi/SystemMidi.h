// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's MIDI ports (RtMidiDriver), from a module of their own that is
// loaded the first time they are asked for. RtMidi and the MIDI systems under
// it (ALSA, JACK and what they pull in) then take no part in the program's
// start-up: neither the loader's time nor their pages.
//
// The module is looked for next to the program (a build tree) and where the
// package installs it; nowhere else.

#include "midi/MidiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace klv {

// A driver for every MIDI system the module has, in RtMidi's order; none,
// with a line on stderr, when the module cannot be loaded.
std::vector<std::unique_ptr<MidiDriver>> systemMidiDrivers(const std::string& clientName);

} // namespace klv
