// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialogs look at a folder's files without reading them:
// a file whose name says nothing of its type is not opened to guess one
// (as root, /proc/kmsg would then hold the program for good).

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "midi/MidiMonWin.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace klv;

namespace {

// The files of `dir` that anyone opened since the watch began.
class OpenWatch {
public:
    explicit OpenWatch(const QString& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { ::close(fd_); }
    QStringList opened() {
        alignas(inotify_event) char buf[8192];
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;)
            for (char* at = buf; at < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                // The folder itself is listed, which is no look inside a file.
                if (e->len > 0 && !(e->mask & IN_ISDIR)) files_ << QString::fromLocal8Bit(e->name);
                at += sizeof(inotify_event) + e->len;
            }
        files_.removeDuplicates();
        return files_;
    }

private:
    int fd_;
    QStringList files_;
};

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QTemporaryDir start_; // where the dialogs begin: not the folder under watch

    // A folder no dialog has seen yet (a dialog begins where the last one ended),
    // with names that say nothing of a type, or nothing Qt knows, and a content
    // it would know; and a pipe, which would wait for a writer if opened.
    QString freshFolder() {
        static int made = 0;
        const QString folder = dir_.filePath(QStringLiteral("files%1").arg(++made));
        if (!QDir().mkdir(folder)) return {};
        for (const char* name : {"plain", "y.sys", "a.syx", "b.vlp", "noname.txt"}) {
            QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
            if (!f.open(QIODevice::WriteOnly)) return {};
            f.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
        }
        if (mkfifo(QFile::encodeName(QDir(folder).filePath(QStringLiteral("pipe"))).constData(), 0600) != 0)
            return {};
        return folder;
    }

private Q_SLOTS:
    void initTestCase() { QDir::setCurrent(start_.path()); }

    void noDialogReadsAFileToNameIt_data() {
        QTest::addColumn<std::function<void(TMainWin&)>>("open");
        QTest::newRow("Open") << std::function<void(TMainWin&)>([](TMainWin& m) { m.FileOpenExecute(); });
        QTest::newRow("Save As") << std::function<void(TMainWin&)>(
            [](TMainWin& m) { m.FileSaveAsExecute(); });
        QTest::newRow("SysEx Bank") << std::function<void(TMainWin&)>(
            [](TMainWin& m) { m.SysExBankMenuClick(); });
        QTest::newRow("Import SysEx")
            << std::function<void(TMainWin&)>([](TMainWin& m) { m.ImportSysExMenuClick(); });
        QTest::newRow("Export SysEx")
            << std::function<void(TMainWin&)>([](TMainWin& m) { m.ProjectSysExMenuClick(); });
        QTest::newRow("Patch List") << std::function<void(TMainWin&)>(
            [](TMainWin& m) { m.NameTypeMenuClick(); });
        QTest::newRow("MIDI monitor") << std::function<void(TMainWin&)>([](TMainWin& m) {
            m.MonitorMenuClick();
            m.MidiMonitor->SaveBtnClick();
        });
    }

    void noDialogReadsAFileToNameIt() {
        QFETCH(std::function<void(TMainWin&)>, open);
        ScriptedPrompter prompter;
        TMainWin main(quietSetup(dir_));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(main.ActivePatchWindow);

        const QString folder = freshFolder();
        QVERIFY(!folder.isEmpty());
        OpenWatch watch(folder);
        bool listed = false;
        QFileDialog* dialog = nullptr;
        // The user turns to the folder and types a name there, as into any dialog.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || dialog) return;
            dialog = d;
            // Every file's details come to the dialog before the folder is reported loaded.
            for (auto* model : d->findChildren<QFileSystemModel*>())
                connect(model, &QFileSystemModel::directoryLoaded, this, [&](const QString& path) {
                    if (QDir(path) == QDir(folder)) listed = true;
                });
            d->setDirectory(folder);
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->clear();
                QTest::keyClicks(name, QStringLiteral("y.sys"));
            }
            (void)QTest::qWaitFor([&] { return listed; }, 10000);
            QTest::qWait(50); // what the list shows of it is painted
            d->reject();
        });
        poll.start(20);
        open(main);
        poll.stop();
        QVERIFY(dialog);
        QVERIFY(listed);
        QCOMPARE(watch.opened(), QStringList());
        main.close();
    }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
