// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import SysEx, SysEx files dropped on a patch list, and
// File > Export SysEx > Whole Project.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "library/SysExImport.h"
#include "midi/DeviceMessages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

using namespace klv;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte i holds seed + i cut to 8 bits, so patchOf(5) begins 5, 6, 7. Two different seeds give
// patches that differ at each byte, and a patch that lands in the wrong slot cannot pass for the
// right one.
PatchData patchOf(std::uint8_t seed) {
    PatchData d;
    for (std::size_t i = 0; i < PatchData::kSize; ++i) d.bytes[i] = static_cast<std::uint8_t>(seed + i);
    return d;
}

void append(Bytes& out, const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); }

} // namespace

// Each test writes a SysEx file into the shared temporary folder, imports it through the menu
// action or a simulated drop, and then compares project entries, the edit buffer and the prompts
// recorded in prompter_->asked. The folder lives as long as the test object, while init() and
// cleanup() make and destroy a main window and a prompter around each test. A message box never
// has to be clicked: the tests read its icon and text from the recorded list.
class SysExImportTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before main_, so that member destruction, which runs in reverse order, also takes
    // the window down before the prompter.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    // Read afresh on each call, because an import can open a new project and make its window the
    // active one. A test that needs the earlier window keeps its own pointer or reference.
    TPatchWin* active() { return main().ActivePatchWindow; }

    // Returns the full path, or an empty string if the file can't be opened for writing. The QFile
    // is closed when the function returns, so the bytes are on disk before an import reads them.
    // An existing file of the same name is overwritten.
    QString write(const QString& name, const Bytes& bytes) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Replaces the file dialog with a function that answers at once with the path, then triggers
    // the real menu action. The path is captured by value because the function stays installed
    // after this helper returns.
    void importViaMenu(const QString& path) {
        main().askImportSysExPath = [path](QWidget*) { return path; };
        main().action(QStringLiteral("ImportSysExMenu"))->trigger();
    }

    // Plays both halves of a drop on the list window. The enter event must be accepted before the
    // drop event is sent, as in a real drag. Both events point to the same QMimeData on the stack,
    // which is fine because sendEvent() delivers before it returns.
    void drop(TPatchWin* w, const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dropped);
    }

