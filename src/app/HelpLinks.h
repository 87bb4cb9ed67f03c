// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's web pages opened from the Help menu. They are settings of the
// build: set KLV_HOME_URL_* / KLV_DOWNLOAD_URL_* at configure time to change them.

#include <string>

namespace klv {

struct HelpLinks {
    std::string homeEn;
    std::string homeJa;
    std::string downloadEn;
    std::string downloadJa;

    const std::string& home(bool japaneseUI) const { return japaneseUI ? homeJa : homeEn; }
    const std::string& download(bool japaneseUI) const { return japaneseUI ? downloadJa : downloadEn; }
};

HelpLinks defaultHelpLinks();

} // namespace klv
