// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The faults a studio meets, end to end: a unit that stops answering, answers
// that are not what was asked, a port that goes away, a disk that fills up, a
// folder that cannot be written, files whose size or count does not fit.
// Each ends with nothing lost and the program usable again.

#include "OnlineHelpers.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "library/EntryCodec.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "controls/BPButton.h"
#include "midi/Midi.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace klv;
using online::AbortWhen;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// A disk that is full after `bytes` more bytes of any one file: the file-size
// limit of this process, with the signal it raises ignored so that a write
// fails as it does on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A folder nobody may write into: its write bits off and, since root passes
// over them, this thread's capability to override them dropped meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        ::chmod(path_.constData(), 0555);
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ReadOnlyFolder() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
        ::chmod(path_.constData(), 0755);
    }

private:
    QByteArray path_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

} // namespace

class FaultTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    TPatchWin* project() { return main().ActivePatchWindow; }
    PatchEntry& entry(int slot) { return project()->project().Entries[static_cast<std::size_t>(slot)]; }
    void withUnit(const std::function<void(emu::Klv3500&)>& f) {
        online::withUnits(main(), [&](emu::Bus& b) { f(b.units.front()); });
    }
    emu::Klv3500 unit() { return online::unit(main()); }
    QString favouritesPath() const { return dir_.filePath(QStringLiteral("fav.vlf")); }

    void start() {
        prompter_ = std::make_unique<ScriptedPrompter>();
        main_ = std::make_unique<TMainWin>(quietSetup(dir_));
        main().FileNewExecute();
    }

    // The program is usable: no transfer holds it, and a whole Receive All works.
    void withUnits16AndFirstLosesOne() {
        online::withUnits(main(), [](emu::Bus& b) {
            b.units.clear();
            for (int ch = 0; ch < 16; ++ch) b.units.emplace_back(ch);
            b.units.front().misbehave.loseAnswers = 1;
        });
    }

    void receiveAllWorksAgain() {
        QVERIFY(!main().Busy);
        QVERIFY(!main().ProgressWin->isVisible());
        QCOMPARE(main().MIDI->queuedBuffers(), std::size_t(0));
        main().updateCommandState();
        QVERIFY(main().UploadBtn->isEnabled());
        const auto asked = prompter_->asked.size();
        prompter_->answers = {PromptAnswer::Yes};
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), asked + 1); // the question only: no failure
        const emu::Klv3500 device = unit();
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(entry(static_cast<int>(i)).Data, device.memory[i]);
        QCOMPARE(project()->project().pcTable, device.table);
    }

    // The first `n` slots hold the unit's patches, the others are as they were.
    void receivedExactly(int n, const Project& before) {
        const emu::Klv3500 device = unit();
        for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
            if (i < n) {
                QCOMPARE(entry(i).Data, device.memory[static_cast<std::size_t>(i)]);
                QCOMPARE(entry(i).Name, "Patch" + slotLabel(i));
            } else {
                QCOMPARE(entry(i).Data, before.Entries[static_cast<std::size_t>(i)].Data);
                QCOMPARE(entry(i).Name, before.Entries[static_cast<std::size_t>(i)].Name);
            }
            QCOMPARE(entry(i).Memo, before.Entries[static_cast<std::size_t>(i)].Memo);
        }
        QVERIFY(project()->project().Changed);
    }

    // Receive All meeting a bad answer to patch 20: what came before stays,
    // the table is still asked for, and the user is told.
    void receiveAllStopsAtTheBadAnswerToPatch20(const std::function<void(emu::Misbehaviour&)>& misbehave) {
        QVERIFY(online::goOnLineFast(main()));
        withUnit([&](emu::Klv3500& u) { misbehave(u.misbehave); });
        entry(25).Memo = "mine";
        const Project before = project()->project();
        prompter_->answers = {PromptAnswer::Yes, PromptAnswer::Ok};
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 2);
        QCOMPARE(prompter_->asked[1].text, QStringLiteral("Data failuer."));
        receivedExactly(20, before);
        QCOMPARE(project()->project().pcTable, unit().table);
        withUnit([](emu::Klv3500& u) { u.misbehave = {}; });
        receiveAllWorksAgain();
    }

    // A unit speaking out of turn when patch 30 goes by: the device itself
    // (unit 0, channel 1) or the one on channel 6, with `kind` about patch
    // `pn` on channel `channel` (-1: its own).
    void outOfTurnColumns() {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pn");
        QTest::addColumn<int>("channel");
    }
    void speakOutOfTurn() {
        QFETCH(int, unitIndex);
        QFETCH(int, kind);
        QFETCH(int, pn);
        QFETCH(int, channel);
        online::withUnits(main(), [&](emu::Bus& b) {
            emu::Misbehaviour& m = b.units.at(static_cast<std::size_t>(unitIndex)).misbehave;
            m.unaskedAtPatch = 30;
            m.unasked = static_cast<std::uint8_t>(kind);
            m.unaskedPatch = pn;
            m.unaskedChannel = channel;
        });
    }

