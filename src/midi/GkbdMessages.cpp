// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdMessages.h"

#include "midi/GkbdGeometry.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace klv::gkbd {

namespace {

// Turns channel, note, program and controller numbers into MIDI messages and decides which note
// starts or stops as the pointer moves and buttons change. The message builders keep no state:
// they merge the channel into a status byte and limit the values, so input out of range still
// gives a well-formed message. KeyPlayer holds the state between calls: press starts a note, move
// hands it to another key and release ends it. It sends nothing itself; the caller must send the
// returned messages in their order.
std::uint8_t onChannel(int base, int channel) {
    return static_cast<std::uint8_t>(base | ((std::clamp(channel, 1, 16) - 1) & 0x0F));
}

// A MIDI data byte has its top bit clear, so 200 becomes 127 and -1 becomes 0; a byte of 128 or
// more would be read as a status.
std::uint8_t data(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

struct NamedController {
    int number;
    const char* name;
};

constexpr std::array<NamedController, 18> kNamed = {{
    {1, "Modulation"}, {2, "Breath"},     {4, "Foot"},      {5, "Port. Time"}, {7, "Volume"},    {8, "Balance"},
    {10, "Panpot"},    {11, "Expression"}, {65, "Sustain"},  {66, "Portamento"}, {67, "Sostenuto"}, {68, "Soft"},
    {70, "Hold2"},     {91, "Reverb"},     {92, "Tremoro"},  {93, "Chorus"},     {94, "Celeste"},   {95, "Phaser"},
}};

constexpr std::size_t kNameWidth = 10; // the longest name; shorter ones are padded with blanks

} // namespace

ShortMessage noteOn(int channel, int note, int velocity) { return {onChannel(0x90, channel), data(note), data(velocity)}; }
ShortMessage noteOff(int channel, int note) { return {onChannel(0x80, channel), data(note), 64}; }
// A program change carries a single data byte; the 0 only fills the third place of the message.
ShortMessage programChange(int channel, int program) { return {onChannel(0xC0, channel), data(program), 0}; }

Messages bankSelect(int channel, int bank, int program) {
    // A receiver keeps the bank number until the next program change, so the program comes second:
    // bank 3, program 5 on channel 1 gives B0 00 03, then C0 05.
    return {{onChannel(0xB0, channel), 0, data(bank)}, programChange(channel, program)};
}

std::vector<std::string> messItems() {
    std::vector<std::string> items;
    items.reserve(kMessItems);
    items.emplace_back("Pitch Bender");
    // An item's place in the list is its controller number, which valueMessage relies on, so the
    // order must stay and no number may be left out.
    for (int n = 1; n < kMessItems; ++n) {
        std::string name = "Controller";
        for (const NamedController& c : kNamed)
            if (c.number == n) name = c.name;
        name.resize(std::max(name.size(), kNameWidth), ' ');
        items.push_back(std::to_string(n) + " - " + name);
    }
    return items;
}

Messages valueMessage(int item, int channel, int value) {
    if (item < 0 || item >= kMessItems) return {};
    // Pitch bend sends its low seven bits first; they stay 0 and the value fills the high seven.
    // 64 gives 64 * 128 = 8192, the centre position.
    if (item == 0) return {{onChannel(0xE0, channel), 0, data(value)}};
    return {{onChannel(0xB0, channel), static_cast<std::uint8_t>(item), data(value)}};
}

int typedValue(const std::string& text) {
    std::size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text, blanks or a lone sign end here as 0.
    if (i == end) return 0;
    long long v = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        // The cap also keeps a long row of digits from overflowing: v never exceeds 1000 before
        // the next multiplication.
        v = std::min(v * 10 + (text[i] - '0'), 1000LL); // beyond the range it only has to stay beyond
    }
    return negative ? 0 : static_cast<int>(std::min(v, 127LL));
}

Messages KeyPlayer::move(int note, int channel, int velocity) {
    if (note < 0 || note >= kNotes) return {};
    HoverNote = note;
    if (HeldNote < 0 || HeldNote == note) return {};
    // Built before heldChannel_ is overwritten below, so the old note stops on its own channel
    // even if the channel was changed during the drag.
    Messages out{noteOff(heldChannel_, HeldNote)};
    HeldNote = note;
    heldChannel_ = channel;
    out.push_back(noteOn(channel, note, velocity));
    return out;
}

Messages KeyPlayer::press(int note, int channel, int velocity) {
    if (note < 0 || note >= kNotes) return {};
    HoverNote = note;
    if (HeldNote >= 0) return {};
    HeldNote = note;
    heldChannel_ = channel;
    return {noteOn(channel, note, velocity)};
}

Messages KeyPlayer::release() {
    if (HeldNote < 0) return {};
    const int note = HeldNote;
    // Cleared at once, so a second release gives no second note off.
    HeldNote = -1;
    return {noteOff(heldChannel_, note)};
}

} // namespace klv::gkbd
