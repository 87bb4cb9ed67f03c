#pragma once
// What the command line and the system language decide at start-up.

#include <string>
#include <vector>

namespace klv {

constexpr int kLanguageJapanese = 1041; // the system language id of Japanese
constexpr int kLanguageEnglish = 1033;

struct LaunchOptions {
    bool japaneseUI = false;
    bool openProject = false; // true: open projectPath instead of a new project
    std::string projectPath;
};

// Only the first argument counts: exactly "-E" or "/E" forces English and a
// new project; any other argument names a project file to open.
LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId);

struct MessageText {
    std::string text;
    std::string caption;
};

// The second-instance warning follows the system language alone.
MessageText secondInstanceMessage(int systemLanguageId);

} // namespace klv