private Q_SLOTS:
    void init() { start(); }

    void cleanup() {
        for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
        main().close();
        main_.reset();
        prompter_.reset();
    }

    void unitSilentInTheMiddleOfReceiveAllWaitsUntilAbortAndKeepsWhatArrived() {
        QVERIFY(online::goOnLineFast(main()));
        entry(40).Memo = "mine";
        const Project before = project()->project();
        withUnit([](emu::Klv3500& u) { u.misbehave.answersBeforeSilence = 30; });
        prompter_->answers = {PromptAnswer::Yes};
        // It waits for patch 31 with no time limit; Abort a moment later brings the program back.
        AbortWhen abort(main().ProgressWin, QStringLiteral("Waiting Patch31..."), 150);
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1); // Abort is no failure
        receivedExactly(30, before);
        QCOMPARE(project()->project().pcTable, before.pcTable);
        QCOMPARE(main().CurrentSlot, 0);
        withUnit([](emu::Klv3500& u) { u.misbehave.answersBeforeSilence = -1; });
        receiveAllWorksAgain();
    }

    // The requests unit 0 took in of one command, by their patch number (byte 5).
    std::vector<int> requested(std::uint8_t command) {
        std::vector<int> pn;
        for (const auto& b : online::received(main(), command)) pn.push_back(b.size() > 5 ? b[5] : -1);
        return pn;
    }

    void answerLostInReceiveAllIsAskedForOnceMore() {
        QVERIFY(online::goOnLineFast(main()));
        withUnit([](emu::Klv3500& u) { u.misbehave.loseAtPatch = 20; }); // its first answer only
        QElapsedTimer t;
        t.start();
        receiveAllWorksAgain();
        QVERIFY(t.elapsed() >= DeviceSession::kRetryAfterMs);
        // Patch 20 asked for twice, one after the other; the rest once, in order.
        std::vector<int> expected;
        for (int i = 0; i < 100; ++i) {
            expected.push_back(i);
            if (i == 20) expected.push_back(i);
        }
        QCOMPARE(requested(msg::PatchRequest), expected);
    }

    void lateAnswersInReceiveAllLandInTheirOwnSlots() {
        QVERIFY(online::goOnLineFast(main()));
        // Each answer comes after 1.2 s: the request went twice, so each comes twice. Soon the line is quick again.
        main().Builtin->setLatency(std::chrono::milliseconds(1200));
        QTimer quick;
        connect(&quick, &QTimer::timeout, this, [this] {
            if (main().ProgressWin->text() == QStringLiteral("Waiting Patch04..."))
                main().Builtin->setLatency(std::chrono::milliseconds(1));
        });
        quick.start(5);
        receiveAllWorksAgain(); // every slot holds its own patch, the late second answers passed over
        QVERIFY(requested(msg::PatchRequest).size() > 100); // the first patches asked for twice
        main().Builtin->setLatency(std::chrono::milliseconds(1));
    }

    void patchTheUnitNeverAnswersIsNamedAndAbortKeepsWhatCame() {
        QVERIFY(online::goOnLineFast(main()));
        const Project before = project()->project();
        withUnit([](emu::Klv3500& u) {
            u.misbehave.loseAtPatch = 30;
            u.misbehave.loseAtPatchTimes = -1;
        });
        prompter_->answers = {PromptAnswer::Yes};
        AbortWhen abort(main().ProgressWin,
                        QStringLiteral("No reply for Patch31 from KLV-3500.\nAbort stops the transfer."), 100);
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        receivedExactly(30, before);
        QCOMPARE(requested(msg::PatchRequest).back(), 30);
        QCOMPARE(requested(msg::PatchRequest).size(), std::size_t(32)); // 0..29, then 30 twice: no more
        QCOMPARE(project()->project().pcTable, before.pcTable);
        withUnit([](emu::Klv3500& u) { u.misbehave.loseAtPatch = -1; });
        receiveAllWorksAgain();
    }

    void answerLostInSendAllIsAskedForOnceMore() {
        QVERIFY(online::goOnLineFast(main()));
        for (std::size_t i = 0; i < kSlotCount; ++i) entry(static_cast<int>(i)).Data[22] = static_cast<std::uint8_t>(i + 1);
        // The unit's request that follows the dump of patch 40 is lost, once; so is its answer to the start.
        withUnit([](emu::Klv3500& u) {
            u.misbehave.loseAtPatch = 40;
            u.misbehave.loseAnswers = 1;
        });
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        QTRY_VERIFY(!unit().loading());
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(unit().memory[i][22], i + 1);
        QCOMPARE(unit().table, project()->project().pcTable);
        QCOMPARE(online::received(main(), msg::BulkLoadStart).size(), std::size_t(2));
        std::vector<int> expected;
        for (int i = 0; i < 100; ++i) {
            expected.push_back(i);
            if (i == 40) expected.push_back(i);
        }
        QCOMPARE(requested(msg::PatchDump), expected);
    }

    // How often the search asked channel `id` (0-based) who is there.
    int identityRequests(int id) {
        const auto log = unit().received;
        return static_cast<int>(std::count(log.begin(), log.end(), msg::identityRequest(id)));
    }

    void identityReplyLostInTheSearchIsAskedForOnceMoreWhenNoUnitAnswered() {
        // Another model answers on every channel but 5, where the KLV-3500's
        // first answer is lost: only channel 5 is asked again, and found.
        online::withUnits(main(), [](emu::Bus& b) {
            b.units.clear();
            for (int ch = 0; ch < 16; ++ch) b.units.emplace_back(ch).misbehave.familyLow = 0x21;
            b.units[4].misbehave.familyLow = msg::kModel;
            b.units[4].misbehave.loseAnswers = 1;
        });
        QVERIFY(main().GoOnLine());
        QCOMPARE(main().DeviceChannel, 4);
        QCOMPARE(main().action(QStringLiteral("Chan5Menu"))->text(), QStringLiteral("5:ORVO KLV-3500"));
        QCOMPARE(main().action(QStringLiteral("Chan4Menu"))->text(), QStringLiteral("4:ORVO"));
        for (int id = 0; id < 16; ++id) QCOMPARE(identityRequests(id), id == 4 ? 2 : 1);
        main().GoOffLine();

        // With units on the other channels, the lost answer costs no second look:
        // its channel reads as silent and the next unit is the device.
        withUnits16AndFirstLosesOne();
        QVERIFY(main().GoOnLine());
        QCOMPARE(main().DeviceChannel, 1);
        QCOMPARE(main().action(QStringLiteral("Chan1Menu"))->text(), QStringLiteral("1"));
        QVERIFY(!main().action(QStringLiteral("Chan1Menu"))->isEnabled());
        QCOMPARE(main().action(QStringLiteral("Chan2Menu"))->text(), QStringLiteral("2:ORVO KLV-3500"));
        for (int id = 0; id < 16; ++id) QCOMPARE(identityRequests(id), 1);
    }

    void unitSilentInTheMiddleOfSendAllEndsOnAbortWithTransferEndAndChangesNothing() {
        QVERIFY(online::goOnLineFast(main()));
        for (std::size_t i = 0; i < kSlotCount; ++i) entry(static_cast<int>(i)).Data[20] = static_cast<std::uint8_t>(i);
        project()->project().Changed = false;
        const Project before = project()->project();
        withUnit([](emu::Klv3500& u) { u.misbehave.answersBeforeSilence = 10; }); // asks for patches 0..9
        prompter_->answers = {PromptAnswer::Yes};
        AbortWhen abort(main().ProgressWin, QStringLiteral("Sending Patch09..."), 150);
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        QTRY_COMPARE(online::received(main(), msg::TransferEnd).size(), std::size_t(1));
        const emu::Klv3500 device = unit();
        for (std::size_t i = 0; i < 9; ++i) QCOMPARE(device.memory[i][20], i); // the ninth answer met a silent unit
        QVERIFY(device.memory[10][20] != 10);
        QVERIFY(!project()->project().Changed);
        QCOMPARE(project()->project().Entries, before.Entries);

        // Usable: the unit answers again and a whole Send All goes through.
        withUnit([](emu::Klv3500& u) { u.misbehave.answersBeforeSilence = -1; });
        QVERIFY(!main().Busy);
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 2);
        QTRY_COMPARE(unit().memory[99][20], 99);
        QVERIFY(!unit().loading());
    }

    void abortWhileSendAllAnswersARequestStillEndsTheTransfer() {
        QVERIFY(online::goOnLineFast(main()));
        prompter_->answers = {PromptAnswer::Yes};
        // Abort lands while the answer to patch 5 is on its way, not in a wait.
        AbortWhen abort(main().ProgressWin, QStringLiteral("Sending Patch05..."));
        main().DownloadBtnClick();
        QTRY_COMPARE(online::received(main(), msg::TransferEnd).size(), std::size_t(1));
        QTRY_VERIFY(!unit().loading());
        QVERIFY(!main().Busy);
    }

    void replyFromAnotherMakerInTheMiddleOfReceiveAllStopsThereAndKeepsWhatArrived() {
        receiveAllStopsAtTheBadAnswerToPatch20([](emu::Misbehaviour& m) {
            m.foreignAtPatch = 20;
            m.foreignManufacturer = 0x41;
        });
    }

    void replyFromAnotherModelInTheMiddleOfReceiveAllStopsThereAndKeepsWhatArrived() {
        receiveAllStopsAtTheBadAnswerToPatch20([](emu::Misbehaviour& m) {
            m.foreignAtPatch = 20;
            m.foreignManufacturer = msg::kManufacturer;
            m.foreignModel = 0x21;
        });
    }

    void cutSysExInTheMiddleOfReceiveAllStopsThereAndLeavesTheSlotAlone() {
        receiveAllStopsAtTheBadAnswerToPatch20([](emu::Misbehaviour& m) {
            m.cutAtPatch = 20;
            m.cutTo = 60; // ends in the middle of the patch bytes, without F7
        });
    }

    void twoMessagesInOneReceiveBufferAreTakenOneByOne_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a control change, then the answer") << QByteArray("\xB0\x07\x64") << QByteArray();
        QTest::newRow("the answer, then a stray message") << QByteArray() << QByteArray("\xF0\x52\x00\x20\x1F\xF7");
        QTest::newRow("active sensing around the answer") << QByteArray("\xFE") << QByteArray("\xFE");
    }

    void twoMessagesInOneReceiveBufferAreTakenOneByOne() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(online::goOnLineFast(main()));
        withUnit([&](emu::Klv3500& u) {
            u.misbehave.gluedBefore.assign(before.begin(), before.end());
            u.misbehave.gluedAfter.assign(after.begin(), after.end());
        });
        // Should an answer be lost, the transfer would wait: Abort after a while ends the test cleanly.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [this] { main().ProgressWin->Abortbtn->click(); });
        watchdog.start(20000);
        receiveAllWorksAgain();
        QVERIFY(watchdog.isActive());

        // Send All, led by the unit's requests that now come in such pieces.
        for (std::size_t i = 0; i < kSlotCount; ++i) entry(static_cast<int>(i)).Data[30] = static_cast<std::uint8_t>(100 - i);
        prompter_->answers = {PromptAnswer::Yes};
        const auto asked = prompter_->asked.size();
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), asked + 1);
        QVERIFY(watchdog.isActive());
        QTRY_COMPARE(unit().memory[99][30], 1);
        QCOMPARE(unit().table, project()->project().pcTable);
    }

    void strayMessageInReceiveAllIsPassedOver_data() {
        outOfTurnColumns();
        QTest::newRow("the unit's own dump of patch 90") << 0 << int(msg::PatchDump) << 90 << -1;
        QTest::newRow("another unit's dump of patch 90 on the device channel") << 5 << int(msg::PatchDump) << 90 << 0;
        QTest::newRow("another unit's dump of patch 30") << 5 << int(msg::PatchDump) << 30 << -1;
        QTest::newRow("another unit's table dump on the device channel") << 5 << int(msg::PcTableDump) << 0 << 0;
        QTest::newRow("another unit's request") << 5 << int(msg::PatchRequest) << 90 << -1;
        QTest::newRow("another unit's TransferEnd") << 5 << int(msg::TransferEnd) << 0 << -1;
    }

    void strayMessageInReceiveAllIsPassedOver() {
        QVERIFY(online::goOnLineFast(main()));
        withUnit([](emu::Klv3500& u) {
            for (std::size_t i = 0; i < kSlotCount; ++i) u.memory[i].setMix(static_cast<std::uint8_t>(99 - i));
        });
        speakOutOfTurn();
        receiveAllWorksAgain(); // every slot its own patch, and no "Data failuer."
        QCOMPARE(requested(msg::PatchRequest).size(), std::size_t(100));
    }

    void strayMessageInSendAllIsPassedOver_data() {
        outOfTurnColumns();
        QTest::newRow("another unit's request for patch 90") << 5 << int(msg::PatchRequest) << 90 << -1;
        QTest::newRow("another unit's TransferEnd") << 5 << int(msg::TransferEnd) << 0 << -1;
        QTest::newRow("another unit's dump on the device channel") << 5 << int(msg::PatchDump) << 90 << 0;
        QTest::newRow("another unit's table request") << 5 << int(msg::PcTableRequest) << 0 << -1;
    }

    void strayMessageInSendAllIsPassedOver() {
        QVERIFY(online::goOnLineFast(main()));
        for (std::size_t i = 0; i < kSlotCount; ++i) entry(static_cast<int>(i)).Data[25] = static_cast<std::uint8_t>(i + 7);
        project()->project().pcTable[5] = 77;
        const PatchData edit = main().EditBuffer;
        speakOutOfTurn();
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1); // no "Data failuer."
        const emu::Klv3500 device = unit();
        QVERIFY(!device.loading());
        for (std::size_t i = 0; i < kSlotCount; ++i) QCOMPARE(device.memory[i][25], i + 7);
        QCOMPARE(device.table, project()->project().pcTable);
        std::vector<int> each(100);
        for (int i = 0; i < 100; ++i) each[static_cast<std::size_t>(i)] = i;
        QCOMPARE(requested(msg::PatchDump), each); // none asked by another, none twice
        QCOMPARE(online::received(main(), msg::TransferEnd).size(), std::size_t(0)); // the unit ended it
        QCOMPARE(main().EditBuffer, edit); // nothing unasked passed through the edit buffer
    }

    void outputPortGoneInTheMiddleOfSendAllWaitsForAbortAndWorksOnceItIsBack() {
        QVERIFY(online::goOnLineFast(main()));
        project()->project().Changed = false;
        const Project before = project()->project();
        prompter_->answers = {PromptAnswer::Yes};
        // The port goes once patch 10 is on its way; nothing more reaches the unit, Abort ends the wait.
        AbortWhen abort(main().ProgressWin, QStringLiteral("Sending Patch10..."), 200,
                        [this] { main().Builtin->outputGone = true; });
        main().DownloadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        QVERIFY(!main().Busy);
        QVERIFY(!project()->project().Changed);
        QCOMPARE(project()->project().Entries, before.Entries);
        // Patch 10 left before the port went; the answer to the next request may have, too.
        const std::size_t sent = online::received(main(), msg::PatchDump).size();
        QVERIFY(sent == 11 || sent == 12);

        // The port is back: off line, on line again, and Send All goes through.
        main().Builtin->outputGone = false;
        main().OnLineExecute();
        QVERIFY(!main().IsOnLine);
        QVERIFY2(main().GoOnLine(), prompter_->asked.isEmpty() ? "" : qPrintable(prompter_->asked.last().text));
        prompter_->answers = {PromptAnswer::Yes};
        main().DownloadBtnClick();
        QTRY_VERIFY(!unit().loading());
        QCOMPARE(online::received(main(), msg::PatchDump).size(), sent + 100);
    }

    void outputPortGoneInTheMiddleOfReceiveAllKeepsWhatArrived() {
        QVERIFY(online::goOnLineFast(main()));
        const Project before = project()->project();
        prompter_->answers = {PromptAnswer::Yes};
        AbortWhen abort(main().ProgressWin, QStringLiteral("Waiting Patch51..."), 150, [this] {
            main().Builtin->outputGone = true;
        });
        main().UploadBtnClick();
        QCOMPARE(prompter_->asked.size(), 1);
        // The request for patch 51 left before the port went; the next one may have, too.
        const bool fiftyTwo = entry(51).Name == "Patch52";
        receivedExactly(fiftyTwo ? 52 : 51, before);
        main().Builtin->outputGone = false;
        receiveAllWorksAgain();
    }

    void saveOntoAFullDiskKeepsTheOldFileWholeAndTheProjectChanged() {
        const QString path = dir_.filePath(QStringLiteral("full.vlp"));
        entry(0).Name = "Old";
        main().askSavePath = [&](QWidget*, const QString&) { return path; };
        main().FileSaveAsExecute();
        const QByteArray old = readAll(path);
        QCOMPARE(old.size(), 37730);

        entry(0).Name = "New";
        main().MarkChanged();
        {
            FullDisk full(20000); // room for about half a project
            main().FileSaveExecute();
        }
        QCOMPARE(readAll(path), old);
        QVERIFY(project()->project().Changed);
        QVERIFY(project()->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(prompter_->asked.size(), 1);
        QCOMPARE(prompter_->asked[0].text, path + QStringLiteral("\ncan't be written. The project has not been saved."));
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("full.vlp*")}, QDir::Files).size(), 1); // nothing half-written left

        // Room again: the same Save goes through.
        main().FileSaveExecute();
        QVERIFY(!project()->project().Changed);
        Project back = newProject();
        QCOMPARE(readProjectFile(path.toStdString(), back), FileResult::Ok);
        QCOMPARE(back.Entries[0].Name, std::string("New"));
    }

    void saveIntoAReadOnlyFolderTellsTheUserAndKeepsTheProjectChanged() {
        const QString folder = dir_.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/set.vlp");
        entry(3).Name = "Keep me";
        main().MarkChanged();
        main().askSavePath = [&](QWidget*, const QString&) { return path; };
        {
            ReadOnlyFolder locked(folder);
            main().FileSaveAsExecute();
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(project()->project().Changed);
        QCOMPARE(prompter_->asked.size(), 1);
        QVERIFY(prompter_->asked[0].text.startsWith(path));
        QCOMPARE(entry(3).Name, std::string("Keep me"));

        // Another folder takes it.
        const QString elsewhere = dir_.filePath(QStringLiteral("set.vlp"));
        main().askSavePath = [&](QWidget*, const QString&) { return elsewhere; };
        main().FileSaveAsExecute();
        QVERIFY(!project()->project().Changed);
        QCOMPARE(QFileInfo(elsewhere).size(), 37730);
    }

    void projectFileShorterThanItsLayoutOpensWhatItHoldsAndSavesWhole() {
        Project p = newProject();
        for (std::size_t i = 0; i < 5; ++i) p.Entries[i].Name = "Slot " + std::to_string(i);
        auto bytes = serializeProject(p, CodePage::Cp1252);
        bytes.resize(kEntryFileSize * 3 + 90); // three slots and the name of the fourth
        const QString path = dir_.filePath(QStringLiteral("short.vlp"));
        writeAll(path, bytes);
        QVERIFY(main().openProject(path));
        QCOMPARE(entry(2).Name, std::string("Slot 2"));
        QCOMPARE(entry(3).Name, std::string("Slot 3"));
        QCOMPARE(entry(4).Name, std::string("(new)"));
        QCOMPARE(project()->project().pcTable, newPcTable());
        QVERIFY(prompter_->asked.isEmpty());

        main().MarkChanged();
        main().FileSaveExecute();
        QCOMPARE(QFileInfo(path).size(), 37730);
        Project back = newProject();
        QCOMPARE(readProjectFile(path.toStdString(), back), FileResult::Ok);
        QCOMPARE(back.Entries, project()->project().Entries);
    }

    void projectFileLongerThanItsLayoutOpensWholeAndSavesToItsLayout() {
        Project p = newProject();
        p.Entries[99].Name = "Last";
        p.pcTable[127] = 5;
        auto bytes = serializeProject(p, CodePage::Cp1252);
        bytes.insert(bytes.end(), 1000, 0xEE);
        const QString path = dir_.filePath(QStringLiteral("long.vlp"));
        writeAll(path, bytes);
        QVERIFY(main().openProject(path));
        QCOMPARE(entry(99).Name, std::string("Last"));
        QCOMPARE(project()->project().pcTable[127], 5);
        QVERIFY(prompter_->asked.isEmpty());
        main().MarkChanged();
        main().FileSaveExecute();
        QCOMPARE(QFileInfo(path).size(), 37730);
    }

    void favouritesFileWithACountAboveItsEntriesKeepsTheEntriesItHolds() {
        cleanup();
        FavoritesStore three;
        for (int i = 0; i < 3; ++i) {
            PatchEntry e = newSlotDefault();
            e.Name = "Fav" + std::to_string(i);
            three.add(e);
        }
        auto bytes = three.serialize(CodePage::Cp1252);
        bytes[0] = 16; // the count says sixteen
        writeAll(favouritesPath(), bytes);
        start();
        QCOMPARE(main().Favorites.count(), 3);
        const QList<QAction*> items = main().menu(QStringLiteral("FavorMenu"))->actions();
        QCOMPARE(items.size(), 2 + 3);
        QCOMPARE(items.last()->text(), QStringLiteral("&2:Fav2"));

        main().AddFavorMenuClick(); // usable: a fourth joins them
        cleanup();
        FavoritesStore back;
        back.load(favouritesPath().toStdString());
        QCOMPARE(back.count(), 4);
        QCOMPARE(back.entries()[2].Name, std::string("Fav2"));
        start();
    }

    void favouritesFileWithAnImpossibleCountIsLeftAsItWas() {
        cleanup();
        FavoritesStore two;
        two.add(newSlotDefault());
        two.add(newSlotDefault());
        auto bytes = two.serialize(CodePage::Cp1252);
        bytes[3] = 0x80; // a negative count
        writeAll(favouritesPath(), bytes);
        start();
        QCOMPARE(main().Favorites.count(), 0);
        QCOMPARE(main().menu(QStringLiteral("FavorMenu"))->actions().size(), 1);
        cleanup(); // closing writes the favourites: the unread entries stay on disk
        QCOMPARE(readAll(favouritesPath()), QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        start();
    }
};

QTEST_MAIN(FaultTest)
#include "fault_test.moc"
