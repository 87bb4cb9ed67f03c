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
};

// The first argument counts: exactly "-E" or "/E" forces English, and then
// a second argument names a project file to open (a new project without
// one); any other first argument names a project file to open. A "--" there
// ends the options: the argument after it is the project, whatever it begins
// with. (Arguments that look like options are refused before: isCommandLine.)
LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId);

struct MessageText {
    std::string text;
    std::string caption;
};

// The second-instance warning follows the system language alone.
MessageText secondInstanceMessage(int systemLanguageId);

} // namespace klv
