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

// How a Radio row's buttons look: radio buttons, or picture buttons of which
// the chosen one is lit.
enum class ChoiceLook { RadioButtons, LitButtons };

// One button of a choice. For a Radio row it stores `code`. For a NumEdit row
// the buttons split the byte into ranges, one each: the byte chooses the last
// button whose `code` is not above it, the edit then shows code..code + (max -
// min) as min..max (stored = code + shown - min), and a click keeps the shown
// value inside the new range.
struct Choice {
    const char* name = "";
    int code = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int min = 0, max = 0;           // NumEdit: the edit's range with this button chosen
    bool enabled = true;            // NumEdit: whether the edit can be changed then
    const char* print = nullptr;    // the print line while this button is chosen
};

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
    std::vector<Choice> choices{};   // Radio: its buttons (instead of codes); NumEdit: its ranges
    ChoiceLook look = ChoiceLook::RadioButtons;
    int fallback = -1;              // Radio: the button shown for a byte no code matches
    int loadMask = 0xFF;            // Load keeps only these bits of the byte, reporting no change
    int scale = 1;                  // NumEdit: the text shows value * scale; typed text is divided by it
    std::vector<const char*> items{}; // Combo: its item texts, when they never change
    const char* print = nullptr;    // the print line of the shown value (value * scale, value when scaled)
};

// What a control shows for a stored byte, and whether showing it had to
// correct the byte (it was outside the control's range).
struct Loaded {
    int shown = 0;   // NumEdit: value; Combo: item index; Radio: button index, -1 for none
    bool corrected = false;
    std::uint8_t byte = 0; // the byte to keep: the corrected one when corrected
    int choice = -1;       // NumEdit with choices: the chosen button
    bool masked = false;   // loadMask changed the byte (kept without a change report)
};

Loaded loadValue(const ParamDesc& d, std::uint8_t byte);

// The byte a control's value is stored as.
std::uint8_t storeValue(const ParamDesc& d, int shown);
// The byte of a NumEdit with choices: button `choice` chosen, `shown` in the
// edit (clamped into that button's range first).
std::uint8_t storeValue(const ParamDesc& d, int choice, int shown);
// The value the edit shows after button `choice` is clicked while it showed
// `shown`: the same, moved into the new button's range.
int choiceShown(const ParamDesc& d, int choice, int shown);
// The button a byte chooses: exact code for Radio (else `fallback`), the range
// for NumEdit; -1 when none.
int choiceOf(const ParamDesc& d, int byte);

// Load of a whole descriptor table: the shown values, and the edit buffer
// with corrected bytes written back. True when anything was corrected.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown);

// A shown value formatted as the control shows it.
std::string formatShown(const ParamDesc& d, int shown);

// The value a typed text gives a scaled edit: the number divided by the scale,
// a text that is no number counting as `scale` (one step).
long long parseShown(const ParamDesc& d, const std::string& text);

// The print lines of a patch for a table, in table order, values as the
// editor shows them but not clamped (the patch may not be the one shown).
void printTable(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch);

} // namespace klv::editor
