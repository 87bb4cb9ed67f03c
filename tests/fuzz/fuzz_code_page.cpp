// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a name or memo in either code page, and any text as typed:
// shown as valid UTF-8, stored back as code-page bytes, and cut to a field
// without ever splitting a two-byte character. Any text pasted into a field
// keeps only what the code page holds, within the room.

#include "FuzzInput.h"

#include "library/CodePage.h"
#include "library/Records.h"

using namespace klv;

namespace {

bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) n = 1;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 2;
        else if ((c & 0xF0) == 0xE0) n = 3;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 4;
        else return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// True when `prefix` ends on a character boundary of `cp` within `whole`,
// read from the start: a lead byte pairs only with a trail byte after it.
bool endsOnBoundary(const std::string& prefix, const std::string& whole, CodePage cp) {
    std::size_t i = 0;
    while (i < prefix.size()) {
        const bool pair = i + 1 < whole.size() && isLeadByte(static_cast<unsigned char>(whole[i]), cp) &&
                          isTrailByte(static_cast<unsigned char>(whole[i + 1]), cp);
        i += pair ? 2 : 1;
    }
    return i == prefix.size();
}

void checkCut(const std::string& bytes, std::size_t maxBytes, CodePage cp, const std::string& cut) {
    KLV_FUZZ_CHECK(cut.size() <= maxBytes);
    KLV_FUZZ_CHECK(bytes.compare(0, cut.size(), cut) == 0);
    if (bytes.size() <= maxBytes) {
        KLV_FUZZ_CHECK(cut == bytes);
        return;
    }
    KLV_FUZZ_CHECK(endsOnBoundary(cut, bytes, cp));
    // The longest such prefix: at most one byte (the lead byte of a cut character) is given up.
    KLV_FUZZ_CHECK(cut.size() + 1 >= maxBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const CodePage cp = in.flag() ? CodePage::Cp932 : CodePage::Cp1252;
    const std::size_t maxBytes = in.byte();
    const std::string bytes = in.rest();

    // Stored bytes to the screen and back. A byte the code page does not
    // define shows as U+FFFD and cannot come back; everything else does (two
    // codes of one character may come back as one: it still looks the same).
    const std::string shown = toDisplay(bytes, cp);
    KLV_FUZZ_CHECK(validUtf8(shown));
    if (shown.find("\xEF\xBF\xBD") == std::string::npos) {
        const std::string stored = fromDisplay(shown, cp);
        KLV_FUZZ_CHECK(toDisplay(stored, cp) == shown);
        if (cp == CodePage::Cp1252) KLV_FUZZ_CHECK(stored == bytes);
    }

    // The same bytes taken as typed text: what the code page cannot hold
    // becomes "?", so what is stored always shows without U+FFFD.
    const std::string typed = fromDisplay(bytes, cp);
    const std::string typedShown = toDisplay(typed, cp);
    KLV_FUZZ_CHECK(validUtf8(typedShown));
    KLV_FUZZ_CHECK(typedShown.find("\xEF\xBF\xBD") == std::string::npos);
    KLV_FUZZ_CHECK(toDisplay(fromDisplay(typedShown, cp), cp) == typedShown);
    if (cp == CodePage::Cp1252) KLV_FUZZ_CHECK(fromDisplay(typedShown, cp) == typed);

    checkCut(bytes, maxBytes, cp, cutToBytes(bytes, maxBytes, cp));
    checkCut(bytes, kMaxNameBytes, cp, cutName(bytes, cp));
    checkCut(bytes, kMaxMemoBytes, cp, cutMemo(bytes, cp));
    checkCut(typed, kMaxNameBytes, cp, cutName(typed, cp));

    // The same bytes pasted into a field: what it keeps fits and is what the file gives back.
    const TextFit fit = fitText(bytes, cp, maxBytes, true);
    KLV_FUZZ_CHECK(validUtf8(fit.kept) && validUtf8(fit.refused));
    KLV_FUZZ_CHECK(fieldBytes(fit.kept, cp) <= maxBytes);
    std::string stored = fit.kept;
    for (std::size_t at = 0; (at = stored.find('\n', at)) != std::string::npos; at += 2)
        stored.replace(at, 1, "\r\n");
    KLV_FUZZ_CHECK(fromDisplay(stored, cp).size() == fieldBytes(fit.kept, cp));
    KLV_FUZZ_CHECK(toDisplay(fromDisplay(stored, cp), cp) == stored);
    return 0;
}
