// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system MIDI module (klv3500ed-midi.so) and the program that loads
// it (midi/SystemMidi.cpp) agree on. The two come from one build: the module
// says which, and a module from another build is not used.

#include "midi/MidiDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace klv::midimodule {

constexpr char kFileName[] = "klv3500ed-midi.so";
// Entry points, looked up by these names.
constexpr char kBuildSymbol[] = "klv_midi_module_build";
constexpr char kDriversSymbol[] = "klv_midi_module_drivers";

// The build both sides must share; it changes with the version and whenever
// the driver interface does.
constexpr char kBuild[] = KLV_VERSION "/midi-driver-2";

using BuildFn = const char* (*)();
using DriversFn = void (*)(const std::string& clientName, std::vector<std::unique_ptr<MidiDriver>>& out);

} // namespace klv::midimodule
