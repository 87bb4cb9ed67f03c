// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/SystemMidi.h"

#include "midi/SystemMidiModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace klv {

namespace {

namespace fs = std::filesystem;

// Where the package puts the module, seen from the program's folder
// (KLV_MIDI_MODULE_DIR, from the install layout).
fs::path installedDir(const fs::path& programDir) {
    return programDir / KLV_MIDI_MODULE_DIR;
}

struct Module {
    midimodule::DriversFn drivers = nullptr;
    std::string error; // why there is none
};

Module load() {
    std::error_code ec;
    // This link names the running executable, so the search does not depend on the working
    // directory.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {nullptr, "cannot find the program's folder: " + ec.message()};
    const fs::path dir = program.parent_path();
    std::string error;
    for (const fs::path& candidate : {dir / midimodule::kFileName, installedDir(dir) / midimodule::kFileName}) {
        if (!fs::exists(candidate, ec)) continue;
        // Never unloaded: its ports' threads and the drivers' code live as long as the program.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A failure here does not end the search; the error kept is that of the last candidate
        // that failed.
        if (!handle) {
            const char* why = dlerror();
            error = why ? why : candidate.string() + ": cannot be loaded";
            continue;
        }
        auto build = reinterpret_cast<midimodule::BuildFn>(dlsym(handle, midimodule::kBuildSymbol));
        auto drivers = reinterpret_cast<midimodule::DriversFn>(dlsym(handle, midimodule::kDriversSymbol));
        // Both pointers are tested before build() is called, and the texts are compared by content
        // since each binary holds its own copy of kBuild.
        if (!build || !drivers || std::strcmp(build(), midimodule::kBuild) != 0) {
            error = candidate.string() + ": from another build of the program";
            dlclose(handle);
            continue;
        }
        return {drivers, {}};
    }
    if (error.empty()) error = std::string(midimodule::kFileName) + " is neither in " + dir.string() + " nor in " +
                               installedDir(dir).lexically_normal().string();
    return {nullptr, error};
}

} // namespace

std::vector<std::unique_ptr<MidiDriver>> systemMidiDrivers(const std::string& clientName) {
    // Loaded once, by whichever thread asks first.
    static std::once_flag once;
    static Module module;
    // Threads that arrive during the load wait here until module is filled, so it can be read
    // below without a lock.
    std::call_once(once, [] {
        module = load();
        if (!module.drivers)
            std::fprintf(stderr, "klv3500ed: the system's MIDI ports are not available: %s\n", module.error.c_str());
    });
    std::vector<std::unique_ptr<MidiDriver>> drivers;
    if (module.drivers) module.drivers(clientName, drivers);
    return drivers;
}

} // namespace klv
