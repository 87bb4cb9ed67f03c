// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorModel.h"

#include <algorithm>
#include <cstring>
#include <cstdio>

namespace klv::editor {

namespace {

// Stops a long run of digits from overflowing: even at the cap, v * 10 + 9 is about 10^13, well
// inside a long long.
constexpr long long kTypedCap = 1'000'000'000'000LL;

// Saturates instead of wrapping: 300 gives 255 and -5 gives 0, where a bare cast would give 44 and
// 251.
std::uint8_t toByte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }

// The first range that holds the byte wins, so the order of the modes matters if ranges overlap. A
// byte in none of them falls to mode 0; -1 means the value has no store modes.
int modeOf(const ParamDesc& d, int byte) {
    for (std::size_t i = 0; i < d.modes.size(); ++i)
        if (byte >= d.modes[i].from && byte <= d.modes[i].to) return static_cast<int>(i);
    return d.modes.empty() ? -1 : 0;
}

// Null only when there are no store modes. Otherwise a mode out of range is pulled in, so -1 gives
// the first mode.
const StoreMode* modeAt(const ParamDesc& d, int mode) {
    if (d.modes.empty()) return nullptr;
    return &d.modes[static_cast<std::size_t>(std::clamp<int>(mode, 0, static_cast<int>(d.modes.size()) - 1))];
}

// Max first, then Min, as the numeric edit clamps; in the range of `mode`.
int clampShown(const ParamDesc& d, long long wanted, int mode = -1) {
    const Range r = modeRange(d, mode);
    // Min is applied last and wins if it lies above Max; std::clamp is undefined for such a range.
    return static_cast<int>(std::max<long long>(std::min<long long>(wanted, r.max), r.min));
}

// The shown value of the stored bytes, before the control clamps it.
long long rawShown(const ParamDesc& d, const PatchData& patch, int mode) {
    // The four forms tried here are the ones storeShown writes, so a change to one formula needs
    // its counterpart changed too.
    const int byte = patch[static_cast<std::size_t>(d.byte)];
    // With base 100 and sign -1, byte 97 shows 3; storeShown gets back 100 - 3 = 97.
    if (const StoreMode* m = modeAt(d, mode)) return static_cast<long long>(m->sign) * (byte - m->base);
    // With radix 100 and offset 0, bytes 3 and 25 show 325.
    if (d.lowByte >= 0) return static_cast<long long>(byte) * d.radix + patch[static_cast<std::size_t>(d.lowByte)] + d.offset;
    if (d.signByte >= 0) return patch[static_cast<std::size_t>(d.signByte)] != 0 ? byte : -byte;
    return static_cast<long long>(d.sign) * byte + d.offset;
}

std::string formatted(const char* format, long long a, long long b = 0, long long c = 0) {
    return formatLine(format, {{a}, {b}, {c}});
}

} // namespace

SavedPatch::SavedPatch(const Defaults& d) {
    saved_.setMix(d.mix);
    std::copy(d.params.begin(), d.params.end(), saved_.bytes.begin() + PatchData::kFirstParam);
}

void SavedPatch::init(PatchData& edit) const {
    // Bytes of the edit buffer before kMix are left as they are.
    std::copy(saved_.bytes.begin() + PatchData::kMix, saved_.bytes.end(), edit.bytes.begin() + PatchData::kMix);
}

Loaded loadValue(const ParamDesc& d, std::uint8_t byte) {
    PatchData p;
    p[static_cast<std::size_t>(d.byte)] = byte;
    ParamDesc single = d;
    // Without the low byte the value is plain sign * byte + offset, with no radix applied.
    single.lowByte = -1;
    return loadValue(single, p);
}

