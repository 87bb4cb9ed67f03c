// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the file dialogs, the overwrite question, the buttons of
// every message box) in the interface's language, so that each window speaks
// one language: Qt's Japanese translations for the Japanese interface, Qt's
// built-in English for the English one.

namespace klv {

// Loads Qt's Japanese translations, or leaves Qt in English. Only the
// Japanese interface pays for reading them. False when they are wanted but
// not installed (Debian's qt6-translations-l10n): Qt then stays English.
bool useQtTexts(bool japaneseUI);

} // namespace klv
