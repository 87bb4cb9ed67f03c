// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: each mode run as a script runs it (the program started
// without a display), against files and against the standalone emulator over
// a JACK server of the test's own.

#include "JackServer.h"

#include "emulator/Klv3500.h"
#include "library/Exports.h"
#include "library/ProjectFile.h"
#include "library/SysExImport.h"
#include "midi/DeviceMessages.h"
#include "midi/RtMidiDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

#include <unistd.h>

using namespace klv;

namespace {

// What one run of the program left behind. `code` stays -1 for a program that crashed or had to be
// killed, a value that none of the tests expects, so neither can pass for a proper ending.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// A file that cannot be opened gives no bytes, the same as an empty one, so a missing output shows
// up as a mismatch in the comparison with what was expected.
std::vector<std::uint8_t> readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}

// A project whose slots can be told apart after a transfer. The bank and type cycles are 7 and 8
// long, so a pair of them comes back only after 56 slots, and the mix is given the slot's own
// index. Index 41, for example, gets bank 41 % 7 = 6, type 41 % 8 = 1, mix 41 and the name "Slot
// 42"; the text test relies on just that slot.
Project fixtureProject() {
    Project p = newProject();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        p.Entries[i].Data.setBank(static_cast<std::uint8_t>(i % 7));
        p.Entries[i].Data.setType(static_cast<std::uint8_t>(i % 8));
        p.Entries[i].Data.setMix(static_cast<std::uint8_t>(i));
        p.Entries[i].Name = "Slot " + std::to_string(i + 1);
    }
    p.Entries[3].Memo = "first line\r\nsecond";
    // The table runs backwards, so that it differs from one that counts up: entry 0 is 99 and
    // entry 99 is 0. The remainder is taken before the subtraction, so entry 100 starts over at 99
    // and no value leaves 0 to 99.
    for (std::size_t k = 0; k < kPcTableSize; ++k) p.pcTable[k] = static_cast<std::uint8_t>(99 - k % 100);
    return p;
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Creating this only takes a name from the pool; the server itself is started by the first
    // test that calls jack().
    JackServer jack_{QStringLiteral("cli")};

    // As a script starts it: no display of any kind.
    static QProcessEnvironment scriptEnvironment() {
        // Read anew at each start, so it carries the JACK_DEFAULT_SERVER that initTestCase() sets.
        // QT_QPA_PLATFORM goes too: a platform chosen there, such as offscreen, would hide that a
        // mode needs a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(v));
        return env;
    }

    // Starts the program without waiting, for a test that has to act while it runs; run() builds
    // on it. The environment must be set first, since a process takes its copy when it starts.
    void start(QProcess& p, const QStringList& args) {
        p.setProcessEnvironment(scriptEnvironment());
        p.start(QStringLiteral(KLV_APP_PATH), args);
    }

    // Runs the program to its end and collects what it wrote. After `timeoutMs` it is killed, so
    // that a hanging mode fails its test instead of stopping the whole run; what it had written by
    // then is still returned for the failure message.
    Run run(const QStringList& args, int timeoutMs = 60000) {
        QProcess p;
        start(p, args);
        Run r;
        const bool finished = p.waitForFinished(timeoutMs);
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        // An exit code means something only after a normal end, so both a time-out and a crash
        // become -1.
        r.code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // All tests share one temporary folder, so a file name used in one test must not be one whose
    // absence another test checks, such as "x.vlp" or "none.vlp".
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Returns the full path, or an empty string when the file could not be written. The code page
    // is the one exportTextAtEachLevel() passes to patchListText(), so that names and memos are
    // read back as they were written.
    QString writeProject(const QString& name, const Project& p) {
        const QString at = path(name);
        return writeProjectFile(at.toStdString(), p, CodePage::Cp1252) == FileResult::Ok ? at : QString();
    }

    // Starts from a new project and reads the file over it. The outcome of the read is not handed
    // on: callers judge the file by comparing its contents.
    Project readProject(const QString& at) {
        Project p = newProject();
        readProjectFile(at.toStdString(), p);
        return p;
    }

    // True when the server is up. The answer of the first call is kept, so later tests neither
    // start a second server nor wait again for one that did not come up. At 48000 frames a second,
    // a period of 1024 lasts about 21 ms, which slows a transfer enough for the Ctrl-C test to
    // step in.
    bool jack() { return jack_.up(1024); }

    // The standalone emulator on JACK, logging what it takes in. (Not paced:
    // its pacing sleeps in JACK's process cycle, which loses messages.)
    bool startEmulator(QProcess& emulator, int channel, const QStringList& more = {}) {
        // Call jack() first: the emulator finds the server by the name it inherits from this
        // process. `channel` counts from 1, as on the program's own command line, and `more`
        // follows the fixed options. The log is what later checks read to see which messages the
        // unit took in.
        emulator.start(QStringLiteral(KLV_EMULATOR_PATH), QStringList{QStringLiteral("--api"), QStringLiteral("jack"),
                                                                      QStringLiteral("--channel"), QString::number(channel),
                                                                      QStringLiteral("--log")} +
                                                              more);
        // A started process does not yet have its ports. Without the second wait, a program run
        // straight away could end with "no MIDI input port" although the emulator was on its way.
        if (!emulator.waitForStarted(5000)) return false;
        return emulator.waitForReadyRead(20000); // it says so once its ports are up
    }

    // Asks the process to end and kills it only after five seconds. A process that has already
    // ended is left alone, so a scope guard can call this whatever happened in the test.
    static void stop(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    // The names cross over: what the emulator sends out is the program's input, and the other way
    // round. Without a channel the option is left out and the program has to search for the unit;
    // a channel given here counts from 1.
    static QStringList emulatorPorts(int channel = -1) {
        QStringList a = {QStringLiteral("--in"), QStringLiteral("Emulator out"), QStringLiteral("--out"),
                         QStringLiteral("Emulator in")};
        if (channel > 0) a << QStringLiteral("--channel") << QString::number(channel);
        return a;
    }

private Q_SLOTS:
    // Runs before any test, because a process started earlier would not inherit the server name.
    // No server is started here, so the tests that need only files do not wait for one.
    void initTestCase() {
        // A JACK server of this run's own, apart from any other test's.
        jack_.claimName();
    }

    // Does nothing when no test brought the server up. The lock on its name is held on until
    // `jack_` is destroyed, so no other run can take the name while the server is still ending.
    void cleanupTestCase() { jack_.stop(); }

    // Help that was asked for is a success and goes to standard output alone. A usage error ends
    // with 1, says what is wrong on standard error and points to --help.
    void helpAndUsageErrors() {
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains(QStringLiteral("--receive-all OUT.vlp --in PORT --out PORT")));
        QVERIFY(help.err.isEmpty());

        // The misspelt --recieve-all is deliberate and comes with the arguments the right mode
        // would need, so only the name can be the reason for the refusal.
        const struct {
            QStringList args;
            const char* says;
        } cases[] = {
            {{QStringLiteral("--export-syx"), QStringLiteral("a.vlp")}, "--export-syx needs IN.vlp OUT.syx"},
            {{QStringLiteral("--receive-all"), QStringLiteral("a.vlp")}, "needs --in PORT and --out PORT"},
            {{QStringLiteral("--list-ports"), QStringLiteral("--loud")}, "unknown option --loud"},
            // Options nobody knows where the window's arguments go: no window, no display needed.
            {{QStringLiteral("--bogus")}, "unknown option --bogus"},
            {{QStringLiteral("--recieve-all"), QStringLiteral("x.vlp"), QStringLiteral("--in"), QStringLiteral("a"),
              QStringLiteral("--out"), QStringLiteral("b")},
             "unknown option --recieve-all"},
            {{QStringLiteral("-E"), QStringLiteral("song.vlp"), QStringLiteral("-x")}, "unknown option -x"},
        };
        for (const auto& c : cases) {
            const Run r = run(c.args);
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QString::fromUtf8(c.says)), qPrintable(r.err));
            QVERIFY(r.err.contains(QStringLiteral("--help")));
        }
    }

    // The expected text is made in this process by patchListText() and compared byte for byte with
    // the program's file, once for each of the levels 0, 1 and 2.
    void exportTextAtEachLevel() {
        const Project p = fixtureProject();
        const QString in = writeProject(QStringLiteral("text.vlp"), p);
        for (int level = 0; level <= 2; ++level) {
            const QString out = path(QStringLiteral("list%1.txt").arg(level));
            const Run r = run({QStringLiteral("--export-text"), QString::number(level), in, out});
            QCOMPARE(r.code, 0);
            // The project is read back from the file and given its path, so that the listing made
            // here starts from the same state as the one the program makes from that file.
            Project shown = readProject(in);
            shown.FilePath = in.toStdString();
            const std::string expected = withCrLf(patchListText(shown, static_cast<ListLevel>(level), CodePage::Cp1252));
            const auto bytes = readBytes(out);
            QCOMPARE(std::string(bytes.begin(), bytes.end()), expected);
            // Slot 42 holds a 5BAND PEQ: its real numbers have a point under any locale.
            const QString text =
                QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
            // Parameter lines belong to levels 1 and 2 only, so at level 0 the same line must be
            // absent.
            QCOMPARE(text.contains(QStringLiteral("    Parm 8  : Low-Mid Q  0.1\r\n")), level > 0);
            // A decimal comma would show as digit, comma, digit. The whole listing is searched, so
            // the names and memos of fixtureProject() must not contain that pattern themselves.
            QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
        }
    }

    void exportAndImportSysExRoundTrip() {
        const Project p = fixtureProject();
        const QString in = writeProject(QStringLiteral("p.vlp"), p);
        const QString syx = path(QStringLiteral("p.syx"));
        // Channels count from 1 on the command line and from 0 in the message functions, so
        // --channel 5 must give the same bytes as projectSysEx(4, p).
        QCOMPARE(run({QStringLiteral("--export-syx"), in, syx, QStringLiteral("--channel"), QStringLiteral("5")}).code, 0);
        const auto bytes = readBytes(syx);
        QCOMPARE(bytes, projectSysEx(4, p));

        const QString back = path(QStringLiteral("back.vlp"));
        const Run r = run({QStringLiteral("--import-syx"), syx, back});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("Patches taken: 100, and the program-change table")), qPrintable(r.err));
        const Project q = readProject(back);
        // Only the patch data and the table are compared; names and memos are not part of this
        // round trip's check.
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(q.Entries[i].Data, p.Entries[i].Data);
        QCOMPARE(q.pcTable, p.pcTable);
    }

    void fileErrorsEndWithTwo() {
        const QString good = writeProject(QStringLiteral("good.vlp"), fixtureProject());
        QFile shortFile(path(QStringLiteral("short.vlp")));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // This text is 13 bytes long, the size the message below must state; change the two
        // together.
        shortFile.write("not a project");
        shortFile.close();
        QFile junk(path(QStringLiteral("junk.syx")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("\xF0\x43\x10\x4C\x00\xF7 plain text");
        junk.close();
        QVERIFY(QDir().mkdir(path(QStringLiteral("folder.vlp"))));
        // A pipe without a writer blocks whoever opens it for reading. Should the program do so,
        // run() kills it after its time-out and the code is -1, so the case fails instead of
        // hanging.
        QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.vlp"))).constData(), 0600), 0);
        const struct {
            QStringList args;
            const char* says;
        } cases[] = {
            {{QStringLiteral("--export-syx"), path(QStringLiteral("none.vlp")), path(QStringLiteral("x.syx"))},
             "cannot be opened"},
            {{QStringLiteral("--export-text"), QStringLiteral("1"), shortFile.fileName(), path(QStringLiteral("x.txt"))},
             "not a project file (13 bytes"},
            {{QStringLiteral("--export-syx"), good, path(QStringLiteral("no/such/folder/x.syx"))}, "cannot be written"},
            {{QStringLiteral("--import-syx"), junk.fileName(), path(QStringLiteral("x.vlp"))}, "Nothing was changed"},
            {{QStringLiteral("--import-syx"), path(QStringLiteral("none.syx")), path(QStringLiteral("x.vlp"))},
             "cannot be opened"},
            {{QStringLiteral("--export-syx"), path(QStringLiteral("folder.vlp")), path(QStringLiteral("x.syx"))},
             "is a folder, not a project file"},
            // Opened as a file, a pipe that no one writes would keep the program waiting.
            {{QStringLiteral("--export-text"), QStringLiteral("1"), path(QStringLiteral("pipe.vlp")),
              path(QStringLiteral("x.txt"))},
             "is a pipe, device or socket, not a project file"},
            {{QStringLiteral("--import-syx"), path(QStringLiteral("folder.vlp")), path(QStringLiteral("x.vlp"))},
             "is a folder, not a SysEx file"},
        };
        for (const auto& c : cases) {
            const Run r = run(c.args);
            QCOMPARE(r.code, 2);
            QVERIFY2(r.err.contains(QString::fromUtf8(c.says)), qPrintable(r.err));
        }
        // The cases share these output names, so one look after the loop covers each run that was
        // to write them.
        QVERIFY(!QFile::exists(path(QStringLiteral("x.vlp")))); // nothing usable: no project written
        QVERIFY(!QFile::exists(path(QStringLiteral("x.syx"))));
    }

    // Each input is offered as output in four ways: its own path, a path through "sub/..", a
    // symbolic link and a hard link. Comparing path strings would catch only the first, and
    // following links would still miss the hard link, which is a file entry of its own for the
    // same contents. With two export modes and one import mode this makes twelve runs.
    void anOutputThatIsTheInputIsRefused() {
        // The same file under another name is the same file: the input stays as it was.
        const QString vlp = writeProject(QStringLiteral("same.vlp"), fixtureProject());
        const QString syx = path(QStringLiteral("same.syx"));
        QCOMPARE(run({QStringLiteral("--export-syx"), vlp, syx}).code, 0);
        // The folder has to exist, because the system resolves "sub/.." by really going through
        // "sub".
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
        for (const QString& in : {vlp, syx}) {
            const QString name = QFileInfo(in).fileName();
            const QString symlink = path(QStringLiteral("link-") + name);
            const QString hardLink = path(QStringLiteral("hard-") + name);
            QVERIFY(QFile::link(in, symlink));
            QCOMPARE(::link(QFile::encodeName(in).constData(), QFile::encodeName(hardLink).constData()), 0);
            const QStringList outputs = {in, path(QStringLiteral("sub/../") + name), symlink, hardLink};
            const QStringList modes = in == syx ? QStringList{QStringLiteral("--import-syx")}
                                                : QStringList{QStringLiteral("--export-syx"),
                                                              QStringLiteral("--export-text")};
            const auto before = readBytes(in);
            for (const QString& mode : modes) {
                for (const QString& out : outputs) {
                    QStringList args = {mode, in, out};
                    // The level goes between the mode and the input file: --export-text 2 IN OUT.
                    if (mode == QStringLiteral("--export-text")) args.insert(1, QStringLiteral("2"));
                    const Run r = run(args);
                    QVERIFY2(r.code == 2, qPrintable(args.join(QLatin1Char(' ')) + QLatin1Char(' ') + r.err));
                    QVERIFY2(r.err.contains(QStringLiteral("is the input file")), qPrintable(r.err));
                    QCOMPARE(readBytes(in), before);
                    // A program that wrote a new file and renamed it over the link would leave the
                    // input's bytes alone but turn the link into a plain file; this check would
                    // show it.
                    QVERIFY(QFileInfo(symlink).isSymLink());
                }
            }
        }
    }

    // Needs no JACK server: the program's own unit stands at both ends. The port is asked for by
    // "built-in", only a part of its listed name, and no channel is given, so the unit has to be
    // found by search.
    void builtInUnitWithoutAnyMidiSystem() {
        const Run ports = run({QStringLiteral("--list-ports")});
        QCOMPARE(ports.code, 0);
        QVERIFY(ports.out.startsWith(QStringLiteral("MIDI IN:\n")));
        QCOMPARE(ports.out.count(QStringLiteral("KLV-3500 (built-in)")), 2);

        const QString out = path(QStringLiteral("builtin.vlp"));
        const QStringList builtin = {QStringLiteral("--in"), QStringLiteral("built-in"), QStringLiteral("--out"),
                                     QStringLiteral("built-in")};
        const Run r = run(QStringList{QStringLiteral("--receive-all"), out} + builtin);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("KLV-3500 found on channel 1")), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("Waiting Patch00...")));
        const Project got = readProject(out);
        const auto factory = emu::factoryPatches();
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(got.Entries[i].Data, factory[i]);
        // Progress texts count patches from 00, while the names given to received patches count
        // from 01, so the first slot is "Patch01".
        QCOMPARE(got.Entries[0].Name, std::string("Patch01"));
        QCOMPARE(run(QStringList{QStringLiteral("--send-all"), out} + builtin).code, 0);
    }

    void receiveAndSendOverJack() {
        if (!jack()) QSKIP("jackd is not installed: the runs over a real MIDI stack are skipped");
        QProcess emulator;
        // Each test has an emulator of its own, so what --send-all writes into the unit here is
        // gone for the next test.
        QVERIFY(startEmulator(emulator, 3));
        // A failed check returns from the test at once, so the emulator is ended by a guard. It is
        // declared after the process and therefore runs before the process object is destroyed.
        auto stopEmulator = qScopeGuard([&] { stop(emulator); });

        const QString fromUnit = path(QStringLiteral("unit.vlp"));
        // No channel is passed this time: the program has to find the unit on channel 3 by itself.
        Run r = run(QStringList{QStringLiteral("--receive-all"), fromUnit} + emulatorPorts());
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("KLV-3500 found on channel 3")), qPrintable(r.err));
        const auto factory = emu::factoryPatches();
        const Project got = readProject(fromUnit);
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(got.Entries[i].Data, factory[i]);

        // Sent, then received again: the unit holds the project.
        const Project p = fixtureProject();
        const QString toUnit = writeProject(QStringLiteral("to-unit.vlp"), p);
        r = run(QStringList{QStringLiteral("--send-all"), toUnit} + emulatorPorts(3));
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("Sending Patch99...")), qPrintable(r.err));
        const QString again = path(QStringLiteral("again.vlp"));
        // Proves the send by what the unit now gives back. Its contents were the factory patches
        // before, so a send that changed nothing would fail the comparison below.
        QCOMPARE(run(QStringList{QStringLiteral("--receive-all"), again} + emulatorPorts(3)).code, 0);
        const Project q = readProject(again);
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(q.Entries[i].Data, p.Entries[i].Data);
        QCOMPARE(q.pcTable, p.pcTable);
    }

    void aLostAnswerIsAskedForAgain() {
        if (!jack()) QSKIP("jackd is not installed: the runs over a real MIDI stack are skipped");
        // The unit's answer about Patch31 is lost once: the run asks again and completes.
        QProcess emulator;
        QVERIFY(startEmulator(emulator, 3, {QStringLiteral("--lose-at-patch"), QStringLiteral("30")}));
        auto stopEmulator = qScopeGuard([&] { stop(emulator); });
        const QString fromUnit = path(QStringLiteral("lost.vlp"));
        const Run r = run(QStringList{QStringLiteral("--receive-all"), fromUnit} + emulatorPorts(3));
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + r.err));
        const auto factory = emu::factoryPatches();
        const Project got = readProject(fromUnit);
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(got.Entries[i].Data, factory[i]);
        // Its log: the request for Patch31 came twice, every other once.
        QString asked = QStringLiteral("in:");
        // Spells the request as the emulator logs it, each byte as a space and two capital hex
        // digits: 0xF0 becomes " F0" and 2 becomes " 02". The 2 passed as the channel is the
        // unit's channel 3 counted from 0.
        for (std::uint8_t b : msg::patchRequest(2, 30)) asked += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        // Lets QProcess take in what the emulator wrote while run() was waiting for the other
        // process. The result is not checked, since the count below decides.
        emulator.waitForReadyRead(2000);
        const QString log = QString::fromLatin1(emulator.readAllStandardOutput());
        // The line end is part of the search, so a longer message that merely begins the same way
        // is not counted.
        QCOMPARE(log.count(asked + QLatin1Char('\n')), 2);
    }

    void strayMessagesOnTheLineArePassedOver() {
        if (!jack()) QSKIP("jackd is not installed: the runs over a real MIDI stack are skipped");
        // The unit sends its own dump of patch 90 whenever patch 30 goes by; a
        // second unit on channel 6 asks for patch 90 whenever patch 40 does.
        QProcess emulator;
        QVERIFY(startEmulator(emulator, 3,
                              {QStringLiteral("--unasked"), QStringLiteral("dump"), QStringLiteral("30"),
                               QStringLiteral("--unit"), QStringLiteral("6"), QStringLiteral("--unasked"),
                               QStringLiteral("request"), QStringLiteral("40")}));
        auto stopEmulator = qScopeGuard([&] { stop(emulator); });
        const QString fromUnit = path(QStringLiteral("stray.vlp"));
        Run r = run(QStringList{QStringLiteral("--receive-all"), fromUnit} + emulatorPorts(3));
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + r.err));
        const auto factory = emu::factoryPatches();
        const Project got = readProject(fromUnit);
        // A stray dump of patch 90 taken for the answer being awaited would put the wrong data
        // into a slot, which this comparison finds.
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(got.Entries[i].Data, factory[i]);

        const Project p = fixtureProject();
        const QString toUnit = writeProject(QStringLiteral("stray-to-unit.vlp"), p);
        // Throws away the log gathered so far, as the counts below are about the send.
        emulator.readAllStandardOutput();
        r = run(QStringList{QStringLiteral("--send-all"), toUnit} + emulatorPorts(3));
        QVERIFY2(r.code == 0, qPrintable(QString::number(r.code) + r.err));
        // Each patch went once, none of them because of the other unit's request.
        emulator.waitForReadyRead(2000);
        const QString log = QString::fromLatin1(emulator.readAllStandardOutput());
        // Patch 40 sets off the second unit's request and patch 90 is the one it asks for. Had the
        // program answered that request, the dump of patch 90 would be in the log twice.
        for (int pn : {40, 90}) {
            const msg::Bytes dump = msg::patchDump(2, pn, p.Entries[static_cast<std::size_t>(pn)].Data);
            QString line = QStringLiteral("in:");
            for (std::uint8_t b : dump) line += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
            QCOMPARE(log.count(line + QLatin1Char('\n')), 1);
        }
        const QString again = path(QStringLiteral("stray-again.vlp"));
        QCOMPARE(run(QStringList{QStringLiteral("--receive-all"), again} + emulatorPorts(3)).code, 0);
        const Project q = readProject(again);
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(q.Entries[i].Data, p.Entries[i].Data);
        QCOMPARE(q.pcTable, p.pcTable);
    }

    void aUnitThatIsNotThereEndsWithThree() {
        if (!jack()) QSKIP("jackd is not installed: the runs over a real MIDI stack are skipped");
        // No port of that name at all.
        const QString out = path(QStringLiteral("none.vlp"));
        // No emulator runs at this point, since the guards of the earlier tests have ended theirs,
        // so the server has no port of that name.
        Run r = run(QStringList{QStringLiteral("--receive-all"), out} + emulatorPorts(3));
        QVERIFY2(r.code == 3, qPrintable(QString::number(r.code) + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("no MIDI input port \"Emulator out\"")), qPrintable(r.err));

        // The ports are there but no unit answers on the channel asked.
        QProcess emulator;
        QVERIFY(startEmulator(emulator, 3));
        auto stopEmulator = qScopeGuard([&] { stop(emulator); });
        r = run(QStringList{QStringLiteral("--receive-all"), out} + emulatorPorts(5));
        QVERIFY2(r.code == 3, qPrintable(QString::number(r.code) + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("there are no KLV-3500 found on channel 5")), qPrintable(r.err));
        // Both runs were given this path, so neither failure may leave a project behind.
        QVERIFY(!QFile::exists(out));
    }

    void ctrlCEndsASendAllAndTellsTheUnit() {
        if (!jack()) QSKIP("jackd is not installed: the runs over a real MIDI stack are skipped");
        QProcess emulator;
        QVERIFY(startEmulator(emulator, 2)); // a JACK period of 1024 frames leaves time to interrupt
        auto stopEmulator = qScopeGuard([&] { stop(emulator); });
        const QString in = writeProject(QStringLiteral("int.vlp"), fixtureProject());
        QProcess cli;
        start(cli, QStringList{QStringLiteral("--send-all"), in} + emulatorPorts(2));
        QVERIFY(cli.waitForStarted(5000));
        // Guards run in reverse order: if a check fails midway, the program is ended first and the
        // emulator it is talking to afterwards.
        auto stopCli = qScopeGuard([&] { stop(cli); });
        QString err;
        // Output can arrive in pieces, so it is gathered and the whole text searched each time.
        // The wait also stops when the program has ended, so that an early failure does not take
        // the full 30 seconds; the check that follows tells the two outcomes apart.
        QVERIFY(QTest::qWaitFor(
            [&] {
                cli.waitForReadyRead(50);
                err += QString::fromUtf8(cli.readAllStandardError());
                return err.contains(QStringLiteral("Sending Patch10...")) || cli.state() == QProcess::NotRunning;
            },
            30000));
        QVERIFY2(cli.state() == QProcess::Running, qPrintable(err));
        ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(15000));
        err += QString::fromUtf8(cli.readAllStandardError());
        // 130 is the shell's customary code for a run ended by Ctrl-C: 128 plus 2, the number of
        // SIGINT.
        QCOMPARE(cli.exitCode(), 130);
        QVERIFY2(err.contains(QStringLiteral("interrupted; the unit was told the transfer ends")), qPrintable(err));
        // The last thing the unit took in is TransferEnd on its channel.
        QString log;
        // The emulator may log the message a little after the program has ended, so its output is
        // collected until the last line is the expected one. The third byte is the channel counted
        // from 0: 01 for the unit on channel 2.
        QVERIFY(QTest::qWaitFor(
            [&] {
                log += QString::fromUtf8(emulator.readAllStandardOutput());
                return log.trimmed().endsWith(QStringLiteral("in: F0 52 01 20 1F F7"));
            },
            5000));
        QVERIFY(!log.contains(QStringLiteral("in: F0 52 01 20 29"))); // the table never went
    }
};

// The test itself needs no display either, only a core application for its processes and timers.
QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