// Changes nothing in the patch it is given: masking and correcting happen on copies, and the
// result says what to show and which bytes belong in the patch. loadAll does the writing.
Loaded loadValue(const ParamDesc& d, const PatchData& given) {
    Loaded l;
    PatchData patch = given;
    std::uint8_t& masked = patch[static_cast<std::size_t>(d.byte)];
    // A mask of 0x7F turns 0x85 into 0x05. This is flagged apart from a correction because loadAll
    // stores it without reporting it.
    if ((masked & d.loadMask) != masked) {
        masked = static_cast<std::uint8_t>(masked & d.loadMask);
        l.masked = true;
    }
    const std::uint8_t byte = masked;
    l.byte = byte;
    if (d.lowByte >= 0) l.lowByte = patch[static_cast<std::size_t>(d.lowByte)];
    switch (d.kind) {
    case ControlKind::NumEdit: {
        // The mode is found from the byte once and then used for reading, clamping and storing
        // back; a different mode in any of these would give another range or base.
        l.mode = modeOf(d, byte);
        const long long wanted = rawShown(d, patch, l.mode);
        l.shown = clampShown(d, wanted, l.mode);
        // Two bytes are also corrected when they are not the quotient and
        // remainder of their value (a low byte past the radix).
        PatchData canonical = patch;
        // The round trip finds bytes that are not in canonical form even when the value is in
        // range: with radix 100 and offset 0, bytes 3 and 120 show 420, which is stored back as 4
        // and 20.
        storeShown(d, l.shown, canonical, l.mode);
        const std::uint8_t keptLow = d.lowByte >= 0 ? canonical[static_cast<std::size_t>(d.lowByte)] : 0;
        if (l.shown != wanted || canonical[static_cast<std::size_t>(d.byte)] != byte || keptLow != l.lowByte) {
            l.corrected = true;
            l.byte = canonical[static_cast<std::size_t>(d.byte)];
            l.lowByte = keptLow;
        }
        break;
    }
    case ControlKind::Combo:
        // The item index is the byte; a byte past the last item selects none
        // and stays as it is.
        l.shown = byte <= std::max(d.max, 0) ? byte : -1;
        break;
    case ControlKind::Radio: {
        // The button index is the position of the byte in codes: with codes 0, 2, 1 the byte 2
        // lights button 1.
        auto it = std::find(d.codes.begin(), d.codes.end(), byte);
        l.shown = it == d.codes.end() ? -1 : static_cast<int>(it - d.codes.begin());
        // The fallback changes only the button shown; the byte is kept and not marked as
        // corrected. Without a valid fallback, -1 selects no button.
        if (l.shown < 0 && d.fallback >= 0 && d.fallback < static_cast<int>(d.codes.size())) l.shown = d.fallback;
        break;
    }
    case ControlKind::Graphic:
        // Shown as the nearest item; the byte stays as it is.
        l.shown = std::clamp<int>(byte, 0, std::max(d.max, 0));
        break;
    case ControlKind::Cleared:
        l.byte = 0;
        break;
    // Any non-zero byte shows as checked and is kept; storeShown writes 1.
    case ControlKind::Check: l.shown = byte != 0 ? 1 : 0; break;
    }
    return l;
}

// Works on a scratch patch and returns only the main byte, so for a value with a sign byte the
// direction is lost: -5 gives 5.
std::uint8_t storeValue(const ParamDesc& d, int shown) {
    PatchData p;
    ParamDesc single = d;
    single.lowByte = -1;
    storeShown(single, shown, p);
    return p[static_cast<std::size_t>(d.byte)];
}

void storeShown(const ParamDesc& d, int shown, PatchData& edit, int mode) {
    std::uint8_t& byte = edit[static_cast<std::size_t>(d.byte)];
    switch (d.kind) {
    case ControlKind::NumEdit:
        if (const StoreMode* m = modeAt(d, mode)) {
            // Clamped before it is converted, so that the stored byte stays within what the mode
            // allows.
            const long long v = clampShown(d, shown, mode);
            byte = toByte(m->base + static_cast<long long>(m->sign) * v);
        } else if (d.signByte >= 0) {
            // Zero counts as up, so that every value has one stored form.
            byte = toByte(shown < 0 ? -static_cast<long long>(shown) : shown);
            // Size and direction are stored apart: -5 becomes byte 5 with direction 0, and 5
            // becomes byte 5 with direction 1.
            edit[static_cast<std::size_t>(d.signByte)] = shown < 0 ? 0 : 1;
        } else if (d.lowByte >= 0 && d.radix > 0) {
            // A value below the offset is stored as 0, since a negative one would give a negative
            // quotient and remainder.
            const long long v = std::max<long long>(static_cast<long long>(shown) - d.offset, 0);
            // 325 with radix 100 gives 3 here and 25 in the low byte. The range has to keep the
            // quotient within 255: toByte would cap it while the remainder is stored unchanged.
            byte = toByte(v / d.radix);
            edit[static_cast<std::size_t>(d.lowByte)] = toByte(v % d.radix);
        } else {
            // Undoes rawShown for a sign of 1 or -1, each being its own inverse: with sign -1 and
            // offset 10, byte 4 shows 6, and -(6 - 10) is 4 again.
            byte = toByte(d.sign * (static_cast<long long>(shown) - d.offset));
        }
        break;
    case ControlKind::Radio:
        // An index without a button, such as -1 for none chosen, stores 0.
        byte = (shown >= 0 && shown < static_cast<int>(d.codes.size())) ? toByte(d.codes[static_cast<std::size_t>(shown)])
                                                                         : 0;
        break;
    case ControlKind::Combo:
    case ControlKind::Graphic: byte = toByte(shown); break;
    case ControlKind::Cleared: byte = 0; break;
    case ControlKind::Check: byte = shown != 0 ? 1 : 0; break;
    }
}

