// A second copy started with a project hands it to the running copy, which
// opens it; the socket takes paths only from the same user.

#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/AppStart.h"
#include "app/InstanceChannel.h"
#include "app/MainWin.h"
#include "app/SingleInstance.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

using namespace klv;

namespace {

// A raw client of the hand-over socket, so that a test can send any bytes.
int connectTo(const QString& socketPath) {
    const QByteArray path = socketPath.toLocal8Bit();
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(),
                std::min(sizeof addr.sun_path - 1, std::size_t(path.size())));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

// What the server has answered so far, and whether it has closed the connection.
struct Answer {
    QByteArray text;
    bool closed = false;
};

Answer readAnswer(int fd) {
    Answer a;
    char buf[64];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            a.text.append(buf, n);
        else {
            a.closed = n == 0;
            return a;
        }
    }
}

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir runtime_;
    QTemporaryDir dir_;

    QProcessEnvironment childEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private Q_SLOTS:
    void initTestCase() {
        // A runtime folder of our own, so a running copy of the program plays no part.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A file manager opening several files starts the program once with all
    // of them (the desktop entry's %F): the second copy hands each over, in order.
    void aSecondCopyHandsItsProjectsToTheRunningOne_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one project") << QStringList{QStringLiteral("handed.vlp")};
        QTest::newRow("several") << QStringList{QStringLiteral("one.vlp"), QStringLiteral("two.vlp")};
    }

    void aSecondCopyHandsItsProjectsToTheRunningOne() {
        QFETCH(QStringList, names);
        SingleInstance lock;
        QVERIFY(lock.acquire());
        ScriptedPrompter prompter;
        TMainWin main(quietSetup(dir_));
        InstanceServer server;
        server.onOpen = [&main](const QString& path) { main.openHandedProject(path); };
        QVERIFY(server.listen());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.PatchWindows.size(), 1);
        // The socket is the user's alone.
        QCOMPARE(QFile::permissions(server.socketPath()) &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());

        for (const QString& name : names) {
            Project p = newProject();
            p.Entries[0].Name = name.toStdString();
            QVERIFY(writeProjectFile(dir_.filePath(name).toStdString(), p, CodePage::Cp1252) == FileResult::Ok);
        }
        QProcess second;
        second.setProcessEnvironment(childEnvironment());
        second.setWorkingDirectory(
            dir_.path()); // a relative path, as a file manager rarely gives but a shell does
        second.start(QStringLiteral(KLV_APP_PATH), names);
        // The running copy answers from its event loop: wait with it running.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(main.PatchWindows.size(), 1 + names.size());
        for (int i = 0; i < names.size(); ++i) {
            const TPatchWin* w = main.PatchWindows[i + 1];
            QCOMPARE(QString::fromStdString(w->project().FilePath), dir_.filePath(names[i]));
            QCOMPARE(w->project().Entries[0].Name, names[i].toStdString());
        }
        QCOMPARE(main.ActivePatchWindow, main.PatchWindows.last());
        QVERIFY(prompter.asked.isEmpty());
    }

    void withoutARunningListenerTheSecondCopyWarnsAsBefore() {
        SingleInstance lock;
        QVERIFY(lock.acquire());
        QVERIFY(!handToRunningInstance(QStringLiteral("x.vlp"), QStringLiteral("KLV3500ED"), 500));
        // A copy that cannot hand its project over says what a second copy always said.
        ScriptedPrompter prompter;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QCOMPARE(startApplication(*app, {dir_.filePath(QStringLiteral("x.vlp"))}), 1);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].caption, QStringLiteral("KLV-3500ED"));
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TMainWin*>(w));
    }

    void aPeerOfAnotherUserIsRefused() {
        if (geteuid() != 0) QSKIP("only root can start a peer as another user");
        InstanceServer server(QStringLiteral("KLV3500ED-peer"));
        int opened = 0;
        server.onOpen = [&opened](const QString&) { ++opened; };
        QVERIFY(server.listen());
        // Let the other user through the folder and the socket, so that only the peer check stands.
        QFile::setPermissions(runtime_.path(), QFile::Permissions(0x7777));
        QFile::setPermissions(server.socketPath(), QFile::Permissions(0x7777));
        const QByteArray path = server.socketPath().toLocal8Bit();
        // The child reports through a pipe: Qt may reap it before waitpid here could.
        int report[2];
        QCOMPARE(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            auto done = [&](char code) {
                (void)!write(report[1], &code, 1);
                _exit(0);
            };
            if (setgid(65534) != 0 || setuid(65534) != 0) done('u');
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, path.constData(),
                        std::min(sizeof addr.sun_path - 1, std::size_t(path.size())));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) done('c');
            const char request[] = "/tmp/evil.vlp\n";
            if (write(fd, request, sizeof request - 1) < 0) done('w');
            char answer[8] = {};
            // The server closes without a word.
            done(read(fd, answer, sizeof answer) > 0 ? 'a' : '0');
        }
        ::close(report[1]);
        fcntl(report[0], F_SETFL, O_NONBLOCK);
        char code = 0;
        QVERIFY(QTest::qWaitFor([&] { return read(report[0], &code, 1) == 1; }, 10000));
        ::close(report[0]);
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(code, '0'); // connected, sent, and shut out
        QTest::qWait(100);
        QCOMPARE(opened, 0);

        // The same request from this user is taken.
        const int fd = connectTo(server.socketPath());
        QVERIFY(fd >= 0);
        QVERIFY(write(fd, "/tmp/fine.vlp\n", 14) == 14);
        QTRY_COMPARE(opened, 1);
        ::close(fd);
    }

    // What the server makes of what a peer sends, a piece at a time.
    void requestsAreTakenWholeOrNotAtAll_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("hangUp"); // the peer closes its side after the pieces
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("one line") << QList<QByteArray>{"/tmp/a.vlp\n"} << false << QStringList{"/tmp/a.vlp"}
                                  << QByteArray("OK\n");
        QTest::newRow("a line in pieces") << QList<QByteArray>{"/tmp/", "b.vlp", "\n"} << false
                                          << QStringList{"/tmp/b.vlp"} << QByteArray("OK\n");
        QTest::newRow("UTF-8 path") << QList<QByteArray>{QStringLiteral("/tmp/\u00e9t\u00e9.vlp\n").toUtf8()}
                                    << false << QStringList{QStringLiteral("/tmp/\u00e9t\u00e9.vlp")}
                                    << QByteArray("OK\n");
        QTest::newRow("an empty line opens nothing")
            << QList<QByteArray>{"\n"} << false << QStringList{} << QByteArray("OK\n");
        QTest::newRow("cut before the newline")
            << QList<QByteArray>{"/tmp/c.vlp"} << true << QStringList{} << QByteArray();
        QTest::newRow("oversized, no newline")
            << QList<QByteArray>{QByteArray(70 * 1024, 'x')} << false << QStringList{} << QByteArray();
    }

    void requestsAreTakenWholeOrNotAtAll() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, hangUp);
        QFETCH(QStringList, opened);
        QFETCH(QByteArray, answer);
        InstanceServer server(QStringLiteral("KLV3500ED-requests"));
        QStringList got;
        server.onOpen = [&got](const QString& path) { got << path; };
        QVERIFY(server.listen());
        const int fd = connectTo(server.socketPath());
        QVERIFY(fd >= 0);
        for (const QByteArray& piece : pieces) {
            for (qsizetype sent = 0; sent < piece.size();) {
                const ssize_t n = write(fd, piece.constData() + sent, std::size_t(piece.size() - sent));
                if (n > 0)
                    sent += n;
                else
                    QTest::qWait(5); // the server reads from its event loop
            }
            QTest::qWait(20);
        }
        if (hangUp) shutdown(fd, SHUT_WR);
        // Every case ends with the server closing its side: after its answer, at the cut, or at the limit.
        Answer a;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const Answer now = readAnswer(fd);
                a.text += now.text;
                a.closed = now.closed;
                return a.closed;
            },
            5000));
        ::close(fd);
        QCOMPARE(a.text, answer);
        QCOMPARE(got, opened);
    }

    void theSocketGoesWithTheServer() {
        QString path;
        {
            InstanceServer server(QStringLiteral("KLV3500ED-gone"));
            QVERIFY(server.listen());
            path = server.socketPath();
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!handToRunningInstance(QStringLiteral("x.vlp"), QStringLiteral("KLV3500ED-gone"), 500));
    }
};

QTEST_MAIN(InstanceTest)
#include "instance_test.moc"
