// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ports that follow the user (kept by name across runs, followed as they come
// and go, an open port that goes away and comes back reopened) and the MIDI
// monitor, against the built-in KLV-3500.

#include "OnlineHelpers.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "midi/BuiltinDriver.h"
#include "midi/Midi.h"
#include "midi/MidiMonWin.h"
#include "midi/PortChoice.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace klv;

namespace {

// Runs the MIDI port code and the main window against built-in devices whose presence is switched
// with setPresent, and checks that a port is held by its name while its position in the menu
// changes. The first test drives TMidi alone and refreshes the port list by hand; the others build
// a main window with window(), act on it, let the event loop carry the news, and end with close().
// Dialogs go to a ScriptedPrompter: answers are queued before the action that asks, and the
// questions are read back afterwards.
QStringList menuTexts(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << a->text();
    return t;
}

// A row that does not exist gives one empty string per column, so indexing the result for a
// missing row makes a comparison fail instead of crashing the test.
QStringList row(QTreeWidget* list, int i) {
    QStringList t;
    QTreeWidgetItem* item = list->topLevelItem(i);
    for (int c = 0; c < list->columnCount(); ++c) t << (item ? item->text(c) : QString());
    return t;
}

} // namespace

// The temporary directory lives as long as the test object, so its files outlast a single test.
// Each test that keeps ports therefore names its own file; reusing a name would hand one test's
// choice to the next.
class PortsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Made anew for each test, so answers left over and questions already counted do not carry
    // into the next one.
    std::unique_ptr<ScriptedPrompter> prompter_;

    // Builds a window that keeps its port choice in the named file and gives it a new project,
    // which the transfer test later reads through ActivePatchWindow. Calling it twice with one
    // name plays two runs of the program.
    std::unique_ptr<TMainWin> window(const QString& portsFile) {
        MainWinSetup s = quietSetup(dir_);
        s.portsPath = dir_.filePath(portsFile);
        auto m = std::make_unique<TMainWin>(s);
        m->FileNewExecute();
        return m;
    }
    // Clears the Changed flag of the open projects first, so that edits made by a test do not
    // count as unsaved work when the window closes.
    static void close(TMainWin& m) {
        for (TPatchWin* w : m.PatchWindows) w->project().Changed = false;
        m.close();
    }

