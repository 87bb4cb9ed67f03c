// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStart.h"

#include "app/ExitSignals.h"
#include "app/InstanceChannel.h"
#include "app/LaunchOptions.h"
#include "app/MainWin.h"
#include "app/SingleInstance.h"
#include "app/StartupProbe.h"
#include "effects/EditorSet.h"
#include "library/Captions.h"
#include "look/AppStyle.h"
#include "look/Prompt.h"
#include "look/QtTexts.h"
#include "look/UiText.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace klv {

int systemLanguageId() {
    return QLocale::system().language() == QLocale::Japanese ? kLanguageJapanese : kLanguageEnglish;
}

int startApplication(QApplication& app, const QStringList& args) {
    std::vector<std::string> argv;
    for (const QString& a : args) argv.push_back(ss(a));
    MainWinSetup setup;
    setup.launch = parseLaunch(argv, systemLanguageId());
    setup.listWindowsAfterMap = true;
    useQtTexts(setup.launch.japaneseUI);

    SingleInstance instance;
    if (!instance.acquire()) {
        // The projects go to the running copy, which opens each and comes to the front.
        const std::vector<std::string> projects = setup.launch.projects();
        if (!projects.empty() && std::all_of(projects.begin(), projects.end(), [](const std::string& p) {
                return handToRunningInstance(qs(p));
            }))
            return 0;
        // The message follows the system language; the -E switch plays no part.
        const MessageText m = secondInstanceMessage(systemLanguageId());
        ask(nullptr, PromptIcon::Warning, qs(m.caption), qs(m.text), PromptButtons::Ok);
        return 1;
    }
    app.setApplicationName(QString::fromUtf8(kAppTitle));
    QApplication::setStyle(new AppStyle);
    app.setQuitOnLastWindowClosed(false); // closing the main window ends the program

    TMainWin main(setup);
    createEditorForms(main.Editors, main);
    // A shutdown, a logout or Ctrl+C leaves as Exit does (before the hand-over
    // socket is there, which tells a waiting test that the program is up).
    ExitSignals exitSignals;
    main.leaveOn(exitSignals);
    std::optional<InstanceServer> handOver(std::in_place);
    handOver->onOpen = [&main](const QString& path) { main.openHandedProject(path); };
    handOver->listen(); // without it a second copy shows its message, as before
    armStartupProbe(&main);
    main.show();
    const int code = app.exec();
    // Everything of the user's is written: a copy started from now on is the
    // running one, however long the windows and ports take to go.
    handOver.reset();
    instance.release();
    return code;
}

} // namespace klv
