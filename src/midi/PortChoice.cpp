// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/PortChoice.h"

#include "library/AtomicFile.h"
#include "library/FileRead.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace klv {

namespace {

// A name cannot span lines in the file.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// The name without a trailing ALSA address " <client>:<port>".
std::string withoutAddress(const std::string& name) {
    // Works backwards from the end. In "Synth 20:0" it passes the 0, the colon and the 20, finds
    // the space at index 5 and keeps the first 5 characters. A name that fails at some step is
    // returned whole.
    std::size_t i = name.size();
    // Moves the position back over a run of digits, and is false when there was none.
    auto digitsBack = [&](std::size_t& at) {
        const std::size_t end = at;
        while (at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1]))) --at;
        return at < end;
    };
    if (!digitsBack(i) || i == 0 || name[i - 1] != ':') return name;
    --i;
    if (!digitsBack(i) || i == 0 || name[i - 1] != ' ') return name;
    return name.substr(0, i - 1);
}

} // namespace

std::string portChoiceText(const PortChoice& c) {
    std::string s;
    if (!c.in.empty()) s += "in=" + oneLine(c.in) + "\n";
    if (!c.out.empty()) s += "out=" + oneLine(c.out) + "\n";
    // The channel is 0 to 15 in memory and 1 to 16 in the file, so 0 is written as "channel=1".
    // One outside the range gets no line, and reads back as none chosen.
    if (c.channel >= 0 && c.channel < 16) s += "channel=" + std::to_string(c.channel + 1) + "\n";
    return s;
}

PortChoice parsePortChoice(const std::string& text) {
    PortChoice c;
    for (std::size_t from = 0; from < text.size();) {
        // The last line may lack its newline: find then gives npos, and min turns it into the end
        // of the text.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Splits at the first equals sign only, so a port name may have one itself: "in=A=B" gives
        // "A=B".
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "in") c.in = value;
        else if (key == "out") c.out = value;
        else if (key == "channel" && !value.empty() && value.size() <= 2 &&
                 std::isdigit(static_cast<unsigned char>(value[0])) &&
                 std::isdigit(static_cast<unsigned char>(value.back()))) {
            // The tests above let through one or two digits only, so stoi cannot throw. "16" gives
            // 15, while "0" and "17" leave the channel as it was.
            const int ch = std::stoi(value);
            if (ch >= 1 && ch <= 16) c.channel = ch - 1;
        }
    }
    return c;
}

int portIndexByName(const std::vector<std::string>& names, const std::string& wanted) {
    if (wanted.empty()) return -1;
    // The exact pass covers the whole list first, so that of two like interfaces, "Synth 20:0" and
    // "Synth 24:0", the one wanted is found.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == wanted) return static_cast<int>(i);
    const std::string stable = withoutAddress(wanted);
    // Without an exact match the first name with the same stem wins: "Synth 20:0" finds "Synth
    // 28:0".
    for (std::size_t i = 0; i < names.size(); ++i)
        if (withoutAddress(names[i]) == stable) return static_cast<int>(i);
    return -1;
}

PortChoice loadPortChoice(const std::string& path) {
    // A settings file is a few lines; anything far longer is not ours.
    const auto bytes = readFileStart(path, 4096);
    return bytes ? parsePortChoice(std::string(bytes->begin(), bytes->end())) : PortChoice{};
}

bool savePortChoice(const std::string& path, const PortChoice& c) {
    const std::string text = portChoiceText(c);
    return writeFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), Links::Refuse);
}

} // namespace klv
