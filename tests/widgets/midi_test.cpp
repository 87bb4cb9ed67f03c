// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI port component over the built-in KLV-3500, and over a real MIDI
// stack (JACK with its dummy driver) against the standalone emulator.

#include "JackClients.h"
#include "JackServer.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/ListCombo.h"
#include "controls/UpDown.h"
#include "library/Captions.h"
#include "library/PatchWin.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceMessages.h"
#include "midi/GkbdGeometry.h"
#include "midi/GkbdWin.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"
#include "midi/RtMidiDriver.h"

#include <QLineEdit>
#include <RtMidi.h>

#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace klv;

namespace {

// One buffer as it came back through OnLong: a copy of its bytes and the count the port wrote into
// it. A count of 0 marks a buffer that came back unfilled, as after Reset().
struct Returned {
    std::vector<std::uint8_t> bytes;
    int recorded = 0;
};

// A port component over a fresh built-in device, collecting what comes back.
struct Rig {
    // Shared with the driver, so a test can look into the unit and see what reached it while the
    // port component talks to the same one.
    std::shared_ptr<BuiltinDevice> device = std::make_shared<BuiltinDevice>();
    std::unique_ptr<TMidi> midi;
    QList<Returned> returned;

    Rig() {
        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<BuiltinDriver>(device));
        midi = std::make_unique<TMidi>(std::move(drivers));
        // Runs once for each buffer that comes back. The receiver has to give the buffer up with
        // DeleteBuf(), and the bytes are copied before that. Tests that expect heldBuffers() to
        // fall to 0 depend on it.
        midi->OnLong = [this](const LongMess& m) {
            const int n = midi->GetBytes(m.header);
            returned.append({std::vector<std::uint8_t>(midi->GetSysEx(m.header), midi->GetSysEx(m.header) + n), n});
            midi->DeleteBuf(m.header);
        };
    }
    // Both directions must be open before a test can expect answers. A check that fails here marks
    // the test as failed but returns only from this helper, so the test's own lines still run.
    void open() {
        QCOMPARE(midi->OpenMidiOut(), 0);
        QCOMPARE(midi->OpenMidiIn(), 0);
        QTRY_VERIFY(midi->started()); // input starts by itself once open
    }
    void send(const msg::Bytes& b) { midi->Send(b.data(), static_cast<int>(b.size())); }
    // Copies the list while inside withBus(), so the caller compares a snapshot and keeps no
    // reference into the unit. Tests call it again and again while they wait for a message.
    std::vector<msg::Bytes> deviceReceived() {
        std::vector<msg::Bytes> r;
        device->withBus([&](emu::Bus& bus) { r = bus.units.front().received; });
        return r;
    }
};

// What this process writes to its standard error while `f` runs.
QByteArray standardErrorOf(const std::function<void()>& f) {
    QTemporaryFile file;
    if (!file.open()) return {};
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    f();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

// The main window gets the JACK server's ports as it gets the system's:
// listed on a thread of their own once asked for.
void withJackPorts(TMainWin& main) {
    main.MIDI->addDriversLater([] {
        TMidi::DriverList d;
        d.push_back(std::make_unique<RtMidiDriver>(RtMidiDriver::apiByName("jack"), kAppTitle));
        return d;
    });
    main.MIDI->listPortsInBackground();
}

QStringList menuTexts(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions())
        t << a->text();
    return t;
}

// The first of `names` that holds `part`; empty when none does.
std::string named(const std::vector<std::string>& names, const char* part) {
    for (const std::string& n : names)
        if (n.find(part) != std::string::npos) return n;
    return {};
}

} // namespace

class MidiTest : public QObject {
    Q_OBJECT

    // One JACK server with its dummy driver, of this run's own, for the tests
    // over a real MIDI stack, started by the first of them; false when JACK is
    // not installed.
    JackServer jack_{QStringLiteral("midi")};
    bool jack() { return jack_.up(); }
    QString serverName() const { return jack_.name(); }

private Q_SLOTS:
    void initTestCase() { jack_.claimName(); }
    void cleanupTestCase() { jack_.stop(); }