// Fills `shown` with one entry per row, in table order, so both can be indexed alike. Rows are
// read from the buffer as earlier rows left it. The result is true only if a row not kept was
// corrected; masking and clearing do not count.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown,
             const std::function<bool(const ParamDesc&)>& keep) {
    bool corrected = false;
    shown.clear();
    for (const ParamDesc& d : table) {
        Loaded l = loadValue(d, edit);
        if (keep && keep(d)) {
            // Shown in range when its field comes up; stored as it is until then.
            l.corrected = false;
            l.masked = false;
            // loadValue may have put a masked or corrected byte here, so the stored one is put
            // back. The `continue` below also skips the zeroing of a Cleared row.
            l.byte = edit[static_cast<std::size_t>(d.byte)];
            if (d.lowByte >= 0) l.lowByte = edit[static_cast<std::size_t>(d.lowByte)];
            shown.push_back(l);
            continue;
        }
        // Not a correction the device or the project hears of either.
        if (l.masked) edit[static_cast<std::size_t>(d.byte)] = l.byte;
        if (l.corrected) {
            edit[static_cast<std::size_t>(d.byte)] = l.byte;
            if (d.lowByte >= 0) edit[static_cast<std::size_t>(d.lowByte)] = l.lowByte;
            // A signed value is corrected as its edit stores it: size and direction.
            if (d.signByte >= 0) storeShown(d, l.shown, edit, l.mode);
            corrected = true;
        }
        // Not a correction the device or the project hears of.
        if (d.kind == ControlKind::Cleared) edit[static_cast<std::size_t>(d.byte)] = 0;
        shown.push_back(l);
    }
    return corrected;
}

// The position in `order` decides, not that in `changed`: with order 4, 5, 6 and changed 6, 4 the
// result is 6. -1 when none of them changed.
int lastChanged(std::span<const int> order, const std::vector<int>& changed) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (std::find(changed.begin(), changed.end(), *it) != changed.end()) return *it;
    return -1;
}

Range modeRange(const ParamDesc& d, int mode) {
    const StoreMode* m = mode >= 0 ? modeAt(d, mode) : nullptr;
    if (!m) return {d.min, d.max};
    // INT_MIN and INT_MAX mark an end that the mode leaves to the descriptor: a mode with only a
    // Min of 1, in a descriptor of 0..50, gives 1..50.
    return {m->min == INT_MIN ? d.min : m->min, m->max == INT_MAX ? d.max : m->max};
}

int modeShown(const ParamDesc& d, int mode, int shown) { return clampShown(d, shown, mode); }

std::string formatShown(const ParamDesc& d, int shown) {
    if (d.text && d.text->show) return d.text->show(shown);
    // With a textScale of 10 the value 5 reads "50"; parseTyped divides by the same scale.
    const long long v = static_cast<long long>(shown) * d.textScale;
    if (!d.format) return std::to_string(v);
    return formatted(d.format, v);
}

long long parseTyped(const ParamDesc& d, const std::string& text) {
    // Keeps the division at the end from dividing by zero.
    const int scale = std::max(d.textScale, 1);
    std::size_t i = 0, end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < end && blank(text[i])) ++i;
    while (end > i && blank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Text that is not a whole number gives 1, be it empty, a lone sign or one with a stray
    // character.
    if (i == end) return 1;
    long long v = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 1;
        v = std::min(v * 10 + (c - '0'), kTypedCap); // far past any range; the control clamps it
    }
    // The division drops the remainder towards zero: with scale 10, "57" gives 5 and "-57" gives
    // -5.
    return (negative ? -v : v) / scale;
}

