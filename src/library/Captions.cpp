// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Captions.h"

namespace klv {

std::string withoutChangeMark(const std::string& projectCaption) {
    // The empty check comes first because back() on an empty string is undefined. One mark goes at
    // most: "Set**" gives "Set*".
    if (!projectCaption.empty() && projectCaption.back() == '*')
        return projectCaption.substr(0, projectCaption.size() - 1);
    return projectCaption;
}

std::string mainCaptionFor(const std::string& title) { return std::string(kAppTitle) + " - " + title; }

// Stripping first keeps the mark single however often this runs: "Set*" becomes "Set", then "Set*"
// again.
Captions changedCaptions(const std::string& projectCaption) {
    const std::string title = withoutChangeMark(projectCaption);
    return {mainCaptionFor(title) + "*", title + "*"};
}

Captions savedCaptions(const std::string& projectCaption) {
    const std::string title = withoutChangeMark(projectCaption);
    return {mainCaptionFor(title), title};
}

} // namespace klv
