// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change mark in the two captions that name the current project.

#include <string>

namespace klv {

inline constexpr const char* kAppTitle = "KLV-3500ED";

struct Captions {
    std::string main;    // the main window's caption
    std::string project; // the patch list window's caption
};

// The project window's caption without one trailing "*".
std::string withoutChangeMark(const std::string& projectCaption);

// MarkChanged: both captions end in exactly one "*".
Captions changedCaptions(const std::string& projectCaption);

// MarkSaved: both captions lose their "*".
Captions savedCaptions(const std::string& projectCaption);

// The main window's caption for a title ("KLV-3500ED - " + title).
std::string mainCaptionFor(const std::string& title);

} // namespace klv
