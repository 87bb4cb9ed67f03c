// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FieldText.h"

#include "library/Records.h"

namespace klv {

namespace {

// Sets how many bytes the name and memo editors take and words the status bar message from the
// same limits, so the number shown is the one fieldRoom gives.
constexpr std::size_t kMemoRoom = 250;
// Raising the limit past what an entry's memo can hold stops the build here.
static_assert(kMemoRoom <= kMaxMemoBytes);

const char* codePageName(CodePage cp) {
    return cp == CodePage::Cp932 ? "CP932" : "CP1252";
}

} // namespace

std::size_t fieldRoom(TextField field) {
    return field == TextField::Name ? kMaxNameBytes : kMemoRoom;
}

std::string leftOutMessage(const TextFit& fit, TextField field, CodePage cp, bool japaneseUI) {
    const std::string page = codePageName(cp);
    const std::string room = std::to_string(fieldRoom(field));
    const bool memo = field == TextField::Memo;
    std::string words;
    if (!fit.refused.empty()) {
        words += japaneseUI ? "「" + fit.refused + "」は入力できません（" + page + "にない文字です）。"
                            : "Not taken: " + fit.refused + " (not in code page " + page + ").";
    }
    if (fit.full) {
        if (!words.empty()) words += ' ';
        // The std::string around the first choice lets + join the parts, as two plain literals
        // cannot be added. A full memo in CP1252 reads "it holds 250 bytes of CP1252".
        words += japaneseUI ? std::string(memo ? "メモ" : "名前") + "はいっぱいです（" + page + "で" + room +
                                  "バイトまで）。"
                            : std::string(memo ? "The memo" : "The name") + " is full: it holds " + room +
                                  " bytes of " + page + (memo ? ", a line break taking 2." : ".");
    }
    return words;
}

} // namespace klv
