#pragma once
// Which of the system's MIDI ports are this program's own. Connecting to them
// would loop the program's output into its input, so the menus leave them out.

#include <string>

namespace klv {

// True when `portName`, as RtMidi lists it ("client:port" on JACK, "client:port
// 128:0" on ALSA), belongs to the client `clientName`. JACK renames a second
// client of the same name "name-01", "name-02"...; those are ours as well.
bool isOwnPort(const std::string& portName, const std::string& clientName);

} // namespace klv