    void oneMessagePerQueuedBufferTheRestIsLost() {
        Rig rig;
        rig.open();
        // One buffer for two requests: the answer to the first fills it and the answer to the
        // second has nowhere to go.
        QCOMPARE(rig.midi->AddBuf(83), 0);
        rig.send(msg::patchRequest(0, 1));
        rig.send(msg::patchRequest(0, 2));
        QTRY_COMPARE(rig.deviceReceived().size(), std::size_t(2));
        QTRY_COMPARE(rig.returned.size(), 1);
        QTest::qWait(50); // the second answer arrives and finds no buffer
        QCOMPARE(rig.returned.size(), 1);
        QCOMPARE(rig.returned[0].recorded, 83);
        // Byte 5 carries the patch number, so this is the answer to the first request. The buffer
        // was not overwritten by the second.
        QCOMPARE(rig.returned[0].bytes[5], 1);
        QCOMPARE(rig.midi->heldBuffers(), std::size_t(0));
    }

    void aLongerMessageIsCutToItsBuffer() {
        Rig rig;
        rig.open();
        // The table dump is 262 bytes long. The first 20 fill the buffer, it comes back with that
        // count, and the rest is not carried over into another one.
        rig.midi->AddBuf(20);
        rig.send(msg::pcTableRequest(0));
        QTRY_COMPARE(rig.returned.size(), 1);
        QCOMPARE(rig.returned[0].recorded, 20);
        // Byte 4 is the kind of message and lies within the part that was kept.
        QCOMPARE(rig.returned[0].bytes[4], msg::PcTableDump);
    }

    void resetReturnsEveryQueuedBufferEmpty() {
        Rig rig;
        rig.open();
        rig.midi->AddBuf(83);
        rig.midi->AddBuf(7);
        QCOMPARE(rig.midi->queuedBuffers(), std::size_t(2));
        // Reset() does two things: it stops the input and hands back what is queued. Both buffers
        // come through OnLong like filled ones but with a count of 0, so a receiver must look at
        // the count before it decodes.
        QCOMPARE(rig.midi->Reset(), 0);
        QVERIFY(!rig.midi->started());
        QTRY_COMPARE(rig.returned.size(), 2);
        QCOMPARE(rig.returned[0].recorded, 0);
        QCOMPARE(rig.returned[1].recorded, 0);
        // Stopped input takes nothing in.
        rig.midi->AddBuf(83);
        rig.send(msg::patchRequest(0, 1));
        QTest::qWait(50);
        QCOMPARE(rig.returned.size(), 2);
        // The buffer added while the input was stopped is still queued. It takes the answer to the
        // request sent after Start(), which makes the third return. The answer to the earlier
        // request is not delivered late.
        rig.midi->Start();
        rig.send(msg::patchRequest(0, 1));
        QTRY_COMPARE(rig.returned.size(), 3);
    }

    void twoSendsInARowArriveInOrder() {
        Rig rig;
        rig.open();
        PcTable t = newPcTable();
        t[0] = 55;
        // A long message followed by one of 7 bytes: the short one must not overtake the long one
        // or get mixed into it.
        const msg::Bytes first = msg::pcTableDump(0, t); // 262 bytes
        const msg::Bytes second = msg::patchRequest(0, 9);
        rig.send(first);
        rig.send(second);
        QTRY_COMPARE(rig.deviceReceived().size(), std::size_t(2));
        QCOMPARE(rig.deviceReceived()[0], first);
        QCOMPARE(rig.deviceReceived()[1], second);
        rig.midi->CloseMidiOut();
        rig.send(second); // nothing goes out while closed
        QTest::qWait(20);
        QCOMPARE(rig.deviceReceived().size(), std::size_t(2));
    }

