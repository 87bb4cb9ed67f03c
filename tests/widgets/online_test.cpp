// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Going on line, live editing and the bulk transfers, end to end against the
// built-in KLV-3500.

#include "OnlineHelpers.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/IdleHandler.h"
#include "app/MainWin.h"
#include "controls/BPButton.h"
#include "controls/NewStringGrid.h"
#include "library/PatchWin.h"
#include "look/Throttle.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceMessages.h"
#include "midi/Midi.h"
#include "midi/ProgressWin.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace klv;
using klv::PromptAnswer;

using online::AbortWhen;
using online::runIdle;
using online::runIdleUntil;

// Each test gets a new main window with one new project, wired to emulated units whose memory and
// message logs it can read. The transfer calls return only when the transfer is over but keep
// handling events meanwhile, so timers started before such a call can look at the window, or press
// Abort, while it runs.
class OnlineTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared before main_ and therefore destroyed after it, so the prompter outlives the window
    // whose questions it records. cleanup() resets the two in the same order.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    // The only way in this class to change a unit. Use the reference to the bus inside the
    // function and do not keep it.
    void withUnits(const std::function<void(emu::Bus&)>& f) { online::withUnits(main(), f); }
    // Returns a copy of the unit as it is now. A kept copy does not follow later messages, so the
    // QTRY checks call this again on each try, and writing to the result changes nothing in the
    // emulator.
    emu::Klv3500 unit(int i = 0) { return online::unit(main(), i); }
    std::vector<msg::Bytes> received(std::uint8_t command, int i = 0) { return online::received(main(), command, i); }
    void clearLogs() { online::clearLogs(main()); }
    // Units on the given channels (0-based); the first answers as the device.
    void unitsOn(std::initializer_list<int> channels) {
        // Replaces all units. The index for unit() follows the order of the list and not the
        // channel: after {2, 6, 0}, unit(1) is the one on channel 6.
        withUnits([&](emu::Bus& b) {
            b.units.clear();
            for (int ch : channels) b.units.emplace_back(ch);
        });
    }
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test runs on.
    void goOnLineFast() { QVERIFY(online::goOnLineFast(main())); }

