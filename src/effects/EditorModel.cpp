#include "effects/EditorModel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>

namespace klv::editor {

namespace {

int buttonCount(const ParamDesc& d) {
    return static_cast<int>(d.choices.empty() ? d.codes.size() : d.choices.size());
}

int buttonCode(const ParamDesc& d, int i) {
    const auto k = static_cast<std::size_t>(i);
    return d.choices.empty() ? d.codes[k] : d.choices[k].code;
}

const Choice& choiceAt(const ParamDesc& d, int choice) {
    return d.choices[static_cast<std::size_t>(std::clamp(choice, 0, static_cast<int>(d.choices.size()) - 1))];
}

// Max first, then Min, as the numeric edit clamps.
int editClamp(int v, int min, int max) { return std::max(std::min(v, max), min); }

// One print line: `fmt` with the value (and value * scale first when scaled),
// passed unsigned where the format converts with %u.
std::string formatLine(const char* fmt, int value, int scale) {
    bool asUnsigned = false;
    for (const char* c = fmt; *c; ++c) {
        if (*c != '%') continue;
        if (c[1] == '%') {
            ++c;
            continue;
        }
        const char* conv = c + 1;
        while (*conv && std::string_view("+- #0123456789.").find(*conv) != std::string_view::npos) ++conv;
        asUnsigned = *conv == 'u';
        break;
    }
    char buf[256];
    if (scale != 1) {
        if (asUnsigned)
            std::snprintf(buf, sizeof buf, fmt, static_cast<unsigned>(value * scale), static_cast<unsigned>(value));
        else std::snprintf(buf, sizeof buf, fmt, value * scale, value);
    } else if (asUnsigned) {
        std::snprintf(buf, sizeof buf, fmt, static_cast<unsigned>(value));
    } else {
        std::snprintf(buf, sizeof buf, fmt, value);
    }
    return buf;
}

} // namespace

int choiceOf(const ParamDesc& d, int byte) {
    const int n = buttonCount(d);
    if (d.kind == ControlKind::Radio) {
        for (int i = 0; i < n; ++i)
            if (buttonCode(d, i) == byte) return i;
        return d.fallback >= 0 && d.fallback < n ? d.fallback : -1;
    }
    if (d.kind != ControlKind::NumEdit || d.choices.empty()) return -1;
    int chosen = 0;
    for (int i = 0; i < n; ++i)
        if (d.choices[static_cast<std::size_t>(i)].code <= byte) chosen = i;
    return chosen;
}

int choiceShown(const ParamDesc& d, int choice, int shown) {
    if (d.choices.empty()) return editClamp(shown, d.min, d.max);
    const Choice& c = choiceAt(d, choice);
    return editClamp(shown, c.min, c.max);
}

std::uint8_t storeValue(const ParamDesc& d, int choice, int shown) {
    if (d.choices.empty()) return storeValue(d, shown);
    const Choice& c = choiceAt(d, choice);
    return static_cast<std::uint8_t>(std::clamp(c.code + editClamp(shown, c.min, c.max) - c.min, 0, 255));
}

SavedPatch::SavedPatch(const Defaults& d) {
    saved_.setMix(d.mix);
    std::copy(d.params.begin(), d.params.end(), saved_.bytes.begin() + PatchData::kFirstParam);
}

void SavedPatch::init(PatchData& edit) const {
    std::copy(saved_.bytes.begin() + PatchData::kMix, saved_.bytes.end(), edit.bytes.begin() + PatchData::kMix);
}

Loaded loadValue(const ParamDesc& d, std::uint8_t byte) {
    Loaded l;
    if ((byte & d.loadMask) != byte) {
        byte = static_cast<std::uint8_t>(byte & d.loadMask);
        l.masked = true;
    }
    l.byte = byte;
    switch (d.kind) {
    case ControlKind::NumEdit: {
        if (!d.choices.empty()) {
            l.choice = choiceOf(d, byte);
            const Choice& c = choiceAt(d, l.choice);
            const int wanted = byte - c.code + c.min;
            l.shown = editClamp(wanted, c.min, c.max);
            if (l.shown != wanted) {
                l.corrected = true;
                l.byte = storeValue(d, l.choice, l.shown);
            }
            break;
        }
        const int wanted = byte + d.offset;
        // Max first, then Min, as the numeric edit clamps.
        l.shown = std::max(std::min(wanted, d.max), d.min);
        if (l.shown != wanted) {
            l.corrected = true;
            l.byte = storeValue(d, l.shown);
        }
        break;
    }
    case ControlKind::Combo:
        l.shown = std::clamp<int>(byte, 0, std::max(d.max, 0));
        if (l.shown != byte) {
            l.corrected = true;
            l.byte = static_cast<std::uint8_t>(l.shown);
        }
        break;
    case ControlKind::Radio: l.shown = choiceOf(d, byte); break;
    }
    return l;
}

std::uint8_t storeValue(const ParamDesc& d, int shown) {
    int v = shown;
    if (d.kind == ControlKind::NumEdit) v = shown - d.offset;
    if (d.kind == ControlKind::Radio) v = (shown >= 0 && shown < buttonCount(d)) ? buttonCode(d, shown) : 0;
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown) {
    bool corrected = false;
    shown.clear();
    for (const ParamDesc& d : table) {
        const Loaded l = loadValue(d, edit[static_cast<std::size_t>(d.byte)]);
        if (l.corrected || l.masked) edit[static_cast<std::size_t>(d.byte)] = l.byte;
        corrected = corrected || l.corrected;
        shown.push_back(l);
    }
    return corrected;
}

std::string formatShown(const ParamDesc& d, int shown) {
    const int v = shown * d.scale;
    if (!d.format) return std::to_string(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, d.format, v);
    return buf;
}

long long parseShown(const ParamDesc& d, const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    const int scale = d.scale != 0 ? d.scale : 1;
    long long n = scale;
    if (first != std::string::npos) {
        const char* b = text.data() + first;
        const char* e = text.data() + last + 1;
        if (*b == '+' && e - b > 1 && b[1] != '-') ++b;
        long long v = 0;
        const auto [end, err] = std::from_chars(b, e, v);
        if (end == e && err == std::errc()) n = v;
        else if (end == e && err == std::errc::result_out_of_range) n = *b == '-' ? LLONG_MIN : LLONG_MAX;
    }
    return n / scale;
}

void printTable(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch) {
    for (const ParamDesc& d : table) {
        const int byte = patch[static_cast<std::size_t>(d.byte)];
        const char* fmt = d.print;
        int value = byte + d.offset;
        if (d.kind == ControlKind::Radio) {
            const int i = choiceOf(d, byte);
            fmt = i >= 0 && !d.choices.empty() ? d.choices[static_cast<std::size_t>(i)].print : nullptr;
        } else if (!d.choices.empty()) {
            const Choice& c = choiceAt(d, choiceOf(d, byte));
            if (c.print) fmt = c.print;
            value = byte - c.code + c.min;
        }
        if (fmt) out << formatLine(fmt, value, d.scale);
    }
}

} // namespace klv::editor
