// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the system's MIDI ports are this program's own. Connecting to them
// would loop the program's output into its input, so the menus leave them out.

#include <string>
#include <vector>

namespace klv {

// True when `portName`, as RtMidi lists it ("client:port" on JACK, "client:port
// 128:0" on ALSA), belongs to the client `clientName`. JACK renames a second
// client of the same name "name-01", "name-02"...; those are ours as well.
bool isOwnPort(const std::string& portName, const std::string& clientName);

// The port a user names: the one whose name is `wanted`, else the only one
// whose name contains it. kNoPort when none does, kAmbiguousPort when several do.
constexpr int kNoPort = -1;
constexpr int kAmbiguousPort = -2;
int findPortByName(const std::vector<std::string>& names, const std::string& wanted);

} // namespace klv