private Q_SLOTS:
    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }
    // Qt Test calls this after a failed test too, where a failed QVERIFY has returned early from
    // the test function.
    void cleanup() { prompter_.reset(); }

    // MidiOutID is a position in the current list, while the choice is a name. With Unit B chosen
    // the position goes 1, 0 when Unit A leaves, 1 when it returns, then -1 when B itself leaves
    // and 1 again when it is back.
    void portIsFollowedByNameWhileOthersComeAndGo() {
        auto a = std::make_shared<BuiltinDevice>("Unit A");
        auto b = std::make_shared<BuiltinDevice>("Unit B");
        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<BuiltinDriver>(a));
        drivers.push_back(std::make_unique<BuiltinDriver>(b));
        TMidi midi(std::move(drivers));
        QMenu out;
        midi.SetMIDIOUTMenu(&out);
        QCOMPARE(midi.chosenOut(), std::string("Unit A")); // nothing chosen: the first port
        QSignalSpy chosen(&midi, &TMidi::portChosen);
        // The menu follows the order of the drivers, so action 1 is Unit B. The spy is set up
        // before this, or the signal would be missed.
        out.actions()[1]->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(midi.chosenOut(), std::string("Unit B"));

        a->setPresent(false);
        // Refreshing directly brings the menu and MidiOutID up to date without an event loop, so
        // the next lines can compare at once.
        midi.refreshPorts();
        QCOMPARE(menuTexts(&out), QStringList{QStringLiteral("Unit B")});
        QCOMPARE(midi.MidiOutID, 0);
        QVERIFY(out.actions()[0]->isChecked());
        a->setPresent(true);
        midi.refreshPorts();
        QCOMPARE(menuTexts(&out), (QStringList{QStringLiteral("Unit A"), QStringLiteral("Unit B")}));
        QCOMPARE(midi.MidiOutID, 1);
        QVERIFY(out.actions()[1]->isChecked());

        // The chosen one gone: nothing is checked, opening says the device is not there, and it is taken when it comes.
        QSignalSpy presence(&midi, &TMidi::portPresence);
        b->setPresent(false);
        // The presence spy was made after Unit A's trip, so it counts B alone: one signal for
        // going and a second for coming back. The argument at index 2 tells whether the port is
        // there.
        midi.refreshPorts();
        QCOMPARE(midi.MidiOutID, -1);
        QVERIFY(midi.outMissing());
        QCOMPARE(presence.size(), 1);
        QCOMPARE(presence[0][2].toBool(), false);
        // Unit A is still present here, yet opening must fail rather than fall back to it: a
        // chosen port is not replaced by another.
        QCOMPARE(midi.OpenMidiOut(), int(kMidiBadDeviceId));
        b->setPresent(true);
        midi.refreshPorts();
        QCOMPARE(midi.MidiOutID, 1);
        QCOMPARE(presence.size(), 2);
        QCOMPARE(midi.OpenMidiOut(), int(kMidiOk));
    }

    void openPortThatGoesAndComesBackIsReopened() {
        auto m = window(QStringLiteral("reopen.txt"));
        TMainWin& main = *m;
        QVERIFY(online::goOnLineFast(main));
        QVERIFY(main.PortNotice->text().isEmpty());

        // Unplugged: the driver tells, both ports are gone and the status bar says so; the program stays on line.
        main.Builtin->setPresent(false);
        // Waits for both directions, because the notice read next has to name the OUT and the IN
        // port together.
        QVERIFY(online::runIdleUntil([&] { return main.MIDI->outMissing() && main.MIDI->inMissing(); }));
        QVERIFY(main.PortNotice->text().contains(QStringLiteral("MIDI OUT \u201cKLV-3500 (built-in)\u201d has gone")));
        QVERIFY(main.PortNotice->text().contains(QStringLiteral("MIDI IN \u201cKLV-3500 (built-in)\u201d has gone")));
        QVERIFY(main.IsOnLine);
        main.EditBuffer[20] = 77;
        main.ParameterChanged();
        // Gives the edit time to be sent if a way were still open; comparing at once would pass
        // even then.
        online::runIdle(100);
        QVERIFY(online::unit(main).current != main.EditBuffer); // nothing gets through

        // Plugged in again: both reopened by name, live edits and a transfer work.
        main.Builtin->setPresent(true);
        QVERIFY(online::runIdleUntil([&] { return !main.MIDI->outMissing() && !main.MIDI->inMissing(); }));
        QVERIFY(main.PortNotice->text().isEmpty());
        QVERIFY(main.statusBar()->currentMessage().endsWith(QStringLiteral("is back")));
        QVERIFY(main.MIDI->outputOpen() && main.MIDI->inputOpen());
        main.EditBuffer[21] = 78;
        main.ParameterChanged();
        // The whole buffer is compared, so byte 20, changed while the device was away, has to
        // arrive along with byte 21.
        QVERIFY(online::runIdleUntil([&] { return online::unit(main).current == main.EditBuffer; }));
        // Queued before the click, which asks its question straight away. The count of one below
        // covers the test from its start, so it also shows that unplugging brought up no box.
        prompter_->answers = {PromptAnswer::Yes};
        main.UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(main.ActivePatchWindow->project().Entries[99].Data, online::unit(main).memory[99]);
        close(main);
    }

    // No one looks: the driver tells, and the menus and the status bar follow
    // as soon as the event loop runs. Opening the menu reads what is known.
    void menusFollowThePortsByThemselves() {
        auto m = window(QStringLiteral("follow.txt"));
        TMainWin& main = *m;
        // The menu pointers are taken once and read again after each change, so the menus have to
        // be refilled in place rather than replaced.
        QMenu* out = main.menu(QStringLiteral("MidiOutMenu"));
        QMenu* in = main.menu(QStringLiteral("MidiInMenu"));
        QCOMPARE(menuTexts(out), QStringList{QStringLiteral("KLV-3500 (built-in)")});
        main.Builtin->setPresent(false);
        // QTRY_COMPARE runs the event loop until the texts match. The IN menu is then compared
        // without waiting, so both menus have to change in the same pass.
        QTRY_COMPARE(menuTexts(out), QStringList{QStringLiteral("no devices")});
        QCOMPARE(menuTexts(in), QStringList{QStringLiteral("no devices")});
        QVERIFY(main.PortNotice->text().contains(QStringLiteral("has gone")));
        // Emitted by hand in place of a user opening the menu; what it then lists must still be
        // the state already known.
        Q_EMIT main.menu(QStringLiteral("MidiMenu"))->aboutToShow();
        QCOMPARE(menuTexts(out), QStringList{QStringLiteral("no devices")});
        main.Builtin->setPresent(true);
        QTRY_COMPARE(menuTexts(out), QStringList{QStringLiteral("KLV-3500 (built-in)")});
        QVERIFY(out->actions()[0]->isChecked());
        QVERIFY(main.PortNotice->text().isEmpty());
        close(main);
    }

    // Channels count from 0 in the code and from 1 in the menus: DeviceChannel 2 is channel 3, and
    // Chan7Menu sets 6.
    void portsAndChannelAreKeptAcrossRuns() {
        const QString file = QStringLiteral("kept.txt");
        // KLV-3500s on channels 3 and 7; other models answer at once on the rest.
        auto unitsOn3And7 = [](TMainWin& m) {
            m.Builtin->withBus([](emu::Bus& b) {
                // Replaces the units on the bus with sixteen, one per channel. Where the channel
                // is neither 2 nor 6, the low family byte is altered so that the unit answers as
                // another model.
                b.units.clear();
                for (int ch = 0; ch < 16; ++ch) {
                    b.units.emplace_back(ch);
                    if (ch != 2 && ch != 6) b.units.back().misbehave.familyLow = 0x21;
                }
            });
        };
        {
            auto m = window(file);
            unitsOn3And7(*m);
            m->menu(QStringLiteral("MidiOutMenu"))->actions()[0]->trigger();
            // Both 2 and 6 would match and no channel is remembered yet, so the search settles on
            // the lower one. Picking channel 7 afterwards is what gets kept.
            QVERIFY(m->GoOnLine());
            QCOMPARE(m->DeviceChannel, 2);
            m->action(QStringLiteral("Chan7Menu"))->trigger();
            QCOMPARE(m->DeviceChannel, 6);
            close(*m);
        }
        // Read after the first window is destroyed, as a following run would find it. The IN port
        // is expected too, though just the OUT menu was used.
        const PortChoice kept = loadPortChoice(dir_.filePath(file).toStdString());
        QCOMPARE(kept, (PortChoice{.in = "KLV-3500 (built-in)", .out = "KLV-3500 (built-in)", .channel = 6}));
        {
            // The next run goes on line with channel 7, though 3 is lower; within the run
            // a new search takes the lowest again.
            auto m = window(file);
            // The new window has its own built-in device, so the units must be set up again before
            // going on line.
            unitsOn3And7(*m);
            QVERIFY(m->GoOnLine());
            QCOMPARE(m->DeviceChannel, 6);
            QVERIFY(m->action(QStringLiteral("Chan7Menu"))->isChecked());
            m->GoOffLine();
            QVERIFY(m->GoOnLine());
            QCOMPARE(m->DeviceChannel, 2);
            close(*m);
        }
    }

    void rememberedPortThatIsNotThereIsSaidAndNotOpened() {
        const QString file = QStringLiteral("missing.txt");
        // Written before the window is built, since the window takes its remembered ports from
        // this file at the start.
        QVERIFY(savePortChoice(dir_.filePath(file).toStdString(), {.in = "", .out = "USB Interface", .channel = -1}));
        auto m = window(file);
        QCOMPARE(m->MIDI->MidiOutID, -1);
        QCOMPARE(m->MIDI->MidiInID, 0); // nothing remembered: the first port
        QCOMPARE(m->PortNotice->text(), QStringLiteral("MIDI OUT \u201cUSB Interface\u201d has gone"));
        // Going on line brings up a message box here, and this is the answer to it.
        prompter_->answers = {PromptAnswer::Ok};
        QVERIFY(!m->GoOnLine());
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("Invalid MIDI out Device."));
        // Picking another port is the new choice.
        m->menu(QStringLiteral("MidiOutMenu"))->actions()[0]->trigger();
        QVERIFY(m->PortNotice->text().isEmpty() || !m->MIDI->outMissing());
        // Read while the window is still open, so the choice must be saved when it is picked, not
        // on closing.
        QCOMPARE(loadPortChoice(dir_.filePath(file).toStdString()).out, std::string("KLV-3500 (built-in)"));
        close(*m);
    }

    // The monitor hooks into TMidi through OnTraffic, which is empty unless the monitor is open.
    // The rows are counted through the whole test, so a step added in between shifts the later
    // numbers.
    void monitorListsASearchAndCostsNothingClosed() {
        auto m = window(QStringLiteral("monitor.txt"));
        TMainWin& main = *m;
        QVERIFY(!main.MIDI->OnTraffic); // never opened: nothing listens
        main.action(QStringLiteral("MonitorMenu"))->trigger();
        TMidiMonWin* mon = main.MidiMonitor;
        QVERIFY(mon && mon->isVisible());
        QVERIFY(mon->listening());
        main.Builtin->withBus([](emu::Bus& b) {
            b.units.clear();
            b.units.emplace_back(0);
            b.units.emplace_back(1);
            b.units.back().misbehave.familyLow = 0x21;
        });
        QVERIFY(main.GoOnLine()); // channels 3..16 stay silent: with a unit found, each is asked once
        // Channels 1 and 2 give a request and a reply each, rows 0 to 3; the other fourteen give a
        // request alone, rows 4 to 17, which makes 18.
        QTRY_COMPARE(mon->List->topLevelItemCount(), 2 + 2 + 14);
        const QString port = QStringLiteral("KLV-3500 (built-in)");
        // Column 0 is the time, which differs from run to run, so it is left out here and checked
        // for its format further down. In the bytes, the 00 after 7E is the channel counted from
        // 0.
        QCOMPARE(row(mon->List, 0).mid(1),
                 (QStringList{QStringLiteral("OUT"), port, QStringLiteral("Identity request, ch 1"),
                              QStringLiteral("F0 7E 00 06 01 F7")}));
        QCOMPARE(row(mon->List, 1).mid(1, 3),
                 (QStringList{QStringLiteral("IN"), port, QStringLiteral("Identity reply, ch 1: KLV-3500")}));
        QCOMPARE(row(mon->List, 3)[3], QStringLiteral("Identity reply, ch 2: ORVO, model 21h"));
        QCOMPARE(row(mon->List, 4)[3], QStringLiteral("Identity request, ch 3"));
        QCOMPARE(row(mon->List, 5)[3], QStringLiteral("Identity request, ch 4")); // not asked once more
        QVERIFY(QTime::fromString(row(mon->List, 0)[0], QStringLiteral("HH:mm:ss.zzz")).isValid());

        // Paused, nothing is recorded; going on, the bypass shows.
        mon->PauseBtn->click();
        QVERIFY(!mon->listening());
        // This click still switches the bypass on, though the paused monitor does not list it. The
        // click after resuming therefore switches it off, and row 18 shows value 0.
        main.BypMenuClick();
        QCOMPARE(mon->List->topLevelItemCount(), 18);
        mon->PauseBtn->click();
        main.BypMenuClick();
        QCOMPARE(mon->List->topLevelItemCount(), 19);
        QCOMPARE(row(mon->List, 18)[3], QStringLiteral("Control change 80 = 0, ch 1 (bypass off)"));

        // Saved as text: the monitor's lines, one per message.
        const QString path = dir_.filePath(QStringLiteral("monitor-log.txt"));
        mon->askSavePath = [&](QWidget*) { return path; };
        QVERIFY(mon->SaveBtnClick());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        QCOMPARE(saved, QByteArray::fromStdString(mon->log().text()));
        // Nineteen messages give twenty line ends, so the text holds one line besides those of the
        // messages.
        QCOMPARE(saved.count('\n'), 20);
        // The folder does not exist, so the file cannot be created: saving has to return false and
        // tell the user.
        mon->askSavePath = [&](QWidget*) { return dir_.filePath(QStringLiteral("no-such-folder/x.txt")); };
        QVERIFY(!mon->SaveBtnClick());
        QVERIFY(prompter_->asked.last().text.startsWith(QStringLiteral("Couldn't write")));

        mon->ClearBtn->click();
        QCOMPARE(mon->List->topLevelItemCount(), 0);
        QCOMPARE(mon->log().size(), std::size_t(0));
        mon->close();
        // Closing takes the hook away but keeps the window object, which is why mon can still be
        // read below and is the same pointer when the menu opens it again.
        QVERIFY(!main.MIDI->OnTraffic); // closed: the traffic goes by untouched
        main.BypMenuClick();
        QCOMPARE(mon->log().size(), std::size_t(0));
        main.action(QStringLiteral("MonitorMenu"))->trigger();
        QCOMPARE(main.MidiMonitor, mon); // one window, reopened
        QVERIFY(mon->listening());
        close(main);
    }
};

// Supplies main(), which runs the private slots as tests. The class is defined in this source
// file, so the moc output has to be included after it.
QTEST_MAIN(PortsTest)
#include "ports_test.moc"