private Q_SLOTS:
    // QtTest calls this before each test function, so changes to projects, windows or recorded
    // prompts don't carry over to the next one.
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanup() {
        // Clears the changed marks first, so that no project counts as unsaved when the main
        // window closes.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    void menuItemsInBothLanguages() {
        QAction* import = main().action(QStringLiteral("ImportSysExMenu"));
        QVERIFY(import);
        QCOMPARE(import->text(), QStringLiteral("&Import SysEx..."));
        QCOMPARE(main().menu(QStringLiteral("ExportSysExMenu"))->title(), QStringLiteral("&Export SysEx"));
        QCOMPARE(main().action(QStringLiteral("ProjectSysExMenu"))->text(), QStringLiteral("&Whole Project..."));
        QVERIFY(main().menu(QStringLiteral("FileMenu"))->actions().contains(import));

        // A second main window beside the one from init(), with the same setup except for the
        // language. It is only asked for its texts and never shown, and it is gone before
        // cleanup() runs.
        MainWinSetup s = quietSetup(dir_);
        s.launch.japaneseUI = true;
        TMainWin ja(s);
        QCOMPARE(ja.action(QStringLiteral("ImportSysExMenu"))->text(), QStringLiteral("SysExを読み込む(&I)..."));
        QCOMPARE(ja.menu(QStringLiteral("ExportSysExMenu"))->title(), QStringLiteral("SysExを書き出す(&E)"));
    }

    // A file with a single patch is taken as "put it here": the patch replaces the data of the
    // slot being shown, and the number inside the dump, 42, does not choose the target.
    void oneDumpGoesToTheCurrentSlot() {
        // Rows count from 1 and slots from 0, so row 8, ShowPatch(7) and Entries[7] are the same
        // place.
        active()->selectRow(8);
        main().ShowPatch(7);
        const std::string name = active()->project().Entries[7].Name;
        importViaMenu(write(QStringLiteral("one.sys"), msg::patchDump(3, 42, patchOf(5))));
        QCOMPARE(main().PatchWindows.size(), 1);
        QCOMPARE(active()->project().Entries[7].Data, patchOf(5));
        QCOMPARE(active()->project().Entries[7].Name, name); // the slot keeps its name
        QCOMPARE(active()->project().Entries[41], newSlotDefault()); // not at its number
        QCOMPARE(main().EditBuffer, patchOf(5));
        QVERIFY(active()->project().Changed);
        QVERIFY(main().windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(prompter_->asked[0].icon, PromptIcon::Information);
        QCOMPARE(prompter_->asked[0].text, QStringLiteral("Patches taken: 1"));
    }

    // With more than one patch in the file, the numbers inside the dumps do count. The patches go
    // to those slots of a new project, and the open one stays as it was. The file mixes two good
    // dumps, stray bytes, a foreign dump and a table, so that the report has something to count
    // under each heading.
    void severalDumpsMakeANewProjectWithTheTable() {
        Project before = active()->project();
        PcTable table{};
        // Values run in steps of 3 and wrap below 100: k = 33 gives 99 and k = 34 gives 102 % 100
        // = 2. A table that was shifted or left at a constant would not compare equal.
        for (std::size_t k = 0; k < table.size(); ++k) table[k] = static_cast<std::uint8_t>((k * 3) % 100);
        Bytes file;
        append(file, msg::patchDump(0, 10, patchOf(1)));
        append(file, {'x', 'y'});
        append(file, msg::patchDump(0, 2, patchOf(2)));
        Bytes foreign = msg::patchDump(0, 3, patchOf(3));
        // Byte 1 of a SysEx message, right after the start byte, is the manufacturer ID. Changing
        // it leaves a well-formed dump that belongs to another maker.
        foreign[1] = 0x41;
        append(file, foreign);
        append(file, msg::pcTableDump(0, table));
        importViaMenu(write(QStringLiteral("many.syx"), file));

        QCOMPARE(main().PatchWindows.size(), 2);
        TPatchWin* w = active();
        QVERIFY(w != main().PatchWindows.first());
        QCOMPARE(main().PatchWindows.first()->project().Entries, before.Entries); // the open project is untouched
        QCOMPARE(w->project().Entries[10].Data, patchOf(1)); // patch number 10 is slot "11"
        QCOMPARE(w->project().Entries[2].Data, patchOf(2));
        QCOMPARE(w->project().Entries[3], newSlotDefault()); // the foreign dump's number
        // The dump brings no name in this test, so the slot gets one made from its number counted
        // from 1: index 10 becomes "Patch11".
        QCOMPARE(w->project().Entries[10].Name, std::string("Patch11"));
        QCOMPARE(w->project().pcTable, table);
        QVERIFY(w->project().Changed);
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("NoName2")));
        // Row 3 is Entries[2]. It is shown because it is the lowest slot filled, although patch 10
        // stands earlier in the file.
        QCOMPARE(w->currentRow(), 3); // the first patch taken is shown
        QCOMPARE(main().EditBuffer, patchOf(2));
        QCOMPARE(prompter_->asked.size(), 1);
        // The two taken are patches 10 and 2. The ignored one is the pair of stray bytes 'x', 'y',
        // counted together as one.
        QCOMPARE(prompter_->asked[0].text, QStringLiteral("Patches taken: 2, and the program-change table\n"
                                                          "Skipped, another maker's message: 1\n"
                                                          "Other messages ignored: 1"));
    }

    // Both messages in the file are damaged, one in its content and one in its length. The import
    // must leave windows, entries, changed mark and edit buffer alone, and give the reasons in a
    // single warning.
    void nothingUsableChangesNothing() {
        active()->selectRow(3);
        const Project before = active()->project();
        const PatchData edit = main().EditBuffer;
        Bytes bad = msg::patchDump(0, 1, patchOf(1));
        // The patch data travels as nibbles, one per byte, so a data byte may not exceed 0x0F.
        bad[20] = 0x40; // a bad nibble
        Bytes cut = msg::patchDump(0, 2, patchOf(1));
        // A whole patch dump is 83 bytes long, so cutting it to 40 takes away the second half of
        // the data and the end byte. It stands last in the file, where nothing follows that could
        // complete it.
        cut.resize(40);
        Bytes file = bad;
        append(file, cut);
        importViaMenu(write(QStringLiteral("bad.syx"), file));
        QCOMPARE(main().PatchWindows.size(), 1);
        QCOMPARE(active()->project().Entries, before.Entries);
        QVERIFY(!active()->project().Changed);
        QCOMPARE(main().EditBuffer, edit);
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(prompter_->asked[0].icon, PromptIcon::Warning);
        QVERIFY(prompter_->asked[0].text.contains(QStringLiteral("Nothing was changed")));
        QVERIFY(prompter_->asked[0].text.contains(QStringLiteral("bad nibbles: 1")));
        QVERIFY(prompter_->asked[0].text.contains(QStringLiteral("cut message: 1")));
    }

    void unreadableFileIsReported() {
        // The path is never created. A file that can't be read gives a Critical prompt, while one
        // that was read but held nothing usable gives a Warning, as in the test above.
        importViaMenu(dir_.filePath(QStringLiteral("missing.syx")));
        QCOMPARE(main().PatchWindows.size(), 1);
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(prompter_->asked[0].icon, PromptIcon::Critical);
    }

    // A folder or a pipe chosen or dropped is said to be one; a pipe no one writes does not hold the program.
    void aFolderOrAPipeIsNoSysExFile() {
        const QString folder = dir_.filePath(QStringLiteral("folder.syx"));
        const QString pipe = dir_.filePath(QStringLiteral("pipe.syx"));
        QVERIFY(QDir().mkdir(folder));
        // mkfifo() takes a file name in bytes, hence encodeName(). Mode 0600 lets the owner read
        // and write, so the refusal comes from the kind of file and not from its permissions.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        importViaMenu(folder);
        // drop() also checks that the list accepts the drag, so a pipe with a .syx name is let in
        // by its name and refused afterwards.
        drop(active(), pipe);
        QCOMPARE(main().PatchWindows.size(), 1);
        QCOMPARE(prompter_->asked.size(), 2);
        QCOMPARE(prompter_->asked[0].text, folder + QStringLiteral("can't be opened.\nIt is a folder, not a file."));
        QCOMPARE(prompter_->asked[1].text,
                 pipe + QStringLiteral("can't be opened.\nIt is a pipe, a device or a socket, not a file."));
        QDir().rmdir(folder);
        QFile::remove(pipe);
    }

    // The target is the window dropped on, not the active one. The second project is active at
    // first; the drop on the first fills its current row 5, which is Entries[4], ignores the
    // dump's number 127 and makes that window active. The upper-case .SYS ending shows that case
    // doesn't matter.
    void droppedOnAListImportsThere() {
        TPatchWin* first = active();
        TPatchWin* second = main().FileNewExecute();
        QCOMPARE(active(), second);
        first->selectRow(5);
        drop(first, write(QStringLiteral("drop.SYS"), msg::patchDump(0, 127, patchOf(9))));
        QCOMPARE(first->project().Entries[4].Data, patchOf(9));
        QCOMPARE(second->project().Entries[4], newSlotDefault());
        QCOMPARE(active(), first);
        QCOMPARE(main().EditBuffer, patchOf(9));

        // Anything else is not taken by the list.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dir_.filePath(QStringLiteral("song.mid")))});
        QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(first, &enter);
        QVERIFY(!enter.isAccepted());
    }

    void wholeProjectExportReadsBack() {
        QVERIFY(main().action(QStringLiteral("ProjectSysExMenu"))->isEnabled());
        // A reference, not a copy. It stays usable to the end because the import further down
        // opens a second project and leaves this one open.
        Project& p = active()->project();
        for (std::size_t i = 0; i < kSlotCount; ++i) p.Entries[i].Data = patchOf(static_cast<std::uint8_t>(i));
        // Runs downwards from 99 and starts over after 100 entries: k = 0 gives 99, k = 99 gives
        // 0, k = 100 gives 99 again.
        for (std::size_t k = 0; k < kPcTableSize; ++k) p.pcTable[k] = static_cast<std::uint8_t>(99 - k % 100);
        main().Chan1MenuClick(4);
        const QString path = dir_.filePath(QStringLiteral("all.syx"));
        main().askProjectSysExPath = [path](QWidget*) { return path; };
        main().action(QStringLiteral("ProjectSysExMenu"))->trigger();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // One 83-byte dump for each of the 100 slots and one table dump of 262 bytes, 8562 bytes
        // together, with nothing between them.
        QCOMPARE(bytes.size(), 100 * 83 + 262);
        QCOMPARE(static_cast<std::uint8_t>(bytes[2]), std::uint8_t{4}); // the channel chosen
        // The slots were filled directly, without the editor, so the mark was still clear before
        // the export and must be clear after it.
        QVERIFY(!p.Changed); // writing a file changes no project

        // Imported again, it is the same project.
        importViaMenu(path);
        QCOMPARE(main().PatchWindows.size(), 2);
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(active()->project().Entries[i].Data, p.Entries[i].Data);
        QCOMPARE(active()->project().pcTable, p.pcTable);

        // A folder that takes no file is reported.
        main().askProjectSysExPath = [this](QWidget*) { return dir_.filePath(QStringLiteral("no/such/x.syx")); };
        main().ProjectSysExMenuClick();
        // The import above has already left its report in the list, so the newest prompt is the
        // one to look at.
        QCOMPARE(prompter_->asked.last().icon, PromptIcon::Critical);
    }

    void exportNeedsAProject() {
        active()->close();
        QVERIFY(main().PatchWindows.isEmpty());
        // Called by hand so that the enabled state is up to date before it is checked.
        main().updateCommandState();
        QVERIFY(!main().action(QStringLiteral("ProjectSysExMenu"))->isEnabled());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// at the end, after the class.
QTEST_MAIN(SysExImportTest)
#include "sysex_import_test.moc"
