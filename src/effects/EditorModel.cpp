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
    case ControlKind::ModeAmount: {
        const ModeAmount m = splitModeAmount(d, byte);
        l.mode = m.mode;
        l.shown = m.amount;
        l.byte = storeValue(d, m.amount, m.mode);
        l.corrected = l.byte != byte;
        break;
    }
    }
    return l;
}

namespace {

int modeCount(const ParamDesc& d) { return std::max(static_cast<int>(d.codes.size()), 1); }

int modeFirst(const ParamDesc& d, int mode) {
    return d.codes.empty() ? 0 : d.codes[static_cast<std::size_t>(std::clamp(mode, 0, modeCount(d) - 1))];
}

int modeLast(const ParamDesc& d, int mode) {
    mode = std::clamp(mode, 0, modeCount(d) - 1);
    const int last = mode + 1 < static_cast<int>(d.codes.size()) ? d.codes[static_cast<std::size_t>(mode + 1)] - 1 : d.max;
    return std::max(last, modeFirst(d, mode));
}

} // namespace

ModeAmount splitModeAmount(const ParamDesc& d, int byte) {
    byte = std::clamp(byte, modeFirst(d, 0), modeLast(d, modeCount(d) - 1));
    int mode = 0;
    while (mode + 1 < modeCount(d) && byte >= modeFirst(d, mode + 1)) ++mode;
    return {mode, byte - modeFirst(d, mode) + d.offset};
}

int amountMin(const ParamDesc& d) { return d.offset; }

int amountMax(const ParamDesc& d, int mode) { return modeLast(d, mode) - modeFirst(d, mode) + d.offset; }

std::uint8_t storeValue(const ParamDesc& d, int shown, int mode) {
    int v = shown;
    switch (d.kind) {
    case ControlKind::NumEdit: v = shown - d.offset; break;
    case ControlKind::Combo: break;
    case ControlKind::Radio:
        v = (shown >= 0 && shown < static_cast<int>(d.codes.size())) ? d.codes[static_cast<std::size_t>(shown)] : 0;
        break;
    case ControlKind::ModeAmount:
        v = modeFirst(d, mode) + std::clamp(shown, amountMin(d), amountMax(d, mode)) - d.offset;
        break;
    }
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
    if (!d.format) return std::to_string(shown);
    char buf[64];
    std::snprintf(buf, sizeof buf, d.format, shown);
    return buf;
}

} // namespace klv::editor
