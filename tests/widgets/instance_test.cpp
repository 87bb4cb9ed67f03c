// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>
#include <unistd.h>

using namespace klv;

namespace {

sockaddr_un addressOf(const QString& socketPath) {
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), std::min(sizeof addr.sun_path - 1, std::size_t(path.size())));
    return addr;
}

// A raw client of the hand-over socket, so that a test can send any bytes.
int connectTo(const QString& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un addr = addressOf(socketPath);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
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

// Answers as a message box does: inside an event loop of its own, which runs
// until the test lets it end; and keeps how deep boxes lay inside each other.
class ModalPrompter final : public Prompter {
public:
    ModalPrompter() { setPrompter(this); }
    ~ModalPrompter() override { setPrompter(nullptr); }
    std::atomic<bool> release{false};
    int depth = 0;
    int deepest = 0;
    bool timedOut = false;
    QStringList texts;
    PromptAnswer ask(QWidget*, PromptIcon, const QString&, const QString& text, PromptButtons) override {
        deepest = std::max(deepest, ++depth);
        texts << text;
        if (!QTest::qWaitFor([this] { return release.load(); }, 60000)) timedOut = true;
        --depth;
        return PromptAnswer::Ok;
    }
};

// A connection made without waiting: -1 when the server's queue is full.
int connectNow(const QString& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const sockaddr_un addr = addressOf(socketPath);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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
        // The test plays clients that go on writing after the server dropped them.
        std::signal(SIGPIPE, SIG_IGN);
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

    // Second copies by the hundred, each with a path that cannot be opened:
    // one box at a time, however many come while one is up, and a pipe among
    // them does not hold the program.
    void manyHandOversOpenOneAtATime() {
        QTemporaryDir files;
        constexpr int kRequests = 300;
        QStringList paths;
        for (int i = 0; i < kRequests; ++i) {
            const QString path = files.filePath(QStringLiteral("bad%1.vlp").arg(i));
            if (i % 3 == 1) QVERIFY(QDir().mkdir(path));
            if (i % 3 == 2) QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            paths << path;
        }
        ModalPrompter prompter;
        TMainWin main(quietSetup(dir_));
        const QString name = QStringLiteral("KLV3500ED-load");
        InstanceServer server(name);
        server.onOpen = [&main](const QString& path) { main.openHandedProject(path); };
        QVERIFY(server.listen());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const int windows = main.PatchWindows.size();

        std::atomic<bool> sent{false};
        std::vector<bool> taken(kRequests);
        std::thread copies([&] {
            for (int i = 0; i < kRequests; ++i) taken[std::size_t(i)] = handToRunningInstance(paths[i], name, 5000);
            sent = true;
            prompter.release = true; // the first box stays up until every copy has had its answer
        });
        QVERIFY(QTest::qWaitFor([&] { return sent.load(); }, 120000));
        copies.join();
        QStringList expected;
        for (int i = 0; i < kRequests; ++i)
            if (taken[std::size_t(i)]) expected << paths[i];
        // What waits is opened in turn; what found the queue full was refused, and its copy said so.
        QVERIFY(expected.size() > InstanceServer::kMaxWaiting);
        QVERIFY(expected.size() < kRequests);
        QTRY_COMPARE(prompter.texts.size(), expected.size());
        QCOMPARE(prompter.deepest, 1);
        QVERIFY(!prompter.timedOut);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(prompter.texts[i].startsWith(expected[i] + QStringLiteral("can't be opened.")),
                     qPrintable(prompter.texts[i]));
        }
        QCOMPARE(main.PatchWindows.size(), windows + expected.size());

        // And the program still takes a good one.
        Project p = newProject();
        p.Entries[0].Name = "After the crowd";
        const QString good = files.filePath(QStringLiteral("good.vlp"));
        QVERIFY(writeProjectFile(good.toStdString(), p, CodePage::Cp1252) == FileResult::Ok);
        std::atomic<int> handed{-1};
        std::thread last([&] { handed = handToRunningInstance(good, name, 5000); });
        QTRY_VERIFY(handed.load() >= 0);
        last.join();
        QCOMPARE(handed.load(), 1);
        QTRY_COMPARE(main.ActivePatchWindow->project().Entries[0].Name, std::string("After the crowd"));
        for (TPatchWin* w : main.PatchWindows) w->project().Changed = false;
        main.close();
    }

    // Connections that send nothing, or too slowly, are dropped, and never more
    // than a few are open at once; a second copy still gets through.
    void idleAndSlowClientsAreDropped() {
        InstanceServer server(QStringLiteral("KLV3500ED-idle"));
        QStringList got;
        server.onOpen = [&got](const QString& path) { got << path; };
        QVERIFY(server.listen());
        std::vector<int> idle;
        for (int i = 0; i < 3 * InstanceServer::kMaxConnections; ++i) {
            QCoreApplication::processEvents(); // the server takes what it will
            if (const int fd = connectNow(server.socketPath()); fd >= 0) idle.push_back(fd);
        }
        QVERIFY(idle.size() > std::size_t(InstanceServer::kMaxConnections));
        QTRY_COMPARE(server.connectionCount(), InstanceServer::kMaxConnections);
        QVERIFY(!server.accepting()); // the rest wait in the system's queue
        QTest::qWait(200);
        QCOMPARE(server.connectionCount(), InstanceServer::kMaxConnections);

        // Every idle one is shut, those that waited once their turn came and went.
        std::vector<bool> shut(idle.size());
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(idle.begin(), idle.end(),
                                             [&, i = std::size_t(0)](int fd) mutable {
                                                 if (!shut[i]) shut[i] = readAnswer(fd).closed;
                                                 return shut[i++];
                                             }),
                                 20000);
        for (int fd : idle) ::close(fd);
        QTRY_COMPARE(server.connectionCount(), 0);
        QVERIFY(server.accepting());

        // A byte now and then is no request: its time runs out all the same.
        const int slow = connectTo(server.socketPath());
        QVERIFY(slow >= 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                (void)!write(slow, "/", 1);
                QTest::qWait(50);
                return readAnswer(slow).closed;
            },
            20000));
        ::close(slow);
        QVERIFY(got.isEmpty());
        std::thread second(
            [] { handToRunningInstance(QStringLiteral("/tmp/after.vlp"), QStringLiteral("KLV3500ED-idle"), 5000); });
        QTRY_COMPARE(got, QStringList{QStringLiteral("/tmp/after.vlp")});
        second.join();
    }

    // With no descriptor left for a connection, the server stops taking them
    // for a moment rather than trying again at once for ever; the one that
    // waited is taken once descriptors are free.
    void atTheDescriptorLimitTheServerWaits() {
        InstanceServer server(QStringLiteral("KLV3500ED-limit"));
        QStringList got;
        server.onOpen = [&got](const QString& path) { got << path; };
        QVERIFY(server.listen());
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        QVERIFY(client >= 0);
        rlimit was{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &was), 0);
        rlimit low = was;
        low.rlim_cur = std::min<rlim_t>(was.rlim_cur, 4096);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> filler;
        for (int fd; (fd = dup(client)) >= 0;) filler.push_back(fd);
        QCOMPARE(errno, EMFILE);

        const sockaddr_un addr = addressOf(server.socketPath());
        QCOMPARE(::connect(client, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        QCOMPARE(write(client, "/tmp/late.vlp\n", 14), 14);
        QTRY_VERIFY(!server.accepting());
        QCOMPARE(server.connectionCount(), 0);

        for (int fd : filler) ::close(fd);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &was), 0);
        QTRY_COMPARE(got, QStringList{QStringLiteral("/tmp/late.vlp")});
        QVERIFY(QTest::qWaitFor([&] { return readAnswer(client).closed; }, 5000));
        ::close(client);
        QVERIFY(server.accepting());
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
