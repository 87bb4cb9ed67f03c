// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the file of chosen ports: read without trouble, and what is
// read writes back to a file that reads the same.

#include "FuzzInput.h"

#include "midi/PortChoice.h"

#include <string>

using namespace klv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PortChoice c = parsePortChoice(text);
    KLV_FUZZ_CHECK(c.channel >= -1 && c.channel < 16);
    KLV_FUZZ_CHECK(parsePortChoice(portChoiceText(c)).channel == c.channel);
    const PortChoice again = parsePortChoice(portChoiceText(c));
    KLV_FUZZ_CHECK(parsePortChoice(portChoiceText(again)) == again);
    // A name looked for among names made of the same bytes.
    (void)portIndexByName({c.in, c.out, text}, c.out);
    return 0;
}