    void shortMessagesAndClosedPorts() {
        Rig rig;
        // The temporary that msg::patchRequest() returns lives until the end of the whole
        // expression, so data() stays valid during Send().
        QCOMPARE(rig.midi->Send(msg::patchRequest(0, 1).data(), 7), 0); // closed: nothing, and 0
        // With the input closed AddBuf() answers 0 as well, but it takes no buffer. The next check
        // shows that success here does not mean something was queued.
        QCOMPARE(rig.midi->AddBuf(7), 0);
        QCOMPARE(rig.midi->queuedBuffers(), std::size_t(0));
        rig.open();
        const auto on = msg::bypass(0, true);
        rig.midi->OutMess(on[0], on[1], on[2]);
        bool bypassed = false;
        // The comma expression reads the flag afresh on each try. The extra parentheses keep its
        // comma from splitting the macro's arguments.
        QTRY_VERIFY((rig.device->withBus([&](emu::Bus& b) { bypassed = b.units.front().bypassed; }), bypassed));
        // The output is still open, so a second opening is refused with its own code and does not
        // start over.
        QCOMPARE(rig.midi->OpenMidiOut(), int(kMidiAllocated));
    }

    void menusListPortsAndLockWhileOpen() {
        Rig rig;
        QMenu out, in;
        rig.midi->SetMIDIOUTMenu(&out);
        rig.midi->SetMIDIINMenu(&in);
        QCOMPARE(out.actions().size(), 1);
        QCOMPARE(out.actions()[0]->text(), QStringLiteral("KLV-3500 (built-in)"));
        QVERIFY(out.actions()[0]->isChecked());
        rig.open();
        // The choice is locked while its port is open, since another port could not take effect
        // then. Closing makes the items available again.
        QVERIFY(!out.actions()[0]->isEnabled());
        QVERIFY(!in.actions()[0]->isEnabled());
        rig.midi->CloseMidiOut();
        rig.midi->CloseMidiIn();
        QVERIFY(out.actions()[0]->isEnabled());
        QVERIFY(in.actions()[0]->isEnabled());

        // Without a driver the menu is not left empty but holds one disabled line, and opening
        // reports a bad device number.
        TMidi none({});
        QMenu empty;
        none.SetMIDIOUTMenu(&empty);
        QCOMPARE(empty.actions().size(), 1);
        QCOMPARE(empty.actions()[0]->text(), QStringLiteral("no devices"));
        QVERIFY(!empty.actions()[0]->isEnabled());
        QCOMPARE(none.OpenMidiOut(), int(kMidiBadDeviceId));
    }

