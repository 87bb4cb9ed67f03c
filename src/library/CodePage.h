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

} // namespace klv
