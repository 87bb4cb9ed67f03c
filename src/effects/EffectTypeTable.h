// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 56 effect types of the device, seven banks of eight: names, help texts
// and the editor unit that serves each type.

#include <cstddef>
#include <string>

namespace klv {

constexpr int kBankCount = 7;
constexpr int kTypesPerBank = 8;
constexpr int kEffectTypeCount = kBankCount * kTypesPerBank;
constexpr int kExtraBank = 6;

// One editor form may serve several types (HALL..POWER and DIMENSION share Hall).
enum class EditorUnit {
    Hall,
    Del,
    MDel,
    PanDel,
    Rhy,
    ChoDly,
    DelFla,
    DelRev,
    Pitch,
    Cho,
    Flg,
    Pha,
    Trm,
    ChoRev,
    FlaRev,
    Voc,
    Ring,
    Trip,
    PitDel,
    Rot,
    Gate,
    LoFi,
    Iso,
    Comb,
    Cry,
    Reso,
    Fpf,
    Fin,
    Pow,
    Wide,
    Boost,
    Vocal,
    Comp,
    Mic,
    Cabi,
    Geq,
    Peq,
    Tap20,
    Tap10,
    Multi,
    Er,
    CRev,
    CFin,
};
constexpr std::size_t kEditorUnitCount = 43;

struct EffectTypeInfo {
    const char* Name;
    const char* HelpEn; // begins with "|": status bar only
    const char* HelpJa;
    unsigned ParamCount; // stored per type; nothing reads it
    EditorUnit Unit;
    bool HasTempoSync;
};

// The entry of bank * 8 + type, or nullptr when bank is above 6 or type above 7.
const EffectTypeInfo* effectType(int bank, int type);

// "REVERB" .. "EXTRA"; empty for a bank outside 0..6.
std::string bankName(int bank);

// The bank selector's hover text, "|..." in the chosen language.
std::string bankHelp(int bank, bool japaneseUI);

// The type's display name, or "N/A" when bank is above 6 or type above 7
// (such bytes can come from a file or the device).
std::string typeName(int bank, int type);

// Whether the pointer over the editor's draggable graphs is a pointing hand:
// so in the REVERB, DELAY (but RHYTHM), EFFECTS and SFX banks; the others'
// graphs keep the arrow (a drag still shows its sizing cursor).
bool handOverGraphs(EditorUnit unit);

} // namespace klv
