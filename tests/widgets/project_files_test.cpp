// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving project files as the user meets them: a file that cannot
// be read, a project that is open already, and a file someone changed on disk
// since the program read it.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <utime.h>

using namespace klv;

namespace {

// Opens and saves real project files in a temporary directory through the main window, and checks
// the questions asked, the window in front and the bytes on disk. A slot ending in _data lays out
// rows, and the test of the same name runs once per row, fetching its values with QFETCH. openBy
// turns a Way into the matching call on the window. A prompter stands in for the message boxes:
// ScriptedPrompter gives queued answers, while PanelUnderTheBox records what the Control Panel
// shows as a box comes up. Tests end with closeAll, so edited projects do not hold up closing.
enum class Way { CommandLine, OpenMenu, Drop, HandOver };

// For the command line there is nothing to do here, because the path has to be in the setup before
// the window is built.
void openBy(TMainWin& main, Way way, const QString& path) {
    switch (way) {
    case Way::CommandLine:
        break; // at the first show
    case Way::OpenMenu:
        // Stands in for the file dialog. The path is captured by value because the hook stays in
        // the window after this function returns.
        main.askOpenPath = [path](QWidget*) { return path; };
        main.FileOpenExecute();
        break;
    case Way::Drop:
        main.openDroppedFiles({QUrl::fromLocalFile(path)});
        break;
    case Way::HandOver:
        main.openHandedProject(path);
        break;
    }
}

// A file that is missing or cannot be read gives an empty array, the same as an empty file.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rewrites the existing file rather than putting a new one in its place. A failed check here
// returns from this helper alone: the test is marked as failed but its remaining lines still run.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Answers OK, and keeps what the Control Panel showed while the box was up.
class PanelUnderTheBox final : public Prompter {
public:
    // Takes a reference to the caller's pointer, because the prompter is installed before the
    // window exists. The caller must fill the pointer in before a box can come up, since ask()
    // follows it without a check.
    explicit PanelUnderTheBox(const TMainWin*& main) : main_(main) { setPrompter(this); }
    ~PanelUnderTheBox() override { setPrompter(nullptr); }
    // Holds copies, so what the panel showed at that moment stays readable after the box is
    // answered and the window moves on.
    struct Seen {
        QString text, number, name;
        PatchData shown;
        PatchData slotOne; // of the active project
    };
    QList<Seen> seen;
    // Records before answering, while the caller is still waiting for the box. Without an active
    // project window slotOne stays a zeroed patch.
    PromptAnswer ask(QWidget*, PromptIcon, const QString&, const QString& text, PromptButtons) override {
        const TPatchWin* w = main_->ActivePatchWindow;
        seen.append({text, main_->PatchNum->text(), main_->PatchName->text(), main_->EditBuffer,
                     w ? w->project().Entries[0].Data : PatchData{}});
        return PromptAnswer::Ok;
    }

private:
    const TMainWin*& main_;
};

} // namespace

// The directory and the entries made in initTestCase are shared by the tests. a.vlp is edited in
// memory but not saved, so later rows still find First A in it.
class ProjectFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString at(const QString& name) const { return dir_.filePath(name); }

    // A project file with a name in slot 01.
    QString savedProject(const QString& name, const char* firstName) {
        // Returns the path for use by the caller, or an empty string if writing fails, which
        // initTestCase turns into a failed check.
        Project p = newProject();
        p.Entries[0].Name = firstName;
        const QString path = at(name);
        return writeProjectFile(path.toStdString(), p, CodePage::Cp1252) == FileResult::Ok ? path : QString();
    }

    // Clears the Changed flags first, so that closing finds no unsaved projects to ask about.
    static void closeAll(TMainWin& main) {
        for (TPatchWin* w : main.PatchWindows)
            w->project().Changed = false;
        main.close();
    }