private Q_SLOTS:
    void init() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        MainWinSetup s = quietSetup(dir_);
        main_ = std::make_unique<TMainWin>(s);
        // Gives the tests their ActivePatchWindow; without a project both transfers are disabled.
        main().FileNewExecute();
    }

    void cleanup() {
        // Transfers leave Changed set. It is cleared in every open project first, so that unsaved
        // changes do not hold up the close.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    void searchLabelsEveryChannelAndPicksTheLowestUnit() {
        unitsOn({2, 6, 0});
        // Index 2 is the unit on channel 0. It still answers, but with another family code, so its
        // menu item gets only the maker's name and stays disabled.
        withUnits([](emu::Bus& b) { b.units[2].misbehave.familyLow = 0x21; }); // another model on channel 1
        QVERIFY(main().GoOnLine());
        QVERIFY(main().IsOnLine);
        // Channels count from 0 here and from 1 in the menu. Channel 0 answered too but is another
        // model, so the lowest match is 2, shown as item 3.
        QCOMPARE(main().DeviceChannel, 2);
        QAction* ch1 = main().action(QStringLiteral("Chan1Menu"));
        QAction* ch3 = main().action(QStringLiteral("Chan3Menu"));
        QAction* ch7 = main().action(QStringLiteral("Chan7Menu"));
        QCOMPARE(ch1->text(), QStringLiteral("1:ORVO"));
        QVERIFY(!ch1->isEnabled());
        QCOMPARE(ch3->text(), QStringLiteral("3:ORVO KLV-3500"));
        QVERIFY(ch3->isEnabled());
        QVERIFY(ch3->isChecked());
        QCOMPARE(ch7->text(), QStringLiteral("7:ORVO KLV-3500"));
        QVERIFY(ch7->isEnabled());
        QCOMPARE(main().action(QStringLiteral("Chan2Menu"))->text(), QStringLiteral("2"));
        // The search must leave nothing behind: no input buffer queued and the input stopped.
        QCOMPARE(main().MIDI->queuedBuffers(), std::size_t(0));
        QVERIFY(!main().MIDI->started());
        // The buttons and the menu text follow the line state through this call, so it comes
        // before they are checked.
        main().updateCommandState();
        QVERIFY(main().OnLineBtn->Hilite());
        QVERIFY(!main().OffLineBtn->Hilite());
        QCOMPARE(main().action(QStringLiteral("OnLineMenu"))->text(), QStringLiteral("Off &Line"));

        // Choosing channel 7 sends everything there.
        ch7->trigger();
        QCOMPARE(main().DeviceChannel, 6);
        clearLogs();
        // Makes the edit buffer differ from what the units hold. Otherwise the last check could
        // not tell which of them got the dump.
        main().EditBuffer[20] = 99;
        main().SendPatchDump(127, main().EditBuffer);
        // Delivery takes time, hence the retry. Once unit 1 has the dump, the plain check on unit
        // 0 is meaningful.
        QTRY_COMPARE(unit(1).current, main().EditBuffer);
        QVERIFY(unit(0).current != main().EditBuffer);
    }

    void nothingAnswersClosesBothPorts() {
        // The only unit hears the requests but does not answer, so the search ends with nothing
        // and the message needs one Ok.
        withUnits([](emu::Bus& b) { b.units.front().misbehave.silent = true; });
        prompter_->answers = {PromptAnswer::Ok};
        QVERIFY(!main().GoOnLine());
        QVERIFY(!main().IsOnLine);
        QVERIFY(!main().MIDI->outputOpen());
        QVERIFY(!main().MIDI->inputOpen());
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("There are no KLV-3500 found."));
    }

    void portThatCannotOpenSaysSo() {
        // The ports fail before any search begins, and the input must not be left open when the
        // output could not be opened.
        main().MIDI->MidiOutID = 5; // no such port
        QVERIFY(!main().GoOnLine());
        QCOMPARE(prompter_->asked.last().caption, QStringLiteral("Couldn't Open MIDI."));
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("Invalid MIDI out Device."));
        QVERIFY(!main().MIDI->inputOpen());
    }

    void abortAfterAUnitWasFoundGoesOnLineWithIt() {
        unitsOn({1});
        // A marker text. The search stops at channel 5, so item 9 is not reached and must keep it,
        // while item 2 was labelled before the abort.
        main().action(QStringLiteral("Chan9Menu"))->setText(QStringLiteral("9:before"));
        // Has to exist before GoOnLine, which does not return until the search ends. The text must
        // match the progress window letter for letter, including its spelling of the model.
        AbortWhen abort(main().ProgressWin, QStringLiteral("Searching KVL-3500 at channel 5.."));
        QVERIFY(main().GoOnLine());
        QCOMPARE(main().DeviceChannel, 1);
        QCOMPARE(main().action(QStringLiteral("Chan2Menu"))->text(), QStringLiteral("2:ORVO KLV-3500"));
        QCOMPARE(main().action(QStringLiteral("Chan9Menu"))->text(), QStringLiteral("9:before"));
    }

    void tenEditsWithinATickGiveOneDumpOfTheLastState() {
        goOnLineFast();
        // Clears a send that going on line may have left waiting, so the single dump counted below
        // comes from the ten edits.
        main().PendingSend = false;
        for (int i = 0; i < 10; ++i) {
            main().EditBuffer[10] = static_cast<std::uint8_t>(i);
            // Only marks the buffer as changed. The dump is built later, on the idle tick, from
            // what the buffer holds then, which is why the last value, 9, is the one sent.
            main().ParameterChanged();
        }
        runIdle(200);
        const auto dumps = received(msg::PatchDump);
        QCOMPARE(dumps.size(), std::size_t(1));
        // Byte 5 of a dump is the slot number. 127 stands for the patch being edited, and its data
        // arrives in the unit's current patch.
        QCOMPARE(dumps[0][5], 127);
        QCOMPARE(msg::classify(dumps[0]).patch[10], 9);
        QCOMPARE(unit().current[10], 9);
        QVERIFY(!main().PendingSend);
    }

    void editsWhileOffLineAreNotSentLater() {
        main().EditBuffer[10] = 33;
        main().ParameterChanged();
        QVERIFY(runIdleUntil([&] { return !main().PendingSend; })); // the tick clears it, sending nothing
        // Going on line comes after the tick has cleared the flag. If the flag were still set, the
        // old edit would go out as soon as the line is up.
        goOnLineFast();
        runIdle(120);
        QCOMPARE(received(msg::PatchDump).size(), std::size_t(0));
    }

    void bypassTwiceSends127Then0() {
        goOnLineFast();
        main().BypMenuClick();
        QVERIFY(main().BypBtn->Hilite());
        // Waits until the first message has arrived before the second click, so the order in the
        // log is certain.
        QTRY_VERIFY(unit().bypassed);
        main().BypMenuClick();
        QVERIFY(!main().BypBtn->Hilite());
        QTRY_VERIFY(!unit().bypassed);
        const auto log = unit().received;
        // Guards the index below: size() is unsigned, and subtracting 2 from a shorter log would
        // wrap around.
        QVERIFY(log.size() >= 2);
        // 0xB0 is a control change on the first MIDI channel and 0x50 is controller 80, with 127
        // for bypass on and 0 for off.
        QCOMPARE(log[log.size() - 2], (msg::Bytes{0xB0, 0x50, 0x7F}));
        QCOMPARE(log.back(), (msg::Bytes{0xB0, 0x50, 0x00}));
    }

    void onLineButtonsAndMenuToggle() {
        main().OffLineBtnClick(); // off line already: nothing
        QVERIFY(!main().MIDI->outputOpen());
        goOnLineFast();
        main().OnLineBtnClick(); // on line already: nothing, no new search
        // A new search would have sent messages to the unit, so an empty log shows that the click
        // did nothing.
        QCOMPARE(unit().received.size(), std::size_t(0));
        main().OnLineExecute();
        QVERIFY(!main().IsOnLine);
        QVERIFY(!main().MIDI->outputOpen());
    }

    void receiveAllComplete() {
        goOnLineFast();
        TPatchWin* w = main().ActivePatchWindow;
        // A receive replaces the data and the name of an entry but must leave the memo, which
        // exists only in the project.
        w->project().Entries[4].Memo = "kept";
        prompter_->answers = {PromptAnswer::Yes};
        // Returns when the whole transfer is over, so the checks below need no waiting.
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked[0].caption, QStringLiteral("Receive All Patches"));
        QCOMPARE(prompter_->asked[0].text, QStringLiteral("Get Patches from KLV-3500.\nThis takes little while.\nExecute?"));
        const emu::Klv3500 device = unit();
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(w->project().Entries[i].Data, device.memory[i]);
        QCOMPARE(w->project().Entries[0].Name, std::string("Patch01"));
        // Labels count from 1 and keep two digits, so slot 0 is 01, slot 98 is 99 and the last
        // slot, 99, wraps to 00.
        QCOMPARE(w->project().Entries[99].Name, std::string("Patch00"));
        QCOMPARE(w->PatchGrid->item(99, 1)->text(), QStringLiteral("Patch00"));
        QCOMPARE(w->project().Entries[4].Memo, std::string("kept"));
        QCOMPARE(w->project().pcTable, device.table);
        // Requests carry the slot counted from 0, so the last one asks for 99.
        QCOMPARE(received(msg::PatchRequest).back()[5], 99);
        QCOMPARE(main().CurrentSlot, 0);
        QVERIFY(w->project().Changed);
        QVERIFY(!main().ProgressWin->isVisible());
        QVERIFY(!main().MIDI->started());
        QVERIFY(!main().Busy);
    }

    void receiveAllFillsItsProjectWhenAnotherBecomesActive() {
        goOnLineFast();
        TPatchWin* target = main().ActivePatchWindow;
        TPatchWin* other = nullptr;
        // Fires inside the event handling of UploadBtnClick. The new window becomes the active one
        // in the middle of the transfer, which must go on filling the project it started with.
        QTimer::singleShot(5, this, [&] { other = main().FileNewExecute(); }); // opened during the transfer
        prompter_->answers = {PromptAnswer::Yes};
        main().UploadBtnClick();
        QVERIFY(other);
        QCOMPARE(main().ActivePatchWindow, other);
        QCOMPARE(target->project().Entries[99].Name, std::string("Patch00"));
        QVERIFY(target->project().Changed);
        // The star marks unsaved changes. It has to appear on the window that received, even
        // though that one is no longer active.
        QVERIFY(target->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(other->project().Entries[0].Name, std::string("(new)"));
        QVERIFY(!other->project().Changed);
    }

    void receiveAllAbortedAfterTenPatches() {
        goOnLineFast();
        main().Builtin->setLatency(std::chrono::milliseconds(15)); // room for Abort between requests
        TPatchWin* w = main().ActivePatchWindow;
        // A copy, so that the table can be compared after the abort.
        const PcTable before = w->project().pcTable;
        prompter_->answers = {PromptAnswer::Yes};
        // Patch11 is slot 10. When this text shows, slots 0 to 9 have arrived, so exactly ten
        // entries are filled and slot 10 keeps its "(new)".
        AbortWhen abort(main().ProgressWin, QStringLiteral("Waiting Patch11..."));
        main().UploadBtnClick();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w->project().Entries[static_cast<std::size_t>(i)].Name, "Patch" + slotLabel(i));
        QCOMPARE(w->project().Entries[10].Name, std::string("(new)"));
        // The rows show what came, up to the last patch before Abort.
        QCOMPARE(w->PatchGrid->item(9, 1)->text(), QStringLiteral("Patch10"));
        QCOMPARE(w->PatchGrid->item(10, 1)->text(), QStringLiteral("(new)"));
        QCOMPARE(w->project().pcTable, before);
        // An abort ends the whole receive: the table that normally follows the patches is not even
        // requested.
        QCOMPARE(received(msg::PcTableRequest).size(), std::size_t(0));
        QCOMPARE(main().CurrentSlot, 0);
        QVERIFY(w->project().Changed);
        QCOMPARE(prompter_->asked.size(), 1); // no failure message
    }

    void rowsAndProgressFollowAReceiveAtTheDisplayPace() {
        goOnLineFast();
        main().Builtin->setLatency(std::chrono::milliseconds(6)); // the transfer takes a while
        TPatchWin* w = main().ActivePatchWindow;
        prompter_->answers = {PromptAnswer::Yes};
        int shownTexts = 0;
        QString lastShown;
        bool firstRowDuring = false;
        // Starts true and turns false for good at the first look that finds the idle tick running.
        bool tickSuspended = true;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            // Looks made before or after the transfer do not count.
            if (!main().Busy) return;
            // Counts changes of the visible text and not the steps of the transfer. With a look
            // every 2 ms, texts replaced between two looks are missed, so the count can only come
            // out lower.
            if (main().ProgressWin->ProText->text() != lastShown) {
                lastShown = main().ProgressWin->ProText->text();
                ++shownTexts;
            }
            if (w->PatchGrid->item(0, 1)->text() == QStringLiteral("Patch01")) firstRowDuring = true;
            tickSuspended = tickSuspended && main().OnIdleHandler->Suspended;
        });
        look.start(2);
        QElapsedTimer took;
        took.start();
        main().UploadBtnClick();
        look.stop();
        QCOMPARE(w->project().Entries[99].Name, std::string("Patch00"));
        // A hundred steps, but the text changes no faster than the display pace.
        QVERIFY2(shownTexts >= 2, qPrintable(QString::number(shownTexts)));
        // One text for each display interval that passed, plus 3 as slack, since the integer
        // division rounds down. Measuring the real time keeps the limit fair on a slow machine.
        QVERIFY2(shownTexts <= took.elapsed() / Throttle::kDisplayIntervalMs + 3,
                 qPrintable(QStringLiteral("%1 texts in %2 ms").arg(shownTexts).arg(took.elapsed())));
        QVERIFY(firstRowDuring); // the rows fill while it runs, not only at the end
        QCOMPARE(w->PatchGrid->item(99, 1)->text(), QStringLiteral("Patch00"));
        QVERIFY(tickSuspended); // the idle tick slept through the waits
        // The tick must run again after the transfer, or later edits would not be sent.
        QVERIFY(!main().OnIdleHandler->Suspended);
    }

    void receiveAllFailingAtPatchFiftyStillAsksForTheTable() {
        goOnLineFast();
        // Counted from 0: slots 0 to 49 arrive, the last of them named Patch50, and slot 50 gets
        // an answer of the wrong kind.
        withUnits([](emu::Bus& b) { b.units.front().misbehave.wrongKindAtPatch = 50; });
        TPatchWin* w = main().ActivePatchWindow;
        prompter_->answers = {PromptAnswer::Yes, PromptAnswer::Ok};
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 2);
        QCOMPARE(prompter_->asked[1].text, QStringLiteral("Data failuer."));
        QCOMPARE(w->project().Entries[49].Name, std::string("Patch50"));
        QCOMPARE(w->project().Entries[50].Name, std::string("(new)"));
        // Unlike an abort, a failed patch does not stop the table request, and the table that
        // comes is stored.
        QCOMPARE(received(msg::PcTableRequest).size(), std::size_t(1));
        QCOMPARE(w->project().pcTable, unit().table);
    }

    void sendAllAnswersTheRequestsOfTheDevice() {
        goOnLineFast();
        withUnits([](emu::Bus& b) {
            // In a Send All the device leads by asking for each patch. Here it asks for three and
            // leaves out the table, so exactly three dumps may go out.
            b.units.front().misbehave.sendAllPatches = 3;
            b.units.front().misbehave.sendAllTable = false;
        });
        TPatchWin* w = main().ActivePatchWindow;
        // Gives the three slots the values 70, 71 and 72, so a dump stored in the wrong slot would
        // show.
        for (std::size_t i = 0; i < 3; ++i) w->project().Entries[i].Data[30] = static_cast<std::uint8_t>(70 + i);
        w->project().Changed = false;
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(prompter_->asked[0].text, QStringLiteral("Send Patches to KVL-3500.\nThis takes little while.\nExecute?"));
        const auto dumps = received(msg::PatchDump);
        QCOMPARE(dumps.size(), std::size_t(3));
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(dumps[i][5], i);
            QCOMPARE(unit().memory[i][30], 70 + i);
        }
        // After a normal end the editor sends no TransferEnd. That message goes out when the
        // transfer fails.
        QCOMPARE(received(msg::TransferEnd).size(), std::size_t(0));
        QVERIFY(!w->project().Changed); // Send All changes nothing in the project
        QVERIFY(!main().ProgressWin->isVisible());
    }

    void sendAllWholeSetWithTheTable() {
        goOnLineFast();
        TPatchWin* w = main().ActivePatchWindow;
        // One value in the table and one in the last slot: both arrive only if the transfer runs
        // to its very end.
        w->project().pcTable[0] = 42;
        w->project().Entries[99].Data[3] = 9;
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QCOMPARE(unit().table[0], 42);
        QCOMPARE(unit().memory[99][3], 9);
        QVERIFY(!unit().loading());
    }

    void sendAllGettingADumpOrAnImpossiblePatchFails() {
        goOnLineFast();
        withUnits([](emu::Bus& b) { b.units.front().misbehave.answerLoadStartWithDump = true; });
        prompter_->answers = {PromptAnswer::Yes, PromptAnswer::Ok};
        // The device answers the start with a dump where a request is expected. The editor reports
        // the failure and sends one TransferEnd to the unit.
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("Data failuer."));
        QTRY_COMPARE(received(msg::TransferEnd).size(), std::size_t(1));

        // Empties the logs so that the TransferEnd of the first half is not counted again in the
        // second.
        clearLogs();
        withUnits([](emu::Bus& b) {
            b.units.front().misbehave.answerLoadStartWithDump = false;
            b.units.front().misbehave.loadFirstPatch = 120; // the project has no slot 120
        });
        prompter_->answers = {PromptAnswer::Yes, PromptAnswer::Ok};
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.last().text, QStringLiteral("Data failuer."));
        QTRY_COMPARE(received(msg::TransferEnd).size(), std::size_t(1));
        // Slots run from 0 to 99. The request for 120 must be refused before any dump is sent,
        // rather than read past the entries.
        QCOMPARE(received(msg::PatchDump).size(), std::size_t(0));
    }

    void twoUnitsOnTheDeviceChannelReceiveAllAndSendAll() {
        // Both answer each request and both lead the Send All: each second
        // answer is passed over, so nothing is shifted and nothing goes twice.
        goOnLineFast();
        withUnits([](emu::Bus& b) {
            b.units.emplace_back(0);
            // Gives the second unit a falling series, 99 in slot 0 and 89 in slot 10, so that an
            // answer taken from it, or one shifted by a slot, differs from the first unit's data.
            for (std::size_t i = 0; i < kSlotCount; ++i) b.units.back().memory[i].setMix(static_cast<std::uint8_t>(99 - i));
        });
        TPatchWin* w = main().ActivePatchWindow;
        prompter_->answers = {PromptAnswer::Yes};
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        const emu::Klv3500 first = unit();
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(w->project().Entries[i].Data, first.memory[i]);
        // One request for each slot: the extra answers neither cause a repeat nor use up a
        // request.
        QCOMPARE(received(msg::PatchRequest).size(), std::size_t(100));

        // Each slot carries its own number, so a dump stored in another slot is noticed.
        for (std::size_t i = 0; i < kSlotCount; ++i) w->project().Entries[i].Data[30] = static_cast<std::uint8_t>(i);
        clearLogs();
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        // The list of questions is not emptied between the transfers: one question from each, and
        // no failure message.
        QCOMPARE(prompter_->asked.size(), 2);
        QTRY_VERIFY(!unit(16).loading());
        for (int u : {0, 16})
            for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(unit(u).memory[i][30], i);
        QCOMPARE(received(msg::PatchDump).size(), std::size_t(100));
        QCOMPARE(received(msg::TransferEnd).size(), std::size_t(0));
    }

    void nothingClosesOrRestartsWhileATransferRuns() {
        goOnLineFast();
        withUnits([](emu::Bus& b) { b.units.front().misbehave.silent = true; }); // the transfer waits
        prompter_->answers = {PromptAnswer::Yes};
        // Turns null if the window is destroyed, so the test can ask afterwards whether it
        // survived without touching a dead object.
        QPointer<TPatchWin> w = main().ActivePatchWindow;
        bool checked = false;
        // Runs while UploadBtnClick below waits for the silent unit. Closing the main window,
        // closing the project and going off line must all be refused while Busy is set.
        QTimer::singleShot(50, this, [&] {
            QVERIFY(main().Busy);
            QVERIFY(!main().close());
            QVERIFY(!w->close());
            main().OnLineExecute();
            QVERIFY(main().IsOnLine);
            QVERIFY(!main().action(QStringLiteral("ExitMenu"))->isEnabled());
            // Reached only if every check above passed, because a failed QVERIFY returns from the
            // lambda.
            checked = true;
            main().ProgressWin->Abortbtn->click(); // Abort always works
        });
        main().UploadBtnClick();
        QVERIFY(checked);
        QVERIFY(!main().Busy);
        QVERIFY(!w.isNull());
        QVERIFY(main().action(QStringLiteral("ExitMenu"))->isEnabled());
    }

    void channelMenuStaysUsableDuringATransfer() {
        goOnLineFast();
        withUnits([](emu::Bus& b) { b.units.front().misbehave.silent = true; }); // the transfer waits
        prompter_->answers = {PromptAnswer::Yes};
        bool checked = false;
        QTimer::singleShot(50, this, [&] {
            QVERIFY(main().Busy);
            QVERIFY(main().action(QStringLiteral("ChanMenu"))->isEnabled());
            // The channel counts from 0 and the menu names from 1, so channel 0 is Chan1Menu.
            QAction* current = main().action(QStringLiteral("Chan%1Menu").arg(main().DeviceChannel + 1));
            QVERIFY(current->isEnabled());
            // Choosing the channel that is already set must leave its mark on. A plain checkable
            // action would switch it off.
            current->trigger();
            QVERIFY(current->isChecked());
            checked = true;
            // Ends the wait, so that UploadBtnClick returns and the checks after it can run.
            main().ProgressWin->Abortbtn->click();
        });
        main().UploadBtnClick();
        QVERIFY(checked);
        QVERIFY(main().action(QStringLiteral("ChanMenu"))->isEnabled());
    }

    void commandStateFollowsProjectAndLine() {
        main().updateCommandState();
        QVERIFY(main().action(QStringLiteral("SaveAsMenu"))->isEnabled());
        // A new project has nothing to save yet, but Save As is offered already. Save follows the
        // Changed flag, as the next step shows.
        QVERIFY(!main().action(QStringLiteral("SaveMenu"))->isEnabled());
        QVERIFY(!main().UploadBtn->isEnabled());
        main().MarkChanged();
        main().updateCommandState();
        QVERIFY(main().action(QStringLiteral("SaveMenu"))->isEnabled());
        goOnLineFast();
        QVERIFY(main().UploadBtn->isEnabled());
        QVERIFY(main().action(QStringLiteral("BypMenu"))->isEnabled());
        // Without a project, every project command and both transfers are off, even on line.
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().ActivePatchWindow->close();
        main().updateCommandState();
        for (const char* name : {"SaveMenu", "SaveAsMenu", "CopyMenu", "PasteMenu", "UploadMenu", "DownloadMenu",
                                 "AddFavorMenu", "MemoMenu"})
            QVERIFY2(!main().action(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!main().UploadBtn->isEnabled());
        QVERIFY(!main().LearnBtn->isEnabled());
        // Bypass and the channel concern the device and not a project, so they stay available
        // while on line.
        QVERIFY(main().action(QStringLiteral("BypMenu"))->isEnabled());
        QVERIFY(main().action(QStringLiteral("ChanMenu"))->isEnabled());
    }
};

// Runs the slots one after another in one process and one application, so a test must not rely on
// state left by the one before it.
QTEST_MAIN(OnlineTest)
#include "online_test.moc"
