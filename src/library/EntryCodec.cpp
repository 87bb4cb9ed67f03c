// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/EntryCodec.h"

#include <algorithm>
#include <cstring>

namespace klv {

namespace {

void writeField(const std::string& text, std::uint8_t* out, std::size_t fieldSize) {
    // Zeroing the whole field pads short text, and since at most fieldSize - 1 bytes are copied,
    // the last byte stays zero.
    std::memset(out, 0, fieldSize);
    std::memcpy(out, text.data(), std::min(text.size(), fieldSize - 1));
}

} // namespace

std::string readTextField(const std::uint8_t* in, std::size_t fieldSize) {
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(in, 0, fieldSize));
    // Without a zero byte the whole field is the text.
    const std::size_t len = end ? static_cast<std::size_t>(end - in) : fieldSize;
    return std::string(reinterpret_cast<const char*>(in), len);
}

void writeEntry(const PatchEntry& e, std::uint8_t* out, CodePage cp) {
    // Cut by character first: writeField's own limit counts bytes and could split a two-byte
    // character.
    writeField(cutName(e.Name, cp), out, kNameFieldSize);
    writeField(cutMemo(e.Memo, cp), out + kEntryMemoOffset, kMemoFieldSize);
    std::memcpy(out + kEntryDataOffset, e.Data.data(), PatchData::kSize);
}

// The strings keep their stored code page bytes, so no code page is needed here.
PatchEntry readEntry(const std::uint8_t* in) {
    PatchEntry e;
    e.Name = readTextField(in, kNameFieldSize);
    e.Memo = readTextField(in + kEntryMemoOffset, kMemoFieldSize);
    std::memcpy(e.Data.data(), in + kEntryDataOffset, PatchData::kSize);
    return e;
}

} // namespace klv
