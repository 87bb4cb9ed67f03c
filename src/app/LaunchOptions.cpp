// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchOptions.h"

#include "library/Captions.h"

namespace klv {

// Turns the arguments and the system language into the start-up choices, and words the warning for
// a second instance. The first argument can switch the interface to English; what remains is
// sorted into paths, the first kept in projectPath and the others in moreProjects, and projects()
// joins them again in that order.
LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId) {
    LaunchOptions o;
    const bool englishSwitch = !args.empty() && (args[0] == "-E" || args[0] == "/E");
    const int languageId = englishSwitch ? 0 : systemLanguageId;
    o.japaneseUI = languageId == kLanguageJapanese;
    o.textCodePage = codePageFor(systemLanguageId == kLanguageJapanese);
    std::vector<std::string> paths;
    bool optionsEnded = false;
    // Example: for -E a.vlp -- -E the loop starts at 1, and paths ends as "a.vlp" and "-E".
    for (std::size_t i = englishSwitch ? 1 : 0; i < args.size(); ++i) {
        if (!optionsEnded && args[i] == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && args[i] == "-E") continue; // a later English switch names no project
        paths.push_back(args[i]);
    }
    if (!paths.empty()) {
        o.openProject = true;
        o.projectPath = paths.front();
        o.moreProjects.assign(paths.begin() + 1, paths.end());
    }
    return o;
}

std::vector<std::string> LaunchOptions::projects() const {
    // projectPath means nothing while openProject is false.
    if (!openProject) return {};
    std::vector<std::string> all{projectPath};
    all.insert(all.end(), moreProjects.begin(), moreProjects.end());
    return all;
}

MessageText secondInstanceMessage(int systemLanguageId) {
    if (systemLanguageId == kLanguageJapanese) return {"すでに起動してます", kAppTitle};
    return {"Already running", kAppTitle};
}

} // namespace klv