    // The system's ports, listed on a thread once the window is up, still
    // come first: the first of them is the default and a remembered one is
    // taken by name, as if they had been listed at construction. Nothing is
    // offered or chosen before they are in.
    void portsListedLaterComeFirstAndKeepTheChoice_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("outId");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing remembered: the first system port") << QString() << 0 << false;
        QTest::newRow("remembered and there") << QStringLiteral("System B") << 1 << false;
        // A remembered port that is gone gives the number -1. The first port is not put in its
        // place, as that could send data to the wrong instrument.
        QTest::newRow("remembered and gone") << QStringLiteral("USB Interface") << -1 << true;
    }

    void portsListedLaterComeFirstAndKeepTheChoice() {
        QFETCH(QString, remembered);
        QFETCH(int, outId);
        QFETCH(bool, missing);
        auto builtin = std::make_shared<BuiltinDevice>();
        auto systemA = std::make_shared<BuiltinDevice>("System A");
        auto systemB = std::make_shared<BuiltinDevice>("System B");
        TMidi::DriverList given;
        given.push_back(std::make_unique<BuiltinDriver>(builtin));
        TMidi midi(std::move(given));
        // The function runs later and on another thread, so it holds its devices by shared pointer
        // and not by reference to this scope.
        midi.addDriversLater([systemA, systemB] {
            TMidi::DriverList later;
            later.push_back(std::make_unique<BuiltinDriver>(systemA));
            later.push_back(std::make_unique<BuiltinDriver>(systemB));
            return later;
        });
        QSignalSpy presence(&midi, &TMidi::portPresence);
        QMenu out;
        midi.SetMIDIOUTMenu(&out);
        // The first name is for the input and the second for the output. The input is left open in
        // all rows, so MidiInID ends at 0, the first port, while the output follows the remembered
        // name.
        midi.choosePorts("", remembered.toStdString());
        QVERIFY(out.actions().isEmpty());
        QVERIFY(presence.isEmpty());

        midi.listPortsInBackground();
        // Two late ports and the built-in one. The late ones go in front, although the built-in
        // driver was given first, so System B gets number 1 and the built-in unit number 2.
        QTRY_COMPARE(out.actions().size(), 3);
        QCOMPARE(out.actions()[0]->text(), QStringLiteral("System A"));
        QCOMPARE(out.actions()[2]->text(), QStringLiteral("KLV-3500 (built-in)"));
        QCOMPARE(midi.MidiOutID, outId);
        QCOMPARE(midi.MidiInID, 0);
        QCOMPARE(midi.outMissing(), missing);
        QCOMPARE(presence.size(), missing ? 1 : 0);
        // The remembered name is kept even when the port is not there, so the choice is not lost
        // by starting once without it.
        QCOMPARE(midi.chosenOut(), remembered.isEmpty() ? std::string("System A") : remembered.toStdString());
        if (outId >= 0) QVERIFY(out.actions()[outId]->isChecked());
    }

    // A port asked for before the listing began is listed there and then.
    void openingBeforeTheListingWaitsForIt() {
        auto system = std::make_shared<BuiltinDevice>("System A");
        TMidi::DriverList given;
        given.push_back(std::make_unique<BuiltinDriver>(std::make_shared<BuiltinDevice>()));
        TMidi midi(std::move(given));
        midi.addDriversLater([system] {
            TMidi::DriverList later;
            later.push_back(std::make_unique<BuiltinDriver>(system));
            return later;
        });
        // Nothing has called listPortsInBackground(), so opening has to do the listing itself.
        // Otherwise it would open the built-in unit, the only port known so far.
        QCOMPARE(midi.OpenMidiOut(), 0);
        QCOMPARE(midi.chosenOut(), std::string("System A"));
        const msg::Bytes identity = msg::identityRequest(0);
        QCOMPARE(midi.Send(identity.data(), static_cast<int>(identity.size())), 0);
        const auto received = [&system] {
            std::size_t n = 0;
            system->withBus([&](emu::Bus& bus) { n = bus.units.front().received.size(); });
            return n;
        };
        QTRY_VERIFY(received() > 0); // it went out through the port listed late
        midi.CloseMidiOut();
    }

    void mainWindowDecodesWhatComesBack() {
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        MainWinSetup s = quietSetup(dir);
        TMainWin main(s);
        QCOMPARE(main.MIDI->outputNames().back(), std::string("KLV-3500 (built-in)"));
        // The quiet setup leaves just the built-in unit to choose, so the test does not depend on
        // the ports of the machine it runs on.
        QCOMPARE(main.menu(QStringLiteral("MidiOutMenu"))->actions().size(), 1);
        QCOMPARE(main.MIDI->OpenMidiOut(), 0);
        QCOMPARE(main.MIDI->OpenMidiIn(), 0);
        QTRY_VERIFY(main.MIDI->started());
        PatchData expected;
        main.Builtin->withBus([&](emu::Bus& b) { expected = b.units.front().memory[5]; });

        main.MIDI->AddBuf(msg::kPatchDumpBuffer);
        // Cleared before each request, so that the wait below ends on a new answer and not on one
        // that came earlier.
        main.LastReceived = 0;
        main.SendPatchRequest(5);
        QTRY_VERIFY(main.LastReceived != 0);
        QCOMPARE(main.LastReceived, int(msg::kPatchDump));
        QCOMPARE(main.EditBuffer, expected);

        main.MIDI->AddBuf(msg::kIdentityBuffer);
        main.LastReceived = 0;
        main.SendIdentityRequest(0);
        QTRY_COMPARE(main.LastReceived, int(msg::kIdentityReply));
        QCOMPARE(msg::identityVerdict(main.LastReceived, main.IdentityReply, 0), msg::Verdict::Klv3500);

        // The empty buffers of a reset are no answer: LastReceived stays.
        main.MIDI->AddBuf(7);
        main.LastReceived = 0;
        main.MIDI->Reset();
        // Gives the returned buffer time to reach the main window. The checks after it would pass
        // too early if nothing had been delivered yet.
        QTest::qWait(30);
        QCOMPARE(main.LastReceived, 0);
        QCOMPARE(main.MIDI->heldBuffers(), std::size_t(0));
    }

    void overJackAgainstTheStandaloneEmulator() {
        if (!jack()) QSKIP("jackd is not installed: the test over a real MIDI stack is skipped");

        QProcess emulator;
        emulator.start(QStringLiteral(KLV_EMULATOR_PATH), {QStringLiteral("--api"), QStringLiteral("jack"),
                                                          QStringLiteral("--channel"), QStringLiteral("3")});
        QVERIFY(emulator.waitForStarted(5000));
        auto stopEmulator = qScopeGuard([&] {
            emulator.terminate();
            emulator.waitForFinished(5000);
        });
        QVERIFY(emulator.waitForReadyRead(10000)); // it says so once its ports are up

        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<RtMidiDriver>(RtMidiDriver::apiByName("jack"), "klv-test"));
        TMidi midi(std::move(drivers));
        auto find = [](const std::vector<std::string>& names, const char* part) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i].find(part) != std::string::npos) return static_cast<int>(i);
            return -1;
        };
        // The server tells of the emulator's ports: they are listed a moment after they came.
        QTRY_VERIFY(find(midi.outputNames(), "KLV-3500 Emulator in") >= 0);
        QTRY_VERIFY(find(midi.inputNames(), "KLV-3500 Emulator out") >= 0);
        midi.MidiOutID = find(midi.outputNames(), "KLV-3500 Emulator in");
        midi.MidiInID = find(midi.inputNames(), "KLV-3500 Emulator out");
        QList<Returned> returned;
        midi.OnLong = [&](const LongMess& m) {
            const int n = midi.GetBytes(m.header);
            returned.append({std::vector<std::uint8_t>(midi.GetSysEx(m.header), midi.GetSysEx(m.header) + n), n});
            midi.DeleteBuf(m.header);
        };
        QCOMPARE(midi.OpenMidiOut(), 0);
        QCOMPARE(midi.OpenMidiIn(), 0);
        QTRY_VERIFY(midi.started());

        // A new JACK connection carries messages only once the server's graph
        // has it, which a busy machine may delay: ask until the unit answers.
        // One buffer is queued at a time, so a late second answer is dropped.
        const msg::Bytes id = msg::identityRequest(2);
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (midi.queuedBuffers() == 0) midi.AddBuf(msg::kIdentityBuffer);
            midi.Send(id.data(), static_cast<int>(id.size()));
            if (QTest::qWaitFor([&] { return !returned.isEmpty(); }, 500)) break;
        }
        QCOMPARE(returned.size(), 1);
        const msg::Decoded reply = msg::classify(returned[0].bytes);
        QCOMPARE(msg::identityVerdict(reply.kind, reply.identity, 2), msg::Verdict::Klv3500);
        QTest::qWait(300); // answers to the repeated requests come to nothing
        QCOMPARE(returned.size(), 1);

        // A 262-byte table dump there and back.
        PcTable t = newPcTable();
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = static_cast<std::uint8_t>(99 - k % 100);
        const msg::Bytes dump = msg::pcTableDump(2, t);
        midi.Send(dump.data(), static_cast<int>(dump.size()));
        midi.AddBuf(msg::kPcTableBuffer);
        const msg::Bytes request = msg::pcTableRequest(2);
        midi.Send(request.data(), static_cast<int>(request.size()));
        QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 2, 5000);
        QCOMPARE(returned[1].recorded, 262);
        QCOMPARE(msg::classify(returned[1].bytes).table, t);

        // The graphic keyboard plays through the same port: notes dragged across
        // keys, a bend and a program change on the unit's channel reach it, and it
        // recalls the patch its table names for that program.
        midi.OpenKBD();
        TGkbdWin* kbd = TMidi::KeyboardWindow();
        QVERIFY(kbd);
        auto key = [&](int note) {
            const gkbd::KeyRect r = gkbd::keyRect(kbd->keySize(), note);
            return QPoint((r.left + r.right) / 2, r.bottom - 3);
        };
        kbd->ChUpDown->SetPosition(3);
        kbd->KBDimageMouseDown(key(60));
        kbd->KBDimageMouseMove(key(62));
        kbd->KBDimageMouseUp();
        kbd->MessCombo->setCurrentIndex(0);
        kbd->ValUD->Click(false);
        kbd->PrgEdit->setText(QStringLiteral("5"));
        kbd->PrgEditEnter();
        midi.AddBuf(msg::kPatchDumpBuffer);
        const msg::Bytes current = msg::patchRequest(2, msg::kCurrentPatch);
        midi.Send(current.data(), static_cast<int>(current.size()));
        QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 3, 5000);
        QCOMPARE(msg::classify(returned[2].bytes).patch, emu::factoryPatches()[t[5]]);
        midi.CloseKBD();
        midi.CloseMidiIn();
        midi.CloseMidiOut();
    }

    // Going on line over JACK while a client of the server overruns its
    // cycles, as one does on a busy machine: the server then makes new
    // connections part of its graph only a while later, and what passes
    // before is lost. The search asks once its connections carry messages,
    // so each search's first request is answered, and nothing is asked twice.
    void onLineOverJackAsksOnceTheConnectionsCarry() {
        if (!jack()) QSKIP("jackd is not installed: the test over a real MIDI stack is skipped");
        QProcess emulator;
        emulator.start(QStringLiteral(KLV_EMULATOR_PATH),
                       {QStringLiteral("--api"), QStringLiteral("jack"), QStringLiteral("--log")});
        QVERIFY(emulator.waitForStarted(5000));
        auto stopEmulator = qScopeGuard([&] {
            emulator.terminate();
            emulator.waitForFinished(5000);
        });
        QVERIFY(emulator.waitForReadyRead(10000));
        emulator.readAllStandardOutput();
        LaggingJackClient lagging;
        QVERIFY(lagging.up());

        ScriptedPrompter prompter;
        QTemporaryDir dir;
        TMainWin main(quietSetup(dir));
        withJackPorts(main);
        QTRY_VERIFY(!named(main.MIDI->outputNames(), "KLV-3500 Emulator in").empty());
        main.MIDI->choosePorts(named(main.MIDI->inputNames(), "KLV-3500 Emulator out"),
                               named(main.MIDI->outputNames(), "KLV-3500 Emulator in"));
        std::vector<std::pair<bool, msg::Bytes>> traffic;
        main.MIDI->OnTraffic = [&](bool out, const std::string&, const std::vector<std::uint8_t>& bytes) {
            traffic.emplace_back(out, bytes);
            // Channel 1 told: the other channels need not be asked.
            if (out && bytes == msg::identityRequest(1)) main.ProgressWin->Aborted = true;
        };
        constexpr int kRounds = 3;
        for (int round = 0; round < kRounds; ++round) {
            traffic.clear();
            QVERIFY(main.GoOnLine());
            QCOMPARE(main.DeviceChannel, 0);
            QVERIFY(traffic.size() >= 2);
            QCOMPARE(traffic[0], std::make_pair(true, msg::identityRequest(0)));
            QVERIFY2(!traffic[1].first, "the first request went unanswered and was asked again");
            QCOMPARE(msg::classify(traffic[1].second).kind, int(msg::kIdentityReply));
            main.GoOffLine();
        }
        // The unit took in each search's first request once: none was lost on the way.
        QString took;
        QTRY_COMPARE((took += QString::fromLatin1(emulator.readAllStandardOutput()),
                      took.count(QStringLiteral("in: F0 7E 00 06 01 F7"))),
                     kRounds);
        main.MIDI->OnTraffic = nullptr;
        for (TPatchWin* w : main.PatchWindows)
            w->project().Changed = false;
        main.close();
    }

    // The program's port menus follow the JACK server's ports as they come
    // and go, and opening the menu shows them, without a client of the
    // program's made for any look: the server tells.
    void portsFollowJackWithoutAClientPerLook() {
        if (!jack()) QSKIP("jackd is not installed: the test over a real MIDI stack is skipped");
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        TMainWin main(quietSetup(dir));
        withJackPorts(main);
        QTRY_VERIFY(!main.MIDI->portsPending());
        JackClientCounter counter(kAppTitle);
        QVERIFY(counter.up());
        QMenu* in = main.menu(QStringLiteral("MidiInMenu"));
        const QString peerPort = QStringLiteral("Jack: Peer:out");
        for (int round = 0; round < 10; ++round) {
            {
                RtMidiOut peer(RtMidi::UNIX_JACK, "Peer");
                peer.openVirtualPort("out");
                QTRY_VERIFY(menuTexts(in).contains(peerPort));
                Q_EMIT main.menu(QStringLiteral("MidiMenu"))->aboutToShow();
                QVERIFY(menuTexts(in).contains(peerPort));
            }
            QTRY_VERIFY(!menuTexts(in).contains(peerPort));
            Q_EMIT main.menu(QStringLiteral("MidiMenu"))->aboutToShow();
        }
        QCOMPARE(counter.joined(), 0);
        main.close();
    }

    // The JACK server ends while the ports are open and starts again: the
    // ports are missed, come back with it and are opened again, and the unit
    // answers through them.
    void aJackServerThatEndsAndComesBackIsFollowed() {
        if (!jack()) QSKIP("jackd is not installed: the test over a real MIDI stack is skipped");
        QProcess emulator;
        const auto startEmulator = [&] {
            emulator.start(QStringLiteral(KLV_EMULATOR_PATH),
                           {QStringLiteral("--api"), QStringLiteral("jack")});
            return emulator.waitForStarted(5000) && emulator.waitForReadyRead(10000);
        };
        const auto stopEmulator = [&] {
            emulator.terminate();
            emulator.waitForFinished(5000);
        };
        QVERIFY(startEmulator());
        auto stopAtEnd = qScopeGuard(stopEmulator);
        TMidi::DriverList d;
        d.push_back(std::make_unique<RtMidiDriver>(RtMidiDriver::apiByName("jack"), "klv-test"));
        TMidi midi(std::move(d));
        QTRY_VERIFY(!named(midi.outputNames(), "KLV-3500 Emulator in").empty());
        QTRY_VERIFY(!named(midi.inputNames(), "KLV-3500 Emulator out").empty());
        midi.choosePorts(named(midi.inputNames(), "KLV-3500 Emulator out"),
                         named(midi.outputNames(), "KLV-3500 Emulator in"));
        QList<Returned> returned;
        midi.OnLong = [&](const LongMess& m) {
            returned.append({{}, midi.GetBytes(m.header)});
            midi.DeleteBuf(m.header);
        };
        QCOMPARE(midi.OpenMidiOut(), 0);
        QCOMPARE(midi.OpenMidiIn(), 0);

        stopEmulator();
        jack_.stop();
        QTRY_VERIFY(midi.outMissing() && midi.inMissing());
        QVERIFY(jack_.restart());
        QVERIFY(startEmulator());
        QTRY_VERIFY(!midi.outMissing() && !midi.inMissing());
        QVERIFY(midi.outputOpen() && midi.inputOpen());
        QTRY_VERIFY(midi.portsLive());
        QTRY_VERIFY(midi.started());
        midi.AddBuf(msg::kIdentityBuffer);
        const msg::Bytes id = msg::identityRequest(0);
        midi.Send(id.data(), static_cast<int>(id.size()));
        QTRY_COMPARE(returned.size(), 1);
        QCOMPARE(returned[0].recorded, int(msg::kIdentityReplySize));
        midi.CloseMidiIn();
        midi.CloseMidiOut();
    }

    // Without an ALSA sequencer (no /dev/snd/seq, as on these build
    // machines), ALSA's word that it cannot be opened comes once for the
    // program's life, however often the ports are listed; with one, never.
    void alsaSaysOnceAtMostThatItCannotBeOpened() {
        const int alsa = RtMidiDriver::apiByName("alsa");
        if (alsa < 0) QSKIP("RtMidi was built without ALSA");
        const QByteArray said = standardErrorOf([alsa] {
            for (int i = 0; i < 5; ++i) {
                TMidi::DriverList d;
                d.push_back(std::make_unique<RtMidiDriver>(alsa, "klv-test"));
                TMidi midi(std::move(d));
                for (int look = 0; look < 5; ++look)
                    midi.refreshPorts();
            }
        });
        QVERIFY2(said.count("/dev/snd/seq") <= 1, said.constData());
        QVERIFY2(!said.contains("MidiInAlsa") && !said.contains("MidiOutAlsa"), said.constData());
    }

    void emulatorWithoutAnApiTakesTheFirstSystemThatWorks() {
        // No MIDI system at all (no ALSA sequencer here, no JACK server of this
        // name): it says what it tried and ends.
        QProcess lonely;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JACK_DEFAULT_SERVER"), serverName() + QStringLiteral("-absent"));
        lonely.setProcessEnvironment(env);
        lonely.start(QStringLiteral(KLV_EMULATOR_PATH), {});
        QVERIFY(lonely.waitForFinished(15000));
        QCOMPARE(lonely.exitCode(), 1);
        const QString why = QString::fromLocal8Bit(lonely.readAllStandardError());
        QVERIFY2(why.contains(QStringLiteral("no MIDI system could open the ports")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("Jack:")), qPrintable(why));

        if (!jack()) QSKIP("jackd is not installed: the emulator has no system to find");
        QProcess emulator;
        emulator.start(QStringLiteral(KLV_EMULATOR_PATH), {});
        QVERIFY(emulator.waitForStarted(5000));
        auto stopEmulator = qScopeGuard([&] {
            emulator.terminate();
            emulator.waitForFinished(5000);
        });
        QVERIFY(emulator.waitForReadyRead(10000));
        const QString said = QString::fromLocal8Bit(emulator.readAllStandardOutput());
        // With an ALSA sequencer it would take ALSA, the first of RtMidi's order.
        const bool alsa = QFile::exists(QStringLiteral("/dev/snd/seq"));
        QVERIFY2(said.contains(alsa ? QStringLiteral("listening on ALSA") : QStringLiteral("listening on Jack")),
                 qPrintable(said));
        if (alsa) return;
        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<RtMidiDriver>(RtMidiDriver::apiByName("jack"), "klv-test"));
        TMidi midi(std::move(drivers));
        QTRY_VERIFY(!named(midi.outputNames(), "KLV-3500 Emulator in").empty());
    }

    void menusLeaveOutTheProgramsOwnPorts() {
        if (!jack()) QSKIP("jackd is not installed: the test over a real MIDI stack is skipped");
        const int jack = RtMidiDriver::apiByName("jack");
        // The program's own ports, open (as when on line), and a peer's.
        RtMidiIn ownIn(static_cast<RtMidi::Api>(jack), kAppTitle);
        ownIn.openVirtualPort("KLV-3500ED in");
        RtMidiOut ownOut(static_cast<RtMidi::Api>(jack), kAppTitle);
        ownOut.openVirtualPort("KLV-3500ED out");
        RtMidiOut peer(static_cast<RtMidi::Api>(jack), "SeqA");
        peer.openVirtualPort("out");
        RtMidiIn peerIn(static_cast<RtMidi::Api>(jack), "SeqB");
        peerIn.openVirtualPort("in");

        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<RtMidiDriver>(jack, kAppTitle));
        TMidi midi(std::move(drivers));
        const auto contains = [](const std::vector<std::string>& names, const char* part) {
            for (const std::string& n : names)
                if (n.find(part) != std::string::npos) return true;
            return false;
        };
        QTRY_VERIFY(contains(midi.inputNames(), "SeqA:out"));
        QTRY_VERIFY(contains(midi.outputNames(), "SeqB:in"));
        QVERIFY(!contains(midi.inputNames(), "KLV-3500ED"));
        QVERIFY(!contains(midi.outputNames(), "KLV-3500ED"));

        // The listed peer port opens: the menu index still finds the right port.
        midi.MidiOutID = 0;
        for (std::size_t i = 0; i < midi.outputNames().size(); ++i)
            if (midi.outputNames()[i].find("SeqB:in") != std::string::npos) midi.MidiOutID = static_cast<int>(i);
        QCOMPARE(midi.OpenMidiOut(), 0);
        midi.CloseMidiOut();
    }
};

QTEST_MAIN(MidiTest)
#include "midi_test.moc"
