// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/PortNames.h"

#include <algorithm>
#include <cctype>

namespace klv {

// Two separate rules for matching port names: one tells whether a port belongs to a given client,
// by the part before the first colon, the other finds the port a user typed, in full or in part.
bool isOwnPort(const std::string& portName, const std::string& clientName) {
    const std::size_t colon = portName.find(':');
    if (clientName.empty() || colon == std::string::npos) return false;
    const std::string client = portName.substr(0, colon);
    if (client == clientName) return true;
    // "name-01": the name, a dash and digits only.
    if (client.size() <= clientName.size() + 1 || client.compare(0, clientName.size(), clientName) != 0 ||
        client[clientName.size()] != '-')
        return false;
    // The size test above leaves at least one character after the dash, so "name-" is not accepted
    // by way of an empty range.
    return std::all_of(client.begin() + static_cast<std::ptrdiff_t>(clientName.size()) + 1, client.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

int findPortByName(const std::vector<std::string>& names, const std::string& wanted) {
    if (wanted.empty()) return kNoPort;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == wanted) return static_cast<int>(i);
    // Partial matches count only when no name is equal, so "Synth" picks a port of just that name
    // even beside "Synth 2".
    int found = kNoPort;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].find(wanted) == std::string::npos) continue;
        if (found != kNoPort) return kAmbiguousPort;
        found = static_cast<int>(i);
    }
    return found;
}

} // namespace klv