const char* itemName(const ParamDesc& d, int index) {
    if (d.names.empty()) return "";
    return d.names[static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(d.names.size()) - 1))];
}

// Takes a printf format known only at run time and hands snprintf one conversion at a time, with
// an argument of matching type. Arguments left over are ignored, so callers may pass more than the
// format uses.
std::string formatLine(const char* format, const std::vector<FormatArg>& args) {
    std::string out;
    if (!format) return out;
    std::size_t next = 0;
    for (const char* c = format; *c;) {
        if (*c != '%') {
            out += *c++;
            continue;
        }
        if (c[1] == '%') {
            out += '%';
            c += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        const char* start = c++;
        while (*c && std::strchr("-+ #0", *c)) ++c;
        while (*c >= '0' && *c <= '9') ++c;
        if (*c == '.') {
            ++c;
            while (*c >= '0' && *c <= '9') ++c;
        }
        // Numbers are held as long long, so "%5hd" is rebuilt as "%5lld"; a length that does not
        // match the argument would be undefined behaviour.
        const std::string flagsWidth(start, c); // "%", flags, width, precision
        while (*c && std::strchr("hlLqjzt", *c)) ++c; // the length is ours to choose
        const char conv = *c ? *c++ : '\0';
        if (conv == '\0') break;
        // With no argument left the conversion prints nothing, and the text after it still
        // follows.
        if (next >= args.size()) continue;
        const FormatArg& a = args[next++];
        char buf[128];
        switch (conv) {
        case 'd':
        case 'i': std::snprintf(buf, sizeof buf, (flagsWidth + "lld").c_str(), a.number); break;
        case 'u':
        case 'x':
        case 'X':
            // A negative number prints as its 64-bit pattern: -1 with %X gives sixteen F digits.
            std::snprintf(buf, sizeof buf, (flagsWidth + "ll" + conv).c_str(), static_cast<unsigned long long>(a.number));
            break;
        case 'c': std::snprintf(buf, sizeof buf, (flagsWidth + "c").c_str(), static_cast<int>(a.number)); break;
        case 's':
            if (a.text) std::snprintf(buf, sizeof buf, (flagsWidth + "s").c_str(), a.text);
            else std::snprintf(buf, sizeof buf, (flagsWidth + "lld").c_str(), a.number);
            break;
        default: buf[0] = '\0'; break; // a conversion no table uses
        }
        out += buf;
    }
    return out;
}

// Prints the stored value without clamping it, so a byte out of range appears as it is. A row
// without a print format writes nothing.
void printLine(std::ostream& out, const ParamDesc& d, const PatchData& patch) {
    const std::uint8_t byte = patch[static_cast<std::size_t>(d.byte)];
    if (!d.modes.empty()) {
        const int mode = modeOf(d, byte);
        const StoreMode* m = modeAt(d, mode);
        // The format gets the shown amount, then the signed distance from the base: base 100, sign
        // -1 and byte 97 give 3 and -3.
        if (m->print) out << formatted(m->print, rawShown(d, patch, mode), byte - m->base);
        return;
    }
    if (!d.print) return;
    const long long shown = rawShown(d, patch, -1);
    if (!d.names.empty()) {
        // The name comes first, then the number. A byte past the last item prints the last name
        // but keeps its own number.
        out << formatLine(d.print, {{0, itemName(d, byte)}, {byte + d.offset}});
    } else if (d.signByte >= 0) {
        const bool down = patch[static_cast<std::size_t>(d.signByte)] == 0;
        // `shown` is negative when the direction is down, while the second argument is the size
        // without a sign, so a format for down can use either through its order of conversions.
        out << formatted(down && d.printDown ? d.printDown : d.print, shown, byte);
    } else if (d.lowByte >= 0) {
        out << formatted(d.print, shown, byte, patch[static_cast<std::size_t>(d.lowByte)]);
    } else if (d.textScale != 1) {
        // The scaled value comes first here, as the edit shows it, and the unscaled one second.
        out << formatted(d.print, shown * d.textScale, shown);
    } else {
        out << formatted(d.print, shown, byte);
    }
}

void printAll(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch) {
    for (const ParamDesc& d : table) printLine(out, d, patch);
}

// Gives 0.0 when the descriptor has no parser, which a caller cannot tell from a parsed zero.
double parseShown(const ParamDesc& d, const std::string& text) {
    return d.text && d.text->parse ? d.text->parse(text) : 0.0;
}

} // namespace klv::editor
