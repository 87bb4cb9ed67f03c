// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: caption, strip, selectors, menus in both languages,
// the Window menu, the Help commands, the about box and dropped files.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/AboutBox.h"
#include "app/MainWin.h"
#include "library/MemoWin.h"
#include "controls/BPButton.h"
#include "controls/BitPanel.h"
#include "controls/NewPaintBox.h"
#include "controls/ScrollPaint.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "look/ArtStore.h"
#include "look/Theme.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using klv::TMainWin;

// Each test builds its own TMainWin from setup(), drives it through its actions, widgets and
// methods, and compares what the window then shows. No window outlives its test; what the tests
// share is the temporary directory dir_, so files written there stay until the whole run ends.
// Tests that open projects finish with closeAll(). Where a message is expected, a ScriptedPrompter
// is created before the window and its record is read afterwards.
class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Returns the setup by value, so a test may alter its copy before handing it to the
    // constructor. The four links are the home page in English and Japanese, then the download
    // page in the same order; the menu and Help tests rely on these positions.
    klv::MainWinSetup setup(bool japanese = false) {
        klv::MainWinSetup s = quietSetup(dir_);
        s.launch.japaneseUI = japanese;
        s.links = {"https://home.example/en", "https://home.example/ja", "https://dl.example/en",
                   "https://dl.example/ja"};
        return s;
    }

    // The Changed flags are cleared first, so no project counts as changed by the time close()
    // runs. Closing also takes the project windows out of the Window menu, so call this only after
    // the last check on them.
    static void closeAll(TMainWin& main) {
        for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
        main.close();
    }

