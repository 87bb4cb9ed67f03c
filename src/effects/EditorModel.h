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

// NumEdit, Combo, Radio: one control shows the byte.
// ModeAmount: the byte packs a mode (a radio button each) and an amount (a
// numeric edit): mode i covers bytes codes[i] .. codes[i + 1] - 1, the last
// one up to `max`; its amount is byte - codes[i] + offset.
enum class ControlKind { NumEdit, Combo, Radio, ModeAmount };

// A radio button of a Radio or ModeAmount parameter.
struct ButtonDesc {
    const char* name = "";    // e.g. "CompRadio"
    const char* caption = ""; // the text beside it
    int x = 0, y = 0, w = 0, h = 0;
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
    std::vector<int> codes{}; // Radio: the byte value of each button; ModeAmount: each mode's first byte
    int x = 0, y = 0, w = 0, h = 0; // place on the panel
    // Radio, ModeAmount: the buttons, one per code. Without them a Radio's
    // buttons are named after `name` and stacked below its place.
    std::vector<ButtonDesc> buttons{};
};

// What a control shows for a stored byte, and whether showing it had to
// correct the byte (it was outside the control's range).
struct Loaded {
    int shown = 0;   // NumEdit: value; Combo: item index; Radio: button index, -1 for none; ModeAmount: amount
    int mode = -1;   // ModeAmount: the mode's button
    bool corrected = false;
    std::uint8_t byte = 0; // the byte to keep: the corrected one when corrected
};

Loaded loadValue(const ParamDesc& d, std::uint8_t byte);

// The byte a control's value is stored as (`mode`: a ModeAmount's button).
std::uint8_t storeValue(const ParamDesc& d, int shown, int mode = 0);

// ModeAmount: a byte (clamped to the modes' bytes) as mode and amount, and
// the amount range of a mode.
struct ModeAmount {
    int mode = 0;
    int amount = 0;
};
ModeAmount splitModeAmount(const ParamDesc& d, int byte);
int amountMin(const ParamDesc& d);
int amountMax(const ParamDesc& d, int mode);

// Load of a whole descriptor table: the shown values, and the edit buffer
// with corrected bytes written back. True when anything was corrected.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown);

// A shown value formatted as the control shows it.
std::string formatShown(const ParamDesc& d, int shown);

} // namespace klv::editor
