// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two export formats: the current patch as a SysEx bank file, and a
// project as a text patch list at three levels of detail.

#include "library/CodePage.h"
#include "library/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

// One PatchDump of 83 bytes: the edit buffer as patch `currentSlot`
// (0x7F when there is none) on `channel`.
std::vector<std::uint8_t> sysExBank(int channel, int currentSlot, const PatchData& editBuffer);

enum class ListLevel { NameType = 0, WithParams = 1, All = 2 };

// The patch list with "\n" line ends, all of it in `cp` (the project's path
// converted to it); names are cut to 80 bytes at a character boundary of `cp`
// and padded with blanks.
std::string patchListText(const Project& p, ListLevel level, CodePage cp);

// The same with CR LF line ends, as the file holds it.
std::string withCrLf(const std::string& text);

// The file name the dialog proposes for a project saved at `filePath`.
std::string defaultPatchListName(const std::string& filePath);

// A favourite's caption in the MyFavorite menu: "&n:" before the first ten.
std::string favoriteCaption(int index, const std::string& displayName);

// The learn table's rule for a typed patch number: the slot it selects, 0..99.
int learnSlot(const std::string& typed);

} // namespace klv
