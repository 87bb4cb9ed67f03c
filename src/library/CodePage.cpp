// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/CodePage.h"

#include "library/Records.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace klv {

namespace {

const char* iconvName(CodePage cp) { return cp == CodePage::Cp932 ? "CP932" : "CP1252"; }

struct IconvHandle {
    iconv_t h;
    IconvHandle(const char* to, const char* from) : h(iconv_open(to, from)) {
        if (h == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvHandle() { iconv_close(h); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
};

// Converts `in`, replacing every sequence iconv rejects by `replacement` and
// skipping the bytes of one input unit (`skipUnit` returns its length).
template <typename SkipUnit>
std::string convert(const std::string& in, const char* to, const char* from, const std::string& replacement,
                    SkipUnit skipUnit) {
    IconvHandle cd(to, from);
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        const std::size_t r = iconv(cd.h, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut sequence at the end): replace one unit and go on.
        const std::size_t n = std::min(srcLeft, skipUnit(reinterpret_cast<const unsigned char*>(src), srcLeft));
        out += replacement;
        src += n;
        srcLeft -= n;
        iconv(cd.h, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    iconv(cd.h, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, static_cast<std::size_t>(dst - buf));
    return out;
}

std::size_t utf8UnitLength(const unsigned char* p, std::size_t left) {
    std::size_t n = 1;
    if (p[0] >= 0xF0) n = 4;
    else if (p[0] >= 0xE0) n = 3;
    else if (p[0] >= 0xC0) n = 2;
    // A broken sequence is skipped one byte at a time.
    for (std::size_t i = 1; i < n; ++i)
        if (i >= left || (p[i] & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

CodePage codePageFor(bool japaneseSystem) { return japaneseSystem ? CodePage::Cp932 : CodePage::Cp1252; }

bool isLeadByte(unsigned char b, CodePage cp) {
    return cp == CodePage::Cp932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
}

bool isTrailByte(unsigned char b, CodePage cp) {
    return cp == CodePage::Cp932 && b >= 0x40 && b <= 0xFC && b != 0x7F;
}

std::string toDisplay(const std::string& bytes, CodePage cp) {
    // A pair the code page leaves undefined shows as one mark; a lead byte
    // followed by no trail byte (a line break, say) shows alone, and the byte
    // after it keeps its own meaning.
    return convert(bytes, "UTF-8", iconvName(cp), "\xEF\xBF\xBD", [cp](const unsigned char* p, std::size_t left) {
        return (left >= 2 && isLeadByte(p[0], cp) && isTrailByte(p[1], cp)) ? std::size_t{2} : std::size_t{1};
    });
}

std::string fromDisplay(const std::string& utf8, CodePage cp) {
    return convert(utf8, iconvName(cp), "UTF-8", "?", utf8UnitLength);
}

std::string cutToBytes(const std::string& bytes, std::size_t maxBytes, CodePage cp) {
    if (bytes.size() <= maxBytes) return bytes;
    std::size_t i = 0;
    while (i < maxBytes) {
        const bool pair = i + 1 < bytes.size() && isLeadByte(static_cast<unsigned char>(bytes[i]), cp) &&
                          isTrailByte(static_cast<unsigned char>(bytes[i + 1]), cp);
        const std::size_t len = pair ? 2 : 1;
        if (i + len > maxBytes) break;
        i += len;
    }
    return bytes.substr(0, i);
}

namespace {

// One character through an open handle; false when the handle rejects it.
bool convertOne(const IconvHandle& cd, const char* in, std::size_t size, std::string& out) {
    iconv(cd.h, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    std::size_t srcLeft = size;
    char buf[16];
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    if (iconv(cd.h, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0)
        return false;
    if (iconv(cd.h, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    out.assign(buf, static_cast<std::size_t>(dst - buf));
    return true;
}

void noteRefused(std::string& refused, const std::string& ch) {
    // A few distinct characters say enough; a long paste of them costs no more.
    constexpr std::size_t kEnough = 64;
    if (refused.size() < kEnough && refused.find(ch) == std::string::npos) refused += ch;
}

} // namespace

TextFit fitText(const std::string& utf8, CodePage cp, std::size_t room, bool lineBreaks) {
    TextFit fit;
    const IconvHandle toCp(iconvName(cp), "UTF-8");
    const IconvHandle fromCp("UTF-8", iconvName(cp));
    std::optional<IconvHandle> checker; // is a refused unit a character at all
    std::string bytes, back;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t n = utf8UnitLength(p + i, utf8.size() - i);
        const std::string ch = utf8.substr(i, n);
        i += n;
        const unsigned char c = p[i - n];
        std::size_t size = n;
        if (c == '\n') {
            if (!lineBreaks) continue;
            size = 2;
        } else if (c < 0x20 || c == 0x7F) {
            if (c != '\t') continue;
        } else if (c >= 0x80) {
            if (n == 1) continue; // not UTF-8
            // A character counts as held when the code page gives it back:
            // what the field shows is then what the file holds.
            if (!convertOne(toCp, ch.data(), ch.size(), bytes) ||
                !convertOne(fromCp, bytes.data(), bytes.size(), back)) {
                if (!checker) checker.emplace("UTF-32LE", "UTF-8");
                if (convertOne(*checker, ch.data(), ch.size(), bytes))
                    noteRefused(fit.refused, ch); // else no UTF-8
                continue;
            }
            size = bytes.size();
        }
        if (size > room) {
            fit.full = true;
            break;
        }
        room -= size;
        fit.kept += c >= 0x80 ? back : ch;
    }
    return fit;
}

std::size_t fieldBytes(const std::string& utf8, CodePage cp) {
    const std::size_t breaks = static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n'));
    return fromDisplay(utf8, cp).size() + breaks;
}

std::string cutName(const std::string& bytes, CodePage cp) { return cutToBytes(bytes, kMaxNameBytes, cp); }

std::string cutMemo(const std::string& bytes, CodePage cp) { return cutToBytes(bytes, kMaxMemoBytes, cp); }

} // namespace klv
