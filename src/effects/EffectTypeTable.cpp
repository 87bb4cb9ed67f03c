#include "effects/EffectTypeTable.h"

#include <array>

namespace klv {

namespace {

constexpr std::array<const char*, kBankCount> kBankNames = {"REVERB", "DELAY",   "EFFECTS", "SFX",
                                                            "RE-MIX", "MIXDOWN", "EXTRA"};

constexpr std::array<const char*, kEffectTypeCount> kTypeNames = {
    "HALL",       "ROOM",        "PLATE",      "VOCAL",      "AMBIENCE",   "PERCUSSION", "ENSEMBLE",    "POWER",
    "ST DLY",     "MN DLY",      "PAN DLY",    "RHYTHM",     "CHO+DLY",    "DLY+FLG",    "DLY+REV",     "DLY/REV",
    "PITCH",      "CHORUS",      "FLANGER",    "PHASER",     "TRM-PAN",    "CHO+REV",    "FLG+REV",     "FLG/REV",
    "VOCODER",    "RING-MOD",    "TIME TRIP",  "PIT-DLY",    "ROTARY",     "DIMENSION",  "GATE REVERB", "REVERSE",
    "Lo-Fi EFX",  "ISOLATOR",    "COMB",       "STEP CRY",   "RESONANCE",  "LPF",        "BPF",         "HPF",
    "FINAL",      "POWER BOOST", "WIDE IMAGE", "BOOST EQ",   "VOCAL PRS.", "COMP-LIM",   "MIC SIM",     "CABI SIM",
    "31BAND GEQ", "5BAND PEQ",   "20TAP DLY",  "10TAP DLY",  "MULTI EFX",  "EARLY REF.", "CUSTOM REV",  "CUSTOM FINAL",
};

} // namespace

std::string bankName(int bank) {
    if (bank < 0 || bank >= kBankCount) return {};
    return kBankNames[static_cast<std::size_t>(bank)];
}

std::string typeName(int bank, int type) {
    if (bank < 0 || bank >= kBankCount || type < 0 || type >= kTypesPerBank) return "N/A";
    return kTypeNames[static_cast<std::size_t>(bank * kTypesPerBank + type)];
}

} // namespace klv
