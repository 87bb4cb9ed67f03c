// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpLinks.h"

#ifndef KLV_HOME_URL_EN
// Compiles in a fallback address for each page the build did not define, and returns the four as
// one value.
#define KLV_HOME_URL_EN "https://www.orvo.example/en/"
#endif
#ifndef KLV_HOME_URL_JA
#define KLV_HOME_URL_JA "https://www.orvo.example/ja/"
#endif
#ifndef KLV_DOWNLOAD_URL_EN
#define KLV_DOWNLOAD_URL_EN "https://www.orvo.example/en/download/klv3500/"
#endif
#ifndef KLV_DOWNLOAD_URL_JA
#define KLV_DOWNLOAD_URL_JA "https://www.orvo.example/ja/download/klv3500/"
#endif

namespace klv {

HelpLinks defaultHelpLinks() {
    // Filled by position into four strings: a swapped pair would still compile.
    return {KLV_HOME_URL_EN, KLV_HOME_URL_JA, KLV_DOWNLOAD_URL_EN, KLV_DOWNLOAD_URL_JA};
}

} // namespace klv
