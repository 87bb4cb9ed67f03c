#include "app/LaunchOptions.h"

#include "library/Captions.h"

namespace klv {

LaunchOptions parseLaunch(const std::vector<std::string>& args, int systemLanguageId) {
    LaunchOptions o;
    const bool englishSwitch = !args.empty() && (args[0] == "-E" || args[0] == "/E");
    const int languageId = englishSwitch ? 0 : systemLanguageId;
    o.japaneseUI = languageId == kLanguageJapanese;
    o.textCodePage = codePageFor(systemLanguageId == kLanguageJapanese);
    std::size_t pathAt = englishSwitch ? 1 : 0;
    if (args.size() > pathAt && args[pathAt] == "--") ++pathAt; // the end of the options
    if (args.size() > pathAt) {
        o.openProject = true;
        o.projectPath = args[pathAt];
    }
    return o;
}

MessageText secondInstanceMessage(int systemLanguageId) {
    if (systemLanguageId == kLanguageJapanese) return {"すでに起動してます", kAppTitle};
    return {"Already running", kAppTitle};
}

} // namespace klv
