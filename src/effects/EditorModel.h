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

// How a value is kept in its byte(s), beyond a plain offset.
enum class Encoding {
    Plain,      // shown = byte + offset
    SignedPair, // NumEdit: the size in `byte`, the direction in `signByte` (1 up, 0 down);
                // shown = +size or -size, 0 stored as up; any direction byte but 0 reads as up
};

// What a print line's conversions take, in order.
enum class PrintArg {
    Shown,  // the value as the control shows it (byte + offset, not clamped)
    Byte,   // the stored byte (the size byte of a signed pair)
    Item,   // the text of the list item the byte selects
    Number, // the selected item's number, 1-based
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

    // ---- encodings beyond a plain offset
    Encoding encoding = Encoding::Plain;
    int signByte = 0;               // SignedPair: the direction byte
    std::vector<const char*> items{}; // Combo: the list's texts, indexed by the byte

    // ---- the text patch list's line of this parameter
    const char* print = nullptr;     // printf-style format; nullptr: no line
    const char* printDown = nullptr; // SignedPair: the line of a downward value
    std::vector<PrintArg> printArgs{}; // empty: the shown value alone
};

// What a control shows for a stored byte, and whether showing it had to
// correct the byte (it was outside the control's range).
struct Loaded {
    int shown = 0;   // NumEdit: value; Combo: item index; Radio: button index, -1 for none
    bool corrected = false;
    std::uint8_t byte = 0; // the byte to keep: the corrected one when corrected
};

Loaded loadValue(const ParamDesc& d, std::uint8_t byte);
// The same from the patch, for encodings that span several bytes.
Loaded loadValue(const ParamDesc& d, const PatchData& patch);

// The byte a control's value is stored as.
std::uint8_t storeValue(const ParamDesc& d, int shown);
// Stores a control's value into every byte the parameter keeps it in.
void storeShown(const ParamDesc& d, int shown, PatchData& patch);

// The list item a byte selects: a byte past the list's end takes its last
// item, the one the control then shows and stores.
int itemIndex(const ParamDesc& d, int byte);
const char* itemText(const ParamDesc& d, int byte);

// Load of a whole descriptor table: the shown values, and the edit buffer
// with corrected bytes written back. True when anything was corrected.
bool loadAll(const std::vector<ParamDesc>& table, PatchData& edit, std::vector<Loaded>& shown);

// A shown value formatted as the control shows it.
std::string formatShown(const ParamDesc& d, int shown);

// One argument of a print line: a number, or a text when `text` is set.
struct FormatArg {
    long long number = 0;
    const char* text = nullptr;
};

// printf-style formatting that takes each conversion's type from the format
// (%d, %u, %x, %s, %c) rather than trusting the caller, so that any format of
// a table is safe: a conversion without an argument prints nothing, a number
// given to %s prints as a number.
std::string formatLine(const char* format, const std::vector<FormatArg>& args);

// The print line of one parameter, or of every parameter of a table in order.
std::string printLine(const ParamDesc& d, const PatchData& patch);
void printAll(std::ostream& out, const std::vector<ParamDesc>& table, const PatchData& patch);

} // namespace klv::editor
