// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system MIDI module's two entry points (midi/SystemMidiModule.h).

#include "midi/RtMidiDriver.h"
#include "midi/SystemMidiModule.h"

#include <type_traits>

// Exports two functions under unmangled names for dlsym(): one gives the build string to compare
// first, the other fills in the drivers.
extern "C" __attribute__((visibility("default"))) const char* klv_midi_module_build() {
    return klv::midimodule::kBuild;
}

extern "C" __attribute__((visibility("default"))) void
klv_midi_module_drivers(const std::string& clientName, std::vector<std::unique_ptr<klv::MidiDriver>>& out) {
    out = klv::RtMidiDriver::all(clientName);
}

// dlsym() gives untyped pointers, so a signature that differs from the loader's cast has to fail
// here.
static_assert(std::is_same_v<decltype(&klv_midi_module_build), klv::midimodule::BuildFn>);
static_assert(std::is_same_v<decltype(&klv_midi_module_drivers), klv::midimodule::DriversFn>);
