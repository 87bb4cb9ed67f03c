#include "effects/EditorModel.h"

#include <algorithm>
#include <cstdio>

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
        const Loaded l = loadValue(d, edit[static_cast<std::size_t>(d.byte)]);
        if (l.corrected) {
            edit[static_cast<std::size_t>(d.byte)] = l.byte;
            corrected = true;
        }
        shown.push_back(l);
    }
    return corrected;
}

std::string formatShown(const ParamDesc& d, int shown) {
    if (d.text && d.text->show) return d.text->show(shown);
    if (!d.format) return std::to_string(shown);
    char buf[64];
    std::snprintf(buf, sizeof buf, d.format, shown);
    return buf;
}

double parseShown(const ParamDesc& d, const std::string& text) {
    return d.text && d.text->parse ? d.text->parse(text) : 0.0;
}

} // namespace klv::editor
