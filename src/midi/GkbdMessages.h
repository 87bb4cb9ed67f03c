// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the graphic keyboard sends: notes, bank select and program change,
// pitch bend and the controllers of its message list; the numbers typed into
// its fields; and the one note that sounds while a key is held.

#include "midi/ShortMessage.h"

#include <string>
#include <vector>

namespace klv::gkbd {

using Messages = std::vector<ShortMessage>;

// Channels are 1..16 as the window shows them.
ShortMessage noteOn(int channel, int note, int velocity);
ShortMessage noteOff(int channel, int note); // release velocity 64
ShortMessage programChange(int channel, int program);
// Controller 0 with the bank, then the program change.
Messages bankSelect(int channel, int bank, int program);

// The message list: item 0 pitch bend, item n (1..95) controller n.
constexpr int kMessItems = 96;
std::vector<std::string> messItems();
// What the value controls send for list item `item`; nothing for no item (-1).
Messages valueMessage(int item, int channel, int value);

// A typed field: the text as a decimal number (anything else counts as 0),
// limited to 0..127.
int typedValue(const std::string& text);

// The one sounding note. Dragging across keys moves it from key to key: the
// old note's note off goes out before the new one's note on. The note off
// goes on the channel its note on went on.
class KeyPlayer {
public:
    int HoverNote = -1; // the key under the pointer
    int HeldNote = -1;  // the key sounding, -1 for none

    // The pointer is over `note` (-1: over no key, which changes nothing).
    Messages move(int note, int channel, int velocity);
    // A button went down over `note`; a second button while one key sounds
    // changes nothing, so a note is never struck twice without its note off.
    Messages press(int note, int channel, int velocity);
    // The button came up, or the window stops playing (hidden, closed, its
    // output going away): the held note stops.
    Messages release();

private:
    int heldChannel_ = 1;
};

} // namespace klv::gkbd
