#pragma once
// The 56 effect types of the device, seven banks of eight.

#include <string>

namespace klv {

constexpr int kBankCount = 7;
constexpr int kTypesPerBank = 8;
constexpr int kEffectTypeCount = kBankCount * kTypesPerBank;

// "REVERB" .. "EXTRA"; empty for a bank outside 0..6.
std::string bankName(int bank);

// The type's display name, or "N/A" when bank is above 6 or type above 7
// (such bytes can come from a file or the device).
std::string typeName(int bank, int type);

} // namespace klv
