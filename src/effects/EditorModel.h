// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every effect editor shares, apart from widgets: its remembered patch,
// its default block, and one descriptor per parameter that says how a byte is
// shown, stored and printed.

#include "library/PatchData.h"

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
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

enum class ControlKind {
    NumEdit,
    Combo,
    Radio,
    Graphic, // set only by a graphic of the form (a note grid): Load keeps the byte, Print names it
    Cleared, // shown by no control; Load sets it to 0 without a change notification (a sync flag)
    Check,   // a check box: ticked for any byte but 0, which Load keeps; a click stores 1 or 0
};

// One of the ways a numeric edit's value can be stored, picked by a radio
// button: byte = base + sign * shown. A stored byte shows the first mode
// whose from..to holds it.
struct StoreMode {
    const char* name = "";        // its radio button, e.g. "NormRadio"
    int base = 0;
    int sign = 1;
    int from = 0, to = 255;
    const char* print = nullptr;  // the print line of this mode: shown, then byte - base
    int x = 0, y = 0, w = 0, h = 0; // the radio button on the panel
    const char* caption = nullptr;  // the button's own text, if the panel's picture has none
    // The edit's range while this mode is chosen (a band switch that changes
    // the attack's Max, a fixed mode that pins the value). A bound left unset
    // is the row's own Min or Max. A mode may also disable the edit.
    int min = INT_MIN, max = INT_MAX;
    bool enabled = true;
};

// How a Radio row's buttons look: radio buttons, or picture buttons of which
// the chosen one is lit.
enum class ChoiceLook { RadioButtons, LitButtons };

// A Radio button's own name and place (instead of a stack from the row's place).
struct Button {
    const char* name = "";
    int x = 0, y = 0, w = 0, h = 0;
};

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
    int offset = 0;          // NumEdit: shown = byte + offset; Combo, Graphic: the printed number's
    // NumEdit: -1 counts the shown value from the other end, shown = offset - byte
    // (a threshold whose control runs against its byte).
    int sign = 1;
    int min = 0;             // NumEdit: shown range; Combo: 0
    int max = 127;           // NumEdit: shown range; Combo and Graphic: last item index (a Combo byte past it selects none)
    const char* format = nullptr; // NumEdit: printf format of the shown text, e.g. "%+3d"
    std::vector<int> codes{};  // Radio: the byte value of each button
    int x = 0, y = 0, w = 0, h = 0; // place on the panel

    // A value over two bytes: shown = byte * radix + lowByte + offset, stored
    // back as the quotient and remainder (milliseconds as hundreds and rest).
    int lowByte = -1;
    int radix = 100;
    // A signed value over two bytes: its size in `byte`, its direction in
    // `signByte` (1 up, 0 down); shown = +size or -size, 0 stored as up, and
    // any direction byte but 0 reads as up.
    int signByte = -1;
    // The text shows value * textScale and a typed number is divided by it;
    // a text that is no number reads as one step (ten-millisecond steps).
    int textScale = 1;
    // Radio-selected ways of storing the value (normal and cross feedback).
    std::vector<StoreMode> modes{};
    // Combo and Graphic: the item names Print writes (a byte past the end
    // takes the last name).
    std::span<const char* const> names{};
    // The print line; its arguments follow from the encoding (see printLine).
    const char* print = nullptr;
    // Radio: its buttons' names and places, parallel to `codes`, their look,
    // and the button a byte that no code matches shows (-1: none).
    std::vector<Button> buttons{};
    ChoiceLook look = ChoiceLook::RadioButtons;
    int fallback = -1;
    // Load keeps only these bits of the byte, reporting no change (a switch
    // that the device reads from its lowest bit).
    int loadMask = 0xFF;
    // Combo: its item texts, when they never change.
    std::vector<const char*> items{};
    // NumEdit: its own show and parse, instead of `format` and `textScale`.
    const ValueText* text = nullptr;
    // On the extended panel (EXTRA bank) rather than the control panel.
    bool ext = false;
    // Signed values over two bytes: the line of a downward value.
    const char* printDown = nullptr;
};

// What a control shows for the stored byte(s), and whether showing it had to
// correct them (they were outside the control's range).
struct Loaded {
    int shown = 0;   // NumEdit: value; Combo: item index, -1 past the last; Radio: button index, -1 for none
    bool corrected = false;
    std::uint8_t byte = 0;    // the byte to keep: the corrected one when corrected
    std::uint8_t lowByte = 0; // two-byte values: the low byte to keep
    int mode = -1;            // the store mode shown, -1 without modes
    bool masked = false;      // loadMask changed the byte (kept without a change report)
};

Loaded loadValue(const ParamDesc& d, std::uint8_t byte);
// The same over the patch, for values of two bytes too.
Loaded loadValue(const ParamDesc& d, const PatchData& patch);

// The byte a single-byte control's value is stored as (through mode 0 for a
// value with store modes).
std::uint8_t storeValue(const ParamDesc& d, int shown);

// Stores a shown value into its byte(s) of `edit`, through store mode `mode`.
void storeShown(const ParamDesc& d, int shown, PatchData& edit, int mode = 0);

// The edit's Min and Max while store mode `mode` is chosen.
struct Range {
    int min = 0, max = 0;
};
Range modeRange(const ParamDesc& d, int mode);
// The value the edit shows after mode `mode` is chosen while it showed
// `shown`: the same, moved into the mode's range.
int modeShown(const ParamDesc& d, int mode, int shown);

// Load of a whole descriptor table: the shown values, and the edit buffer
// with corrected bytes written back (and Cleared bytes set to 0). True when
// anything out of range was corrected. The rows `keep` names (the fields of
// an item a list does not show) are shown in range but corrected nothing.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown,
             const std::function<bool(const ParamDesc&)>& keep = {});

// Of the bytes whose controls a Load changed, the one set last in `order`
// (the order in which Load sets those controls); -1 when none of them changed.
int lastChanged(std::span<const int> order, const std::vector<int>& changed);

// A shown value formatted as the control shows it.
std::string formatShown(const ParamDesc& d, int shown);

// The value a typed text gives a control with a text scale: the number read
// divided by the scale; a text that is no number gives 1.
long long parseTyped(const ParamDesc& d, const std::string& text);

// The name Print writes for an item index: the nearest entry of `names`.
const char* itemName(const ParamDesc& d, int index);

// One argument of a formatted line: a number, or a text when `text` is set.
struct FormatArg {
    long long number = 0;
    const char* text = nullptr;
};

// printf-style formatting that takes each conversion's type from the format
// (%d, %i, %u, %x, %c, %s) rather than trusting the caller, so that any format
// of a table is safe: a conversion without an argument prints nothing, a
// number given to %s prints as a number.
std::string formatLine(const char* format, const std::vector<FormatArg>& args);

// A parameter's print line for `patch`, or nothing without a print format.
// Arguments by encoding, from the stored bytes as they are (not clamped):
// one byte: shown, byte; text scale: shown * scale, shown; two bytes: shown,
// byte, low byte; signed over two bytes: shown, size byte (printDown for a
// downward value); names: name, byte + offset; store modes: the mode's line
// with shown and byte - base.
void printLine(std::ostream& out, const ParamDesc& d, const PatchData& patch);
void printAll(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch);

// The value a typed text gives a control with its own text (not yet clamped).
double parseShown(const ParamDesc& d, const std::string& text);

} // namespace klv::editor
