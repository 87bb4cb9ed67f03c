// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and memos are stored as bytes of the system's code page: CP932 on a
// Japanese system, CP1252 otherwise, whatever the interface language. This
// layer turns those bytes into display text (UTF-8) and typed text back into
// bytes, and cuts byte strings to their file fields without splitting a
// two-byte character.

#include <cstddef>
#include <string>

namespace klv {

enum class CodePage { Cp1252, Cp932 };

CodePage codePageFor(bool japaneseSystem);

// Bytes in `cp` to UTF-8. A byte the code page does not define shows as U+FFFD.
std::string toDisplay(const std::string& bytes, CodePage cp);

// UTF-8 to bytes in `cp`. A character the code page cannot hold becomes "?",
// as the system's own conversion does; malformed UTF-8 is treated the same way.
std::string fromDisplay(const std::string& utf8, CodePage cp);

// True when `b` starts a two-byte character in `cp`.
bool isLeadByte(unsigned char b, CodePage cp);
// True when `b` can be the second byte of a two-byte character in `cp`.
bool isTrailByte(unsigned char b, CodePage cp);

// The longest prefix of `bytes` of at most `maxBytes` bytes that ends on a
// character boundary.
std::string cutToBytes(const std::string& bytes, std::size_t maxBytes, CodePage cp);

// Text as a patch name or memo field holds it.
std::string cutName(const std::string& bytes, CodePage cp);
std::string cutMemo(const std::string& bytes, CodePage cp);

// What a field takes of text typed or pasted into it.
struct TextFit {
    // UTF-8: each character as the code page gives it back (U+301C comes back
    // as U+FF5E in CP932), as long as the room lasts.
    std::string kept;
    // UTF-8: the characters the code page has no byte for, each once, in order.
    std::string refused;
    // The room ran out before the end of the text.
    bool full = false;
};

// Takes `utf8` into a field with `room` bytes left. A line break ("\n") takes
// two bytes (CR LF in the record) where `lineBreaks` allows it and is left
// out otherwise; other control characters but tab are left out unsaid.
TextFit fitText(const std::string& utf8, CodePage cp, std::size_t room, bool lineBreaks);

// The bytes `utf8` takes in a field, a line break as CR LF.
std::size_t fieldBytes(const std::string& utf8, CodePage cp);

} // namespace klv
