#include "app/LaunchOptions.h"

#include "library/Captions.h"

namespace klv {

LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId) {
    LaunchOptions o;
    const bool englishSwitch = !args.empty() && (args[0] == "-E" || args[0] == "/E");
    const int languageId = englishSwitch ? 0 : systemLanguageId;
    o.japaneseUI = languageId == kLanguageJapanese;
    if (!args.empty() && !englishSwitch) {
        o.openProject = true;
        o.projectPath = args[0];
    }
    return o;
}

MessageText secondInstanceMessage(int systemLanguageId) {
    if (systemLanguageId == kLanguageJapanese) return {"すでに起動してます", kAppTitle};
    return {"Already running", kAppTitle};
}

} // namespace klv
