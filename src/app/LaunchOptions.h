// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line and the system language decide at start-up.

#include "library/CodePage.h"

#include <string>
#include <vector>

namespace klv {

constexpr int kLanguageJapanese = 1041; // the system language id of Japanese
constexpr int kLanguageEnglish = 1033;

struct LaunchOptions {
    bool japaneseUI = false;
    // Names and memos: the system's code page, which the English switch leaves alone.
    CodePage textCodePage = CodePage::Cp1252;
    bool openProject = false; // true: open projectPath instead of a new project
    std::string projectPath;
    // The project files named after it, opened after it in order: a file
    // manager names every file it opens with the program at once.
    std::vector<std::string> moreProjects;

    // Every project file to open, the first first; none for a new project.
    std::vector<std::string> projects() const;
};

// The first argument counts: exactly "-E" or "/E" forces English, and then
// the arguments after it name project files to open (a new project without
// one); any other first argument names the first project file to open. A
// "--" ends the options: every argument after it is a project, whatever it
// begins with; before it, a later "-E" is no project. (Arguments that look
// like options are refused before: isCommandLine.)
LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId);

struct MessageText {
    std::string text;
    std::string caption;
};

// The second-instance warning follows the system language alone.
MessageText secondInstanceMessage(int systemLanguageId);

} // namespace klv