private Q_SLOTS:
    // Runs once, before the rows are laid out. The folder sub has to exist for the spelling
    // sub/../a.vlp to resolve.
    void initTestCase() {
        QVERIFY(QDir().mkdir(at(QStringLiteral("folder.vlp"))));
        QVERIFY(QDir().mkdir(at(QStringLiteral("sub"))));
        // Opening a pipe for reading waits until someone writes to it, so code that opened this
        // one without looking first would hang instead of reporting it.
        QCOMPARE(mkfifo(QFile::encodeName(at(QStringLiteral("pipe.vlp"))).constData(), 0600), 0);
        QVERIFY(!savedProject(QStringLiteral("a.vlp"), "First A").isEmpty());
        QVERIFY(QFile::link(at(QStringLiteral("a.vlp")), at(QStringLiteral("link.vlp"))));
    }

    // Whatever could not be read, the Control Panel shows the new project's
    // slot 01 under the box that says so, and the box says why.
    void whatCannotBeReadLeavesSlotOneShown_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        // The missing file has an empty reason, so its message ends after the first sentence.
        // Three files opened in two ways make six rows.
        const struct {
            const char* name;
            const char* why;
        } files[] = {
            {"none.vlp", ""},
            {"folder.vlp", "\nIt is a folder, not a file."},
            {"pipe.vlp", "\nIt is a pipe, a device or a socket, not a file."},
        };
        for (const auto& f : files) {
            QTest::addRow("command line, %s", f.name) << Way::CommandLine << f.name << f.why;
            QTest::addRow("File > Open, %s", f.name) << Way::OpenMenu << f.name << f.why;
        }
    }

    void whatCannotBeReadLeavesSlotOneShown() {
        QFETCH(Way, way);
        QFETCH(QString, name);
        QFETCH(QString, why);
        const QString path = at(name);
        // The order of these declarations matters: the prompter refers to shown and must be there
        // before the window, and on leaving the window is destroyed first, while the prompter
        // still exists.
        const TMainWin* shown = nullptr;
        PanelUnderTheBox prompter(shown);
        MainWinSetup s = quietSetup(dir_);
        // Goes into the setup because the command line is read from there; once the window is
        // built it would be too late.
        if (way == Way::CommandLine) {
            s.launch.openProject = true;
            s.launch.projectPath = path.toStdString();
            s.listWindowsAfterMap = true; // as the program starts
        }
        TMainWin main(s);
        // Set before show(), as a project from the command line is opened at the first show and
        // its box reads this pointer.
        shown = &main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        if (way != Way::CommandLine) {
            // Waits for the project the program starts with, so that the edit below changes a
            // panel already in use. With byte 3 at 99, a panel left as it was would fail the
            // comparison with slot 01.
            QTRY_VERIFY(main.ActivePatchWindow);
            // Through the menu, after some work on another patch.
            main.EditBuffer.bytes[3] = 99;
            openBy(main, way, path);
        }
        // The command line project may be opened some time after show(), so the box is waited for.
        QTRY_COMPARE(prompter.seen.size(), 1);
        const PanelUnderTheBox::Seen& box = prompter.seen[0];
        QCOMPARE(box.text, path + QStringLiteral("can't be opened.") + why);
        QCOMPARE(box.number, QStringLiteral("01"));
        QCOMPARE(box.name, QStringLiteral("(new)"));
        QCOMPARE(box.shown, box.slotOne);
        // Comparing with slotOne shows that panel and project agree; comparing with the default
        // shows that both hold a new project and not leftovers.
        QCOMPARE(box.shown, newSlotDefault().Data);
        // The project window stays open under the path that was asked for, even though nothing was
        // read from it.
        QCOMPARE(main.ActivePatchWindow->windowTitle(), path);
        closeAll(main);
    }

    void theFolderMessageInJapanese() {
        ScriptedPrompter prompter;
        MainWinSetup s = quietSetup(dir_);
        // The language is a launch option, so it is set before the window is built.
        s.launch.japaneseUI = true;
        TMainWin main(s);
        main.show();
        openBy(main, Way::OpenMenu, at(QStringLiteral("folder.vlp")));
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text,
                 at(QStringLiteral("folder.vlp")) +
                     QStringLiteral("は開けませんでした。\nフォルダーです。ファイルではありません。"));
        closeAll(main);
    }

    // However it is asked for and however its path is spelled, an open
    // project comes to the front rather than into a second window.
    void anOpenProjectComesToTheFront_data() {
        // Four spellings in three ways make twelve rows. The command line is left out, since it
        // acts at the first show, before another project could have been opened by the user.
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("spelling");
        const QString a = at(QStringLiteral("a.vlp"));
        const struct {
            const char* what;
            QString path;
        } spellings[] = {
            {"its path", a},
            {"a link to it", at(QStringLiteral("link.vlp"))},
            {"another spelling", at(QStringLiteral("sub/../a.vlp"))},
            {"doubled slashes", dir_.path() + QStringLiteral("//./a.vlp")},
        };
        for (const auto& s : spellings) {
            QTest::addRow("File > Open, %s", s.what) << Way::OpenMenu << s.path;
            QTest::addRow("dropped, %s", s.what) << Way::Drop << s.path;
            QTest::addRow("handed over, %s", s.what) << Way::HandOver << s.path;
        }
    }

    void anOpenProjectComesToTheFront() {
        QFETCH(Way, way);
        QFETCH(QString, spelling);
        ScriptedPrompter prompter;
        TMainWin main(quietSetup(dir_));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        openBy(main, Way::OpenMenu, at(QStringLiteral("a.vlp")));
        TPatchWin* a = main.ActivePatchWindow;
        QCOMPARE(a->project().Entries[0].Name, std::string("First A"));
        // This name exists in memory alone. If the file were read again, slot 02 would lose it,
        // which the check after the second opening would show.
        a->project().Entries[1].Name = "Edited";
        main.MarkChanged();
        // Puts another project in front; without it the first one would be active already and the
        // test could not tell whether it was brought forward.
        TPatchWin* other = main.FileNewExecute();
        QCOMPARE(main.ActivePatchWindow, other);
        const int windows = main.PatchWindows.size();

        openBy(main, way, spelling);
        QCOMPARE(main.PatchWindows.size(), windows);
        QCOMPARE(main.ActivePatchWindow, a);
        QCOMPARE(a->project().Entries[1].Name, std::string("Edited")); // the open project, as edited
        QVERIFY(a->project().Changed);
        // The Control Panel has to follow the window that came to the front, not keep the patch of
        // the new project.
        QCOMPARE(main.PatchName->text(), QStringLiteral("First A"));
        QVERIFY(prompter.asked.isEmpty());
        closeAll(main);
    }

    // Save compares the file with what the program last read or wrote there;
    // where someone changed it, the user says whether to overwrite it.
    void saveAsksBeforeReplacingAChangedFile_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        const struct {
            const char* change;
            bool asked;
        } changes[] = {
            {"rewritten in place", true},   {"replaced by a rename", true}, {"grown", true},
            {"same time, new bytes", true}, {"touched only", false},        {"removed", false},
        };
        // Where no question is expected the answer makes no difference, so those changes get one
        // row: six with Yes and four with No, ten in all.
        for (const auto& c : changes) {
            QTest::addRow("%s, Yes", c.change) << c.change << c.asked << true;
            if (c.asked) QTest::addRow("%s, No", c.change) << c.change << c.asked << false;
        }
    }

    // Ours is marked in slot index 2 and theirs in index 0, so reading the file back tells whose
    // project it holds. One change is made to the file between opening and saving.
    void saveAsksBeforeReplacingAChangedFile() {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        const QString path = savedProject(QStringLiteral("changed.vlp"), "Ours");
        ScriptedPrompter prompter;
        TMainWin main(quietSetup(dir_));
        main.show();
        openBy(main, Way::OpenMenu, path);
        TPatchWin* w = main.ActivePatchWindow;
        w->project().Entries[2].Name = "Edited here";
        main.MarkChanged();

        // Someone else's project, written meanwhile.
        Project theirs = newProject();
        theirs.Entries[0].Name = "Theirs";
        const QByteArray their = [&] {
            const auto b = serializeProject(theirs, CodePage::Cp1252);
            return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
        }();
        // Taken before the file is changed, so that its times can be put back or moved on from a
        // known point.
        struct stat before {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);
        if (change == QLatin1String("rewritten in place")) {
            writeBytes(path, their);
        } else if (change == QLatin1String("replaced by a rename")) {
            writeBytes(path + QStringLiteral(".new"), their);
            // The system call replaces a file that already has the target name, which
            // QFile::rename refuses to do. The path then leads to a different file.
            QCOMPARE(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                              QFile::encodeName(path).constData()),
                     0);
        } else if (change == QLatin1String("grown")) {
            writeBytes(path, contentOf(path) + QByteArray("more"));
        } else if (change == QLatin1String("same time, new bytes")) {
            writeBytes(path, their);
            // Puts the old times back, in whole seconds, after the bytes have changed. A check
            // that trusted such a time alone would miss the change.
            const utimbuf times{before.st_atime, before.st_mtime};
            QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
        } else if (change == QLatin1String("touched only")) {
            // The times move on by 100 seconds while the bytes stay the same, so no question may
            // come: the content decides, not the date.
            const utimbuf times{before.st_atime + 100, before.st_mtime + 100};
            QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
        } else if (change == QLatin1String("removed")) {
            // With no file left there is nothing to overwrite, so saving writes it again without
            // asking.
            QVERIFY(QFile::remove(path));
        }
        // Read after the change and before the save, so the No rows can show that the file kept
        // exactly these bytes.
        const QByteArray onDisk = contentOf(path);

        // Queued in the rows without a question too; there the count of zero shows that it was not
        // used.
        prompter.answers = {yes ? PromptAnswer::Yes : PromptAnswer::No};
        main.FileSaveExecute();
        QCOMPARE(prompter.asked.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(prompter.asked[0].text,
                     path +
                         QStringLiteral("\nhas changed on disk since this program opened or last saved it.\n"
                                        "Overwrite it with this project?"));
            QCOMPARE(prompter.asked[0].buttons, PromptButtons::YesNo);
        }
        if (asked && !yes) {
            QCOMPARE(contentOf(path), onDisk); // theirs, untouched
            // Answering No leaves the project unsaved, so it still has to count as changed.
            QVERIFY(w->project().Changed);
        } else {
            Project back = newProject();
            // Read from disk into a fresh project, so the name found below comes from the file and
            // not from the open window.
            QCOMPARE(readProjectFile(path.toStdString(), back), FileResult::Ok);
            QCOMPARE(back.Entries[2].Name, std::string("Edited here"));
            QVERIFY(!w->project().Changed);
            // What was saved is what the next Save compares with: no question now.
            main.MarkChanged();
            main.FileSaveExecute();
            // The count is the same as after the first save: still 1 where that save asked, still
            // 0 where it did not.
            QCOMPARE(prompter.asked.size(), asked ? 1 : 0);
            QVERIFY(!w->project().Changed);
        }
        closeAll(main);
        // The next row writes its own copy under the same name, so nothing from this one should
        // remain.
        QFile::remove(path);
    }

    void theQuestionInJapanese() {
        const QString path = savedProject(QStringLiteral("ja.vlp"), "Ours");
        ScriptedPrompter prompter;
        MainWinSetup s = quietSetup(dir_);
        s.launch.japaneseUI = true;
        TMainWin main(s);
        main.show();
        openBy(main, Way::OpenMenu, path);
        main.MarkChanged();
        // These bytes are not a project at all. The question must still come, so it cannot depend
        // on the changed file being readable as one.
        writeBytes(path, QByteArray("not ours"));
        prompter.answers = {PromptAnswer::No};
        main.FileSaveExecute();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text,
                 path + QStringLiteral(
                            "\nは、このプログラムで開いた後（または前回保存した後）にディスク上で変更されて"
                            "います。\nこのプロジェクトで上書きしますか？"));
        QCOMPARE(contentOf(path), QByteArray("not ours"));
        closeAll(main);
    }
};

// Supplies main(), which runs the private slots as tests; the moc output follows because the class
// is defined in this source file.
QTEST_MAIN(ProjectFilesTest)
#include "project_files_test.moc"