private Q_SLOTS:
    // Qt Test runs the test of the same name once per row, so both ways of listing the windows
    // must end in the same state.
    void firstShowOpensAnUntitledProjectAndShowsSlotOne_data() {
        QTest::addColumn<bool>("afterMap");
        QTest::newRow("while shown") << false;
        QTest::newRow("once on screen, as the program starts") << true;
    }

    void firstShowOpensAnUntitledProjectAndShowsSlotOne() {
        QFETCH(bool, afterMap);
        klv::MainWinSetup s = setup();
        // Set on the copy before the window is built, because the constructor is where the window
        // receives its setup.
        s.listWindowsAfterMap = afterMap;
        TMainWin main(s);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // In this mode the project may still be missing when the window is first exposed, so the
        // event loop runs until it appears. In the other mode it must be there already, and the
        // checks below run without waiting.
        if (afterMap) QTRY_VERIFY(!main.PatchWindows.isEmpty());
        QVERIFY(main.MemoWin->isVisible());
        QCOMPARE(main.windowTitle(), QStringLiteral("KLV-3500ED - NoName1"));
        QCOMPARE(main.PatchWindows.size(), 1);
        QCOMPARE(main.ActivePatchWindow, main.PatchWindows.first());
        QCOMPARE(main.PatchNum->text(), QStringLiteral("01"));
        QCOMPARE(main.PatchName->text(), QStringLiteral("(new)"));
        // Filling a new project with its default slot must not mark it as changed.
        QVERIFY(!main.ActivePatchWindow->project().Changed);
        QCOMPARE(main.EditBuffer, klv::newSlotDefault().Data);
        closeAll(main);
    }

    void stripAndSelectorsSitWhereDesigned() {
        TMainWin main(setup());
        // The rectangle is x, y, width and height in the coordinates of the widget's own parent,
        // so rows with different parents may have overlapping numbers without overlapping on
        // screen.
        struct Place {
            QWidget* w;
            QRect geometry;
        };
        // The strip buttons stand edge to edge: 189 + 69 = 258, then 327, 396, 465 and 534.
        // Changing one width means moving every button to its right.
        const Place places[] = {
            {main.PatchNum, {8, 25, 30, 19}},     {main.PatchName, {48, 25, 485, 19}},
            {main.OnLineBtn, {189, 1, 69, 22}},   {main.OffLineBtn, {258, 1, 69, 22}},
            {main.UploadBtn, {327, 1, 69, 22}},   {main.DownloadBtn, {396, 1, 69, 22}},
            {main.BypBtn, {465, 1, 69, 22}},      {main.LearnBtn, {534, 1, 99, 22}},
            {main.BankSelBG, {5, 1, 110, 140}},   {main.TypeSelBG, {119, 1, 100, 140}},
            {main.MixBG, {222, 1, 70, 140}},      {main.Mix, {228, 30, 61, 100}},
            {main.BankSel, {16, 30, 87, 100}},    {main.TypeSel, {133, 30, 72, 100}},
            {main.CPanel, {297, 1, 330, 140}},    {main.ExPanel, {5, 148, 185, 41}},
        };
        for (const Place& p : places) QCOMPARE(p.w->geometry(), p.geometry);
        QCOMPARE(main.SpPanel->height(), 53);
        // isHidden() is used because this window is never shown: isVisible() would be false for
        // every widget here, while isHidden() picks out those that would stay away even after
        // show().
        QVERIFY(main.CPanel->isHidden());
        QVERIFY(main.ExPanel->isHidden());
    }

    void buttonsStartOffLine() {
        TMainWin main(setup());
        QCOMPARE(main.OffLineBtn->Hilite(), true);
        QCOMPARE(main.OnLineBtn->Hilite(), false);
        // Off line, the two transfer buttons and bypass are disabled, while both line buttons stay
        // enabled, including the one already lit.
        for (klv::TBPButton* b : {main.UploadBtn, main.DownloadBtn, main.BypBtn}) QVERIFY(!b->isEnabled());
        for (klv::TBPButton* b : {main.OnLineBtn, main.OffLineBtn, main.LearnBtn}) QVERIFY(b->isEnabled());
        QCOMPARE(main.LearnBtn->Caption(), QStringLiteral("LearnTable"));
        QCOMPARE(main.UploadBtn->Caption(), QStringLiteral("RecvAll"));
    }

    void selectorsShowTheEditBuffer() {
        TMainWin main(setup());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Bank row 0 is the selected row and is drawn yellow; unselected rows green.
        const QImage bank = main.BankSel->grab().toImage();
        // Searches one row's band of the grabbed image, for example y 14 to 27 for row 1 at height
        // 14. The match is exact, so blended edge pixels don't count, but a single pure pixel is
        // enough.
        auto rowHas = [&](int row, int rowHeight, const QColor& c) {
            for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
                for (int x = 0; x < bank.width(); ++x)
                    if (bank.pixelColor(x, y) == c) return true;
            return false;
        };
        QVERIFY(rowHas(0, 14, klv::theme::kYellow));
        QVERIFY(!rowHas(1, 14, klv::theme::kYellow));
        // Finding green proves that row 1 was drawn at all; the missing yellow alone would also
        // hold for an empty row.
        QVERIFY(rowHas(1, 14, klv::theme::kGreen));
        QCOMPARE(main.TypeName(0, 2), QStringLiteral("PLATE"));
        QCOMPARE(main.TypeName(7, 2), QStringLiteral("N/A"));
        closeAll(main);
    }

    void menusInEnglish() {
        TMainWin main(setup(false));
        QCOMPARE(main.menu(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
        QCOMPARE(main.action(QStringLiteral("NewMenu"))->text(), QStringLiteral("&New"));
        QCOMPARE(main.action(QStringLiteral("NewMenu"))->statusTip(), QStringLiteral("Create new Project"));
        QCOMPARE(main.action(QStringLiteral("NewMenu"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(main.action(QStringLiteral("ExitMenu"))->shortcut(), QKeySequence(QStringLiteral("Alt+Q")));
        // The tip is the address itself, here the third link of setup().
        QCOMPARE(main.action(QStringLiteral("KLVXPageMenu"))->statusTip(), QStringLiteral("https://dl.example/en"));
        // The channel menu is disabled at the start, yet one channel is already chosen. Triggering
        // channel 5 must clear the mark on channel 1, since only one can be current.
        QVERIFY(!main.action(QStringLiteral("ChanMenu"))->isEnabled());
        QVERIFY(main.action(QStringLiteral("Chan1Menu"))->isChecked());
        main.action(QStringLiteral("Chan5Menu"))->trigger();
        QVERIFY(!main.action(QStringLiteral("Chan1Menu"))->isChecked());
    }

    void menusInJapaneseKeepTheirEnglishExceptions() {
        TMainWin main(setup(true));
        QVERIFY(main.JapaneseUI);
        QCOMPARE(main.menu(QStringLiteral("FileMenu"))->title(), QStringLiteral("ファイル(&F)"));
        QCOMPARE(main.action(QStringLiteral("SaveMenu"))->text(), QStringLiteral("上書き保存..(&S)"));
        QCOMPARE(main.action(QStringLiteral("SaveMenu"))->statusTip(), QStringLiteral("上書き保存します"));
        QCOMPARE(main.action(QStringLiteral("OpenMenu"))->statusTip(),
                 QStringLiteral("ＶＬＰプロジェクトファイルを開きます"));
        // From here to SysExBankMenu the texts stay English in the Japanese edition too, so a
        // translation added to any of them would fail here.
        QCOMPARE(main.menu(QStringLiteral("MidiMenu"))->title(), QStringLiteral("&MIDI"));
        QCOMPARE(main.menu(QStringLiteral("WindowMenu"))->title(), QStringLiteral("&Window"));
        QCOMPARE(main.action(QStringLiteral("OHomeMenu"))->text(), QStringLiteral("&ORVO Home Page"));
        QCOMPARE(main.action(QStringLiteral("SysExBankMenu"))->text(), QStringLiteral("SysEx &Bank"));
        // The language also selects the link: this is the fourth entry of setup(), not the third.
        QCOMPARE(main.action(QStringLiteral("KLVXPageMenu"))->statusTip(), QStringLiteral("https://dl.example/ja"));
    }

    void hintsReachTheStatusBarOnly() {
        TMainWin main(setup());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAction* save = main.action(QStringLiteral("SaveAsMenu"));
        // The hint is written as a short and a long part joined by a bar. The joined text must not
        // turn up as the tool tip.
        QVERIFY(save->toolTip() != QStringLiteral("Save As|Save this Project as another file name"));
        // Sends the status tip to the main window as hovering over the item would, so no mouse
        // movement is needed.
        save->showStatusText(&main);
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("Save this Project as another file name"));
        closeAll(main);
    }

    void windowMenuNumbersTheFirstNineWithShortcuts() {
        TMainWin main(setup());
        // The window is never shown, so its first show does not add an untitled project and the
        // numbering starts with NoName1 from this loop.
        for (int i = 0; i < 12; ++i) main.FileNewExecute();
        const QList<QAction*> items = main.menu(QStringLiteral("WindowMenu"))->actions();
        // Five fixed commands, one separator and twelve windows make 18 items, so the first
        // window's item has index 6.
        QCOMPARE(items.size(), 5 + 1 + 12);
        QVERIFY(items[5]->isSeparator());
        for (int i = 0; i < 12; ++i) {
            QAction* a = items[6 + i];
            const QString title = QStringLiteral("NoName%1").arg(i + 1);
            // For i = 0 the item reads "&1:NoName1" with Ctrl+1, for i = 8 it has Ctrl+9. From i =
            // 9, "10:NoName10", there is no single digit left, so both the mnemonic and the
            // shortcut are absent.
            if (i < 9) {
                QCOMPARE(a->text(), QStringLiteral("&%1:%2").arg(i + 1).arg(title));
                // The key codes of the digits are consecutive, so adding i to Key_1 gives the
                // matching digit up to 9.
                QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
            } else {
                QCOMPARE(a->text(), QStringLiteral("%1:%2").arg(i + 1).arg(title));
                QVERIFY(a->shortcut().isEmpty());
            }
            QCOMPARE(a->isChecked(), i == 11); // the last one made is the active one
        }
        closeAll(main);
        // The separator must go along with the last window, leaving just the fixed commands.
        QCOMPARE(main.menu(QStringLiteral("WindowMenu"))->actions().size(), 5);
    }

    void helpCommandsOpenTheEditionInUse() {
        for (bool japanese : {false, true}) {
            TMainWin main(setup(japanese));
            QList<QUrl> opened;
            // Takes the place of opening a browser: the address is recorded and success is
            // reported.
            main.openUrl = [&](const QUrl& u) {
                opened.append(u);
                return true;
            };
            main.action(QStringLiteral("OnLineHMenu"))->trigger();
            main.action(QStringLiteral("OHomeMenu"))->trigger();
            main.action(QStringLiteral("KLVXPageMenu"))->trigger();
            QCOMPARE(opened.size(), 3);
            // The help file is the same for both languages; only the two web pages differ.
            QCOMPARE(opened[0], QUrl::fromLocalFile(TMainWin::helpFilePath()));
            QVERIFY(opened[0].path().endsWith(QStringLiteral("/OnLineHelp/index.html")));
            QCOMPARE(opened[1].toString(), japanese ? QStringLiteral("https://home.example/ja")
                                                    : QStringLiteral("https://home.example/en"));
            QCOMPARE(opened[2].toString(), japanese ? QStringLiteral("https://dl.example/ja")
                                                    : QStringLiteral("https://dl.example/en"));
        }
    }

    void aboutBoxClosesOnKeyClickAndOnceOnItsTimer() {
        {
            // Each way of closing gets its own box in its own scope, so a timer or result left by
            // one cannot affect the next.
            klv::TAboutBox box;
            QCOMPARE(box.size(), QSize(377, 246));
            QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
            box.showSplash();
            QTest::keyClick(&box, Qt::Key_Space);
            QVERIFY(!box.isVisible());
            QCOMPARE(box.result(), int(QDialog::Accepted));
        }
        {
            klv::TAboutBox box;
            box.showSplash();
            // The point is in the panel's own coordinates; a click on the picture has to close the
            // box just as a key does.
            QTest::mouseClick(box.BitPanel1, Qt::LeftButton, {}, QPoint(100, 100));
            QVERIFY(!box.isVisible());
        }
        {
            klv::TAboutBox box;
            box.showSplash();
            QCOMPARE(box.ACTimer->interval(), 2000);
            // The limit is twice the timer's interval, which leaves room for a slow machine.
            QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 4000);
            QVERIFY(!box.ACTimer->isActive()); // never fires again
            // Shown again as the About box, it now waits for a key.
            QTimer::singleShot(2500, Qt::PreciseTimer, &box, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
            // exec() blocks until the box closes, so the key press is scheduled beforehand. It
            // comes at 2500 ms, beyond the 2000 ms interval: a box that still closed by its timer
            // would return too early.
            QElapsedTimer t;
            t.start();
            box.exec();
            // The clock starts slightly after the key press was scheduled, so 100 ms are allowed
            // below 2500; 2400 is still clearly past the splash interval.
            QVERIFY(t.elapsed() >= 2400);
        }
    }

    // The logo under the controls is a large picture: in a window of the usual
    // height it lies out of view and is not even fetched; a taller window shows it.
    void theLogoIsFetchedOnlyWhenInView() {
        // The pixmap cache lasts for the whole process, so pictures left in it by earlier tests
        // could keep a drawing from being recorded.
        QPixmapCache::clear();
        QStringList drawn;
        // Installed before the window exists, so that its very first paint is recorded too.
        klv::artstore::setRecorder([&drawn](const QString& key, const QImage&) { drawn << key; });
        const auto logoDrawn = [&drawn] {
            return std::any_of(drawn.begin(), drawn.end(),
                               [](const QString& key) { return key.startsWith(QStringLiteral("klv:logo:")); });
        };
        TMainWin main(setup());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The memo window may not exist yet, so the pointer is tested before it is used on every
        // try.
        QTRY_VERIFY(main.MemoWin && main.MemoWin->isVisible());
        QVERIFY(!main.ExtPanel); // the first patch's editor has none: nothing covers the logo
        // Without this the next check would prove nothing: an unpainted window has not drawn the
        // logo either.
        QVERIFY(!drawn.isEmpty()); // the window was painted
        QVERIFY(!logoDrawn());
        // Once the window manager's frame is known the window is placed by it
        // again; the user's resize comes after that.
        QTRY_VERIFY(main.frameGeometry() != main.geometry());
        // Gives the second placement time to finish, so that it cannot undo the resize below.
        QTest::qWait(50);
        main.resize(main.width(), main.height() + 250);
        QTRY_VERIFY(logoDrawn());
        // The recorder holds a reference to the local list, so it is removed before that list goes
        // out of scope.
        klv::artstore::setRecorder({});
        closeAll(main);
    }

    void droppedProjectFilesOpenAndOthersAreIgnored() {
        ScriptedPrompter prompter;
        TMainWin main(setup());
        QVERIFY(main.acceptDrops());
        main.openDroppedFiles({QUrl::fromLocalFile(dir_.filePath(QStringLiteral("a.vlp"))),
                               QUrl::fromLocalFile(dir_.filePath(QStringLiteral("b.txt"))),
                               QUrl::fromLocalFile(dir_.filePath(QStringLiteral("c.VLP")))});
        // The text file gives neither a window nor a message, while the upper-case extension is
        // accepted. The window was never shown, so no untitled project adds to the count.
        QCOMPARE(main.PatchWindows.size(), 2);
        // Neither file exists: each says so and stays open under its path.
        QCOMPARE(prompter.asked.size(), 2);
        QCOMPARE(prompter.asked[0].text, dir_.filePath(QStringLiteral("a.vlp")) + QStringLiteral("can't be opened."));
        QCOMPARE(main.PatchWindows[1]->windowTitle(), dir_.filePath(QStringLiteral("c.VLP")));
        closeAll(main);
    }

    void missingFileOnTheCommandLineLeavesAnEmptyProjectUnderItsPath() {
        ScriptedPrompter prompter;
        klv::MainWinSetup s = setup(true);
        s.launch.openProject = true;
        // Looks like an option, but as a project path it must be used literally, in the message
        // and in the caption.
        s.launch.projectPath = "-e";
        TMainWin main(s);
        main.show();
        // The project window exists as soon as show() returns; the message comes later from the
        // event loop and has to be waited for.
        QCOMPARE(main.PatchWindows.size(), 1);
        // Said over the Control Panel once it is on screen, not beside a lone list.
        QTRY_COMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("-eは開けませんでした。"));
        QCOMPARE(prompter.asked[0].parent.data(), &main);
        QVERIFY(prompter.asked[0].parentShown);
        QCOMPARE(main.PatchWindows[0]->windowTitle(), QStringLiteral("-e"));
        QCOMPARE(main.PatchWindows[0]->project().Entries[0].Name, std::string("(new)"));
        closeAll(main);
    }

    // A file manager names every file it opens with the program at once: each
    // opens in its window, in order, and one that cannot be read is said once
    // the Control Panel is up.
    void everyProjectOnTheCommandLineOpens() {
        const QString first = dir_.filePath(QStringLiteral("first.vlp"));
        const QString missing = dir_.filePath(QStringLiteral("missing.vlp"));
        const QString last = dir_.filePath(QStringLiteral("last.vlp"));
        // Only these two files are written. Each carries its own base name in its first entry, so
        // the checks below can tell which file landed in which window.
        for (const QString& path : {first, last}) {
            klv::Project p = klv::newProject();
            p.Entries[0].Name = QFileInfo(path).baseName().toStdString();
            QVERIFY(klv::writeProjectFile(path.toStdString(), p, klv::CodePage::Cp1252) == klv::FileResult::Ok);
        }
        ScriptedPrompter prompter;
        klv::MainWinSetup s = setup();
        s.launch.openProject = true;
        s.launch.projectPath = first.toStdString();
        // The first file has its own field and the others follow in order; the missing one stands
        // in the middle to show that a failure does not stop those after it.
        s.launch.moreProjects = {missing.toStdString(), last.toStdString()};
        TMainWin main(s);
        main.show();
        QCOMPARE(main.PatchWindows.size(), 3);
        QCOMPARE(main.PatchWindows[0]->project().Entries[0].Name, std::string("first"));
        // The unreadable file keeps its place between the two others, with its path as caption.
        QCOMPARE(main.PatchWindows[1]->windowTitle(), missing);
        QCOMPARE(main.PatchWindows[2]->project().Entries[0].Name, std::string("last"));
        // The last project opened becomes the active one.
        QCOMPARE(main.ActivePatchWindow, main.PatchWindows[2]);
        QTRY_COMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, missing + QStringLiteral("can't be opened."));
        QVERIFY(prompter.asked[0].parentShown);
        closeAll(main);
    }
};

// Supplies main() with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
