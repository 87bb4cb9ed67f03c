// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI ports and device channel the user chose, kept by port name across
// runs in a small text file beside the favourites:
//   in=<MIDI IN port name>
//   out=<MIDI OUT port name>
//   channel=<1..16>

#include <string>
#include <vector>

namespace klv {

struct PortChoice {
    std::string in{};
    std::string out{};
    int channel = -1; // 0..15; -1: none chosen
    bool operator==(const PortChoice&) const = default;
};

constexpr const char* kPortChoiceFile = "MyPorts.txt";

std::string portChoiceText(const PortChoice& c);
// Unknown lines, and a channel outside 1..16, are left out.
PortChoice parsePortChoice(const std::string& text);

// The index of the port `wanted` among `names`: the same name, else the same
// name apart from the ALSA address at its end (" 20:0", which changes when an
// interface is plugged in again); -1 when it is not there or nothing is wanted.
int portIndexByName(const std::vector<std::string>& names, const std::string& wanted);

// Reading gives an empty choice when there is no file; writing replaces the
// file whole (false when it could not be written, or a link stands in its
// place: it is never followed).
PortChoice loadPortChoice(const std::string& path);
bool savePortChoice(const std::string& path, const PortChoice& c);

} // namespace klv
