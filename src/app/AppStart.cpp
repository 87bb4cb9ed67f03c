#include "app/AppStart.h"

#include "app/LaunchOptions.h"
#include "app/MainWin.h"
#include "app/SingleInstance.h"
#include "effects/EditorSet.h"
#include "library/Captions.h"
#include "look/Prompt.h"
#include "look/UiText.h"

#include <QApplication>
#include <QLocale>

namespace klv {

int systemLanguageId() {
    return QLocale::system().language() == QLocale::Japanese ? kLanguageJapanese : kLanguageEnglish;
}

int startApplication(QApplication& app, const QStringList& args) {
    SingleInstance instance;
    if (!instance.acquire()) {
        // The message follows the system language; the -E switch plays no part.
        const MessageText m = secondInstanceMessage(systemLanguageId());
        ask(nullptr, PromptIcon::Warning, qs(m.caption), qs(m.text), PromptButtons::Ok);
        return 1;
    }
    app.setApplicationName(QString::fromUtf8(kAppTitle));
    app.setQuitOnLastWindowClosed(false); // closing the main window ends the program

    std::vector<std::string> argv;
    for (const QString& a : args) argv.push_back(ss(a));
    MainWinSetup setup;
    setup.launch = parseLaunch(argv, systemLanguageId());

    TMainWin main(setup);
    createEditorForms(main.Editors, main);
    main.show();
    return app.exec();
}

} // namespace klv
