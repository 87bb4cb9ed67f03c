#include "effects/EditorModel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace klv::editor {

SavedPatch::SavedPatch(const Defaults& d) {
    saved_.setMix(d.mix);
    std::copy(d.params.begin(), d.params.end(), saved_.bytes.begin() + PatchData::kFirstParam);
}

void SavedPatch::init(PatchData& edit) const {
    std::copy(saved_.bytes.begin() + PatchData::kMix, saved_.bytes.end(), edit.bytes.begin() + PatchData::kMix);
}

Loaded loadValue(const ParamDesc& d, std::uint8_t byte) {
    Loaded l;
    l.byte = byte;
    switch (d.kind) {
    case ControlKind::NumEdit: {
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
    case ControlKind::Radio: {
        auto it = std::find(d.codes.begin(), d.codes.end(), byte);
        l.shown = it == d.codes.end() ? -1 : static_cast<int>(it - d.codes.begin());
        break;
    }
    }
    return l;
}

Loaded loadValue(const ParamDesc& d, const PatchData& patch) {
    if (d.encoding != Encoding::SignedPair) return loadValue(d, patch[static_cast<std::size_t>(d.byte)]);
    const int size = patch[static_cast<std::size_t>(d.byte)];
    const int wanted = patch[static_cast<std::size_t>(d.signByte)] != 0 ? size : -size;
    Loaded l;
    l.shown = std::max(std::min(wanted, d.max), d.min);
    l.corrected = l.shown != wanted;
    l.byte = static_cast<std::uint8_t>(l.corrected ? std::abs(l.shown) : size);
    return l;
}

void storeShown(const ParamDesc& d, int shown, PatchData& patch) {
    if (d.encoding == Encoding::SignedPair) {
        // Zero counts as up, so that every value has one stored form.
        patch[static_cast<std::size_t>(d.byte)] = static_cast<std::uint8_t>(std::min(std::abs(shown), 255));
        patch[static_cast<std::size_t>(d.signByte)] = shown < 0 ? 0 : 1;
        return;
    }
    patch[static_cast<std::size_t>(d.byte)] = storeValue(d, shown);
}

int itemIndex(const ParamDesc& d, int byte) {
    if (d.items.empty()) return 0;
    return std::clamp(byte, 0, static_cast<int>(d.items.size()) - 1);
}

const char* itemText(const ParamDesc& d, int byte) {
    return d.items.empty() ? "" : d.items[static_cast<std::size_t>(itemIndex(d, byte))];
}

std::uint8_t storeValue(const ParamDesc& d, int shown) {
    int v = shown;
    if (d.kind == ControlKind::NumEdit) v = shown - d.offset;
    if (d.kind == ControlKind::Radio)
        v = (shown >= 0 && shown < static_cast<int>(d.codes.size())) ? d.codes[static_cast<std::size_t>(shown)] : 0;
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown) {
    bool corrected = false;
    shown.clear();
    for (const ParamDesc& d : table) {
        const Loaded l = loadValue(d, edit);
        if (l.corrected) {
            storeShown(d, l.shown, edit);
            corrected = true;
        }
        shown.push_back(l);
    }
    return corrected;
}

std::string formatShown(const ParamDesc& d, int shown) {
    if (!d.format) return std::to_string(shown);
    char buf[64];
    std::snprintf(buf, sizeof buf, d.format, shown);
    return buf;
}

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
        std::string spec(start, c);
        while (*c && std::strchr("hlLqjzt", *c)) ++c; // the length is ours to choose
        const char conv = *c ? *c++ : '\0';
        if (conv == '\0') break;
        if (next >= args.size()) continue;
        const FormatArg& a = args[next++];
        char buf[128];
        switch (conv) {
        case 'd':
        case 'i': std::snprintf(buf, sizeof buf, (spec + "lld").c_str(), a.number); break;
        case 'u':
        case 'x':
        case 'X':
            std::snprintf(buf, sizeof buf, (spec + "ll" + conv).c_str(), static_cast<unsigned long long>(a.number));
            break;
        case 'c': std::snprintf(buf, sizeof buf, (spec + "c").c_str(), static_cast<int>(a.number)); break;
        case 's':
            if (a.text) std::snprintf(buf, sizeof buf, (spec + "s").c_str(), a.text);
            else std::snprintf(buf, sizeof buf, (spec + "lld").c_str(), a.number);
            break;
        default: buf[0] = '\0'; break; // a conversion no table uses
        }
        out += buf;
    }
    return out;
}

std::string printLine(const ParamDesc& d, const PatchData& patch) {
    if (!d.print) return {};
    const int byte = patch[static_cast<std::size_t>(d.byte)];
    int shown = byte + d.offset;
    const char* format = d.print;
    if (d.encoding == Encoding::SignedPair) {
        const bool up = patch[static_cast<std::size_t>(d.signByte)] != 0;
        shown = up ? byte : -byte;
        if (!up && d.printDown) format = d.printDown;
    } else if (d.kind == ControlKind::Combo) {
        shown = itemIndex(d, byte);
    } else if (d.kind == ControlKind::Radio) {
        shown = loadValue(d, static_cast<std::uint8_t>(byte)).shown;
    }
    std::vector<FormatArg> args;
    const std::vector<PrintArg> wanted = d.printArgs.empty() ? std::vector<PrintArg>{PrintArg::Shown} : d.printArgs;
    for (PrintArg a : wanted) {
        switch (a) {
        case PrintArg::Shown: args.push_back({shown, nullptr}); break;
        case PrintArg::Byte: args.push_back({byte, nullptr}); break;
        case PrintArg::Item: args.push_back({0, itemText(d, byte)}); break;
        case PrintArg::Number: args.push_back({itemIndex(d, byte) + 1, nullptr}); break;
        }
    }
    return formatLine(format, args);
}

void printAll(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch) {
    for (const ParamDesc& d : table) out << printLine(d, patch);
}

} // namespace klv::editor
