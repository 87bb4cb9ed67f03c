#pragma once
// What every effect editor shares, apart from widgets: its remembered patch,
// its default block, and one descriptor per parameter that says how a byte is
// shown and stored.

#include "library/PatchData.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace klv::editor {

// DefaultMix, then DefaultParams for bytes 3..37; unlisted bytes are 0.
struct Defaults {
    std::uint8_t mix = 0;
    std::array<std::uint8_t, PatchData::kParamCount> params{};
};

// The editor's remembered copy of a patch: Init restores its mix and parameters.
class SavedPatch {
public:
    explicit SavedPatch(const Defaults& d);
    const PatchData& data() const { return saved_; }
    void save(const PatchData& edit) { saved_ = edit; }
    // Bytes 2..37 into the edit buffer; type and bank stay.
    void init(PatchData& edit) const;

private:
    PatchData saved_;
};

enum class ControlKind { NumEdit, Combo, Radio };

// A numeric edit's own text: what a value shows and what a typed text gives.
// `parse` may return any real number (the edit clamps it to Min..Max); it
// reads what the text begins with, so text that is no number gives 0.
struct ValueText {
    std::string (*show)(int shown) = nullptr;
    double (*parse)(const std::string& text) = nullptr;
};

// A row names only what it sets: `{.name = "RevtEdit", .byte = 4, .min = 1, ...}`.
// Every member needs a default initialiser, else the warning about missing
// initialisers fires on every row that leaves it out.
struct ParamDesc {
    const char* name = "";   // the control's name, e.g. "RevtEdit"
    int byte = 3;            // the PatchData byte, 3..37
    ControlKind kind = ControlKind::NumEdit;
    int offset = 0;          // NumEdit: shown = byte + offset
    int min = 0;             // NumEdit: shown range; Combo: 0
    int max = 127;           // NumEdit: shown range; Combo: last item index
    const char* format = nullptr; // NumEdit: printf format of the shown value, e.g. "%+3d"
    std::vector<int> codes{}; // Radio: the byte value of each button
    int x = 0, y = 0, w = 0, h = 0; // place on the panel
    const ValueText* text = nullptr; // NumEdit: its own text, instead of `format`
    bool ext = false;        // on the extended panel (EXTRA bank) rather than the control panel
};

// What a control shows for a stored byte, and whether showing it had to
// correct the byte (it was outside the control's range).
struct Loaded {
    int shown = 0;   // NumEdit: value; Combo: item index; Radio: button index, -1 for none
    bool corrected = false;
    std::uint8_t byte = 0; // the byte to keep: the corrected one when corrected
};

Loaded loadValue(const ParamDesc& d, std::uint8_t byte);

// The byte a control's value is stored as.
std::uint8_t storeValue(const ParamDesc& d, int shown);

// Load of a whole descriptor table: the shown values, and the edit buffer
// with corrected bytes written back. True when anything was corrected.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown);

// A shown value formatted as the control shows it.
std::string formatShown(const ParamDesc& d, int shown);

// The value a typed text gives a control with its own text (not yet clamped).
double parseShown(const ParamDesc& d, const std::string& text);

} // namespace klv::editor
