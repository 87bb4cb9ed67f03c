// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Exports.h"

#include "controls/NumEditLogic.h"
#include "effects/EditorPrint.h"
#include "effects/EffectTypeTable.h"
#include "midi/DeviceMessages.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace klv {

std::vector<std::uint8_t> sysExBank(int channel, int currentSlot, const PatchData& editBuffer) {
    const int pn = (currentSlot >= 0 && currentSlot < static_cast<int>(kSlotCount)) ? currentSlot : msg::kCurrentPatch;
    return msg::patchDump(channel, pn, editBuffer);
}

namespace {

// The 14 blanks equal the width of the "    Memo    : " label that patchListText writes first.
void writeMemo(std::ostringstream& out, const std::string& memo) {
    // A CR LF pair, a lone CR or a lone LF each continue on a new line
    // indented under the memo's first character; no other byte is dropped.
    const std::string continuation = "\n" + std::string(14, ' ');
    for (std::size_t i = 0; i < memo.size(); ++i) {
        const char c = memo[i];
        if (c == '\r') {
            out << continuation;
            if (i + 1 < memo.size() && memo[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out << continuation;
        } else {
            out << c;
        }
    }
}

} // namespace

std::string patchListText(const Project& p, ListLevel level, CodePage cp) {
    std::ostringstream out;
    // The path is the system's (UTF-8); the file is in the code page throughout,
    // a character it cannot hold written as "?" as in a name.
    out << "ORVO(R) KLV-3500ED Patch List   Project : " << fromDisplay(p.FilePath, cp) << "\n\n";
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const PatchEntry& e = p.Entries[i];
        std::string name = cutToBytes(e.Name, 80, cp);
        name.resize(80, ' ');
        char number[8];
        std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>((i + 1) % 100));
        out << number << " : " << name << "  [" << typeName(e.Data.bank(), e.Data.type()) << "]\n";
        if (level >= ListLevel::WithParams) {
            char mix[32];
            std::snprintf(mix, sizeof mix, "    MIX     : %2u\n", static_cast<unsigned>(e.Data.mix()));
            out << mix;
            printParameters(out, e.Data);
        }
        if (level == ListLevel::All) {
            out << "    Memo    : ";
            writeMemo(out, e.Memo);
            out << "\n";
        }
    }
    return out.str();
}

std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string defaultPatchListName(const std::string& filePath) {
    if (filePath.empty()) return "PatchList.txt";
    const auto dot = filePath.find('.');
    if (dot != std::string::npos) return filePath.substr(0, dot + 1) + "txt";
    return filePath + ".txt";
}

std::string favoriteCaption(int index, const std::string& displayName) {
    // The "&" makes the digit the item's keyboard mnemonic, which works for a single character
    // only, hence the limit at 9.
    if (index <= 9) return "&" + std::to_string(index) + ":" + displayName;
    return displayName;
}

int learnSlot(const std::string& typed) {
    // Patch numbers are one-based: a parsed 150 becomes 149 and is clamped to 99, while 0 becomes
    // -1 and is clamped to 0.
    const long long v = numedit::parseDecimal(typed) - 1;
    return static_cast<int>(std::clamp<long long>(v, 0, 99));
}

} // namespace klv
