// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/Klv3500.h"
#include "midi/BuiltinDriver.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace klv;
using namespace klv::msg;

// Hands whole MIDI messages to the emulated unit and checks both the messages it returns and the
// state it keeps: patches, table, bypass. Replies are mostly read back through classify, so the
// builders and the decoder are tested along with the emulator. The misbehave settings bend chosen
// answers to imitate faults, and the Bus tests put several units on one line. The two driver tests
// get their answers through a callback instead, so they wait on a condition variable. Each test
// builds its own units, so nothing carries over from one to the next.
TEST(Emulator, AnswersOnItsChannelOnly) {
    emu::Klv3500 unit(4);
    EXPECT_TRUE(unit.respond(patchRequest(3, 0)).empty());
    const auto r = unit.respond(patchRequest(4, 7));
    ASSERT_EQ(r.size(), 1u);
    const Decoded d = classify(r[0]);
    EXPECT_EQ(d.kind, kPatchDump);
    // Byte 5 of a dump carries the patch number, so the 7 asked for has to come back there.
    EXPECT_EQ(r[0][5], 7);
    EXPECT_EQ(d.patch, unit.memory[7]);
    EXPECT_TRUE(unit.respond(identityRequest(3)).empty());
    const Decoded id = classify(unit.respond(identityRequest(4)).at(0));
    EXPECT_EQ(identityVerdict(id.kind, id.identity, 4), Verdict::Klv3500);
}

TEST(Emulator, TakesTheEditPatchTableAndBypass) {
    emu::Klv3500 unit(0);
    PatchData p;
    p[9] = 42;
    // Number 127 addresses the edit patch, not a memory: the dump lands in current, and a request
    // for 127 reads it back.
    EXPECT_TRUE(unit.respond(patchDump(0, 127, p)).empty());
    EXPECT_EQ(unit.current, p);
    EXPECT_EQ(classify(unit.respond(patchRequest(0, 127)).at(0)).patch, p);
    const auto b = bypass(0, true);
    unit.respond(Bytes(b.begin(), b.end()));
    EXPECT_TRUE(unit.bypassed);
    PcTable t{};
    t[3] = 77;
    unit.respond(pcTableDump(0, t));
    EXPECT_EQ(unit.table, t);
    EXPECT_EQ(classify(unit.respond(pcTableRequest(0)).at(0)).table, t);
}

TEST(Emulator, LeadsSendAll) {
    emu::Klv3500 unit(2);
    // The start message hands the lead to the unit: each reply is its next request, and the loop
    // feeds it the matching dump until TransferEnd.
    std::vector<Bytes> replies = unit.respond(bulkLoadStart(2));
    PcTable t{};
    t[0] = 12;
    int patches = 0;
    // An empty reply ends the loop too, so the checks after it are what tell a finished load from
    // one that stalled.
    while (!replies.empty()) {
        const Decoded d = classify(replies.at(0));
        if (d.kind == kTransferEnd) break;
        if (d.kind == kPatchRequest) {
            EXPECT_EQ(d.requestedPatch, patches);
            PatchData p;
            // Each patch is marked with its own number, so that memory[99][3] being 99 shows the
            // dump went to the memory it named.
            p[3] = static_cast<std::uint8_t>(d.requestedPatch);
            ++patches;
            replies = unit.respond(patchDump(2, d.requestedPatch, p));
        } else {
            // ASSERT leaves the test here, so a reply of an unexpected kind cannot keep the loop
            // going.
            ASSERT_EQ(d.kind, kPcTableRequest);
            replies = unit.respond(pcTableDump(2, t));
        }
    }
    EXPECT_EQ(patches, 100);
    EXPECT_EQ(unit.memory[99][3], 99);
    EXPECT_EQ(unit.table, t);
    EXPECT_FALSE(unit.loading());
}

TEST(Emulator, Misbehaviours) {
    emu::Klv3500 unit(0);
    // This shortens the load: the dumps of patches 0 and 1 each bring the next request, and that
    // of patch 2 brings TransferEnd at once, as the table is switched off.
    unit.misbehave.sendAllPatches = 3;
    unit.misbehave.sendAllTable = false;
    auto r = unit.respond(bulkLoadStart(0));
    for (int pn = 0; pn < 3; ++pn) {
        ASSERT_EQ(classify(r.at(0)).requestedPatch, pn);
        r = unit.respond(patchDump(0, pn, PatchData{}));
    }
    EXPECT_EQ(classify(r.at(0)).kind, kTransferEnd);

    unit.misbehave.answerLoadStartWithDump = true;
    EXPECT_EQ(classify(unit.respond(bulkLoadStart(0)).at(0)).kind, kPatchDump);

    unit.misbehave.wrongKindAtPatch = 50;
    EXPECT_EQ(classify(unit.respond(patchRequest(0, 50)).at(0)).kind, kPcTableRequest);

    // Settings made earlier stay on, so this asks for patch 1 and not 50, which would still get
    // the wrong kind. The offset shows in byte 2: channel 0 plus 3 gives 3.
    unit.misbehave.replyChannelOffset = 3;
    EXPECT_EQ(unit.respond(patchRequest(0, 1)).at(0)[2], 3);

    unit.misbehave.familyLow = 0x21;
    const Decoded sibling = classify(unit.respond(identityRequest(0)).at(0));
    EXPECT_EQ(identityVerdict(sibling.kind, sibling.identity, 0), Verdict::OtherModel);

    // Silence outranks the other settings: the same request for patch 1 was answered a moment ago.
    unit.misbehave.silent = true;
    EXPECT_TRUE(unit.respond(patchRequest(0, 1)).empty());
}

TEST(Emulator, FaultsOfARealLine) {
    {
        emu::Klv3500 unit(0);
        unit.misbehave.answersBeforeSilence = 2; // two answers, then nothing
        EXPECT_EQ(unit.respond(patchRequest(0, 0)).size(), 1u);
        EXPECT_EQ(unit.respond(pcTableRequest(0)).size(), 1u);
        // The count covers answers of every kind tried here: one patch and one table use up the
        // two, and then even the identity request gets nothing.
        EXPECT_TRUE(unit.respond(patchRequest(0, 1)).empty());
        EXPECT_TRUE(unit.respond(identityRequest(0)).empty());
    }
    {
        emu::Klv3500 unit(0);
        unit.misbehave.foreignAtPatch = 4;
        unit.misbehave.foreignModel = 0x21;
        unit.misbehave.cutAtPatch = 5;
        const Bytes foreign = unit.respond(patchRequest(0, 4)).at(0);
        EXPECT_EQ(foreign[1], 0x41);
        EXPECT_EQ(foreign[3], 0x21);
        EXPECT_EQ(classify(foreign).kind, kOther);
        const Bytes cut = unit.respond(patchRequest(0, 5)).at(0);
        // A dump cut to 40 bytes must classify as kOther, never as a patch that is only partly
        // filled.
        EXPECT_EQ(cut.size(), 40u);
        EXPECT_EQ(classify(cut).kind, kOther);
        EXPECT_EQ(classify(unit.respond(patchRequest(0, 6)).at(0)).kind, kPatchDump);
    }
    {
        emu::Klv3500 unit(0);
        // The extra bytes travel in the same piece as the answer, so respond returns one item and
        // splitMessages has to find the three messages in it.
        unit.misbehave.gluedBefore = {0xB0, 0x07, 0x64};
        unit.misbehave.gluedAfter = transferEnd(0);
        const Bytes piece = unit.respond(patchRequest(0, 2)).at(0);
        const std::vector<Bytes> parts = splitMessages(piece);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[0], (Bytes{0xB0, 0x07, 0x64}));
        EXPECT_EQ(classify(parts[1]).patch, unit.memory[2]);
        EXPECT_EQ(parts[2], transferEnd(0));
    }
}

TEST(Emulator, BusOfSeveralUnitsAndItsStepLimit) {
    emu::Bus bus;
    // A new Bus already holds a unit, so it is emptied first to leave only channels 2 and 6.
    bus.units.clear();
    for (int ch : {2, 6}) bus.units.emplace_back(ch);
    EXPECT_EQ(bus.respond(identityRequest(6)).size(), 1u);
    // 0x7F addresses every unit whatever its channel, so both answer.
    EXPECT_EQ(bus.respond(identityRequest(0x7F)).size(), 2u);
    bus.units.clear();
    // Twenty units share one channel, enough for a single request to reach the limit. If
    // kStepLimit is raised beyond what they can send, this needs more units.
    for (int i = 0; i < 20; ++i) bus.units.emplace_back(0);
    EXPECT_EQ(bus.respond(patchRequest(0, 0)).size(), emu::Bus::kStepLimit);
}

TEST(Emulator, SpeaksOutOfTurnWhenAPatchGoesBy) {
    // The unit itself: an unasked dump of its patch 90 before its answer.
    {
        emu::Klv3500 unit(0);
        unit.misbehave.unaskedAtPatch = 30;
        const auto r = unit.respond(patchRequest(0, 30));
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0], patchDump(0, 90, unit.memory[90]));
        EXPECT_EQ(r[1], patchDump(0, 30, unit.memory[30]));
        EXPECT_EQ(unit.sent, r);
        EXPECT_EQ(unit.respond(patchRequest(0, 31)).size(), 1u);
        // kAtTable moves the trigger from a patch number to the table request. The unasked message
        // is still the dump of patch 90, so r[0] serves again as the expected value.
        unit.misbehave.unaskedAtPatch = emu::Misbehaviour::kAtTable;
        EXPECT_EQ(unit.respond(pcTableRequest(0)), (std::vector<Bytes>{r[0], pcTableDump(0, unit.table)}));
    }
    // A second unit on the line speaks before the device answers, whoever a
    // request or dump about the patch is for, in each kind it can be set to.
    const struct {
        std::uint8_t kind;
        // With -1 the second unit speaks on its own channel, 5; any other value here replaces it,
        // as 0 does for TransferEnd.
        int channel;
        Bytes expected;
    } cases[] = {
        {PatchDump, -1, patchDump(5, 90, emu::factoryPatches()[90])},
        {PatchRequest, -1, patchRequest(5, 90)},
        {TransferEnd, 0, transferEnd(0)},
        {PcTableDump, -1, pcTableDump(5, newPcTable())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        emu::Bus bus;
        bus.units.emplace_back(5);
        emu::Misbehaviour& m = bus.units[1].misbehave;
        m.unaskedAtPatch = 30;
        m.unasked = c.kind;
        m.unaskedChannel = c.channel;
        const auto r = bus.respond(patchRequest(0, 30));
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0], c.expected);
        EXPECT_EQ(r[1], patchDump(0, 30, bus.units[0].memory[30]));
        // The first unit stores this dump without answering, so the only message back is the
        // second unit's.
        EXPECT_EQ(bus.respond(patchDump(0, 30, PatchData{})), std::vector<Bytes>{c.expected});
        EXPECT_TRUE(bus.respond(patchDump(0, 29, PatchData{})).empty());
    }
}

TEST(BuiltinDevice, AnswersArriveOnTheirOwnThreadInOrder) {
    BuiltinDriver driver;
    auto outs = driver.outputs();
    auto ins = driver.inputs();
    ASSERT_EQ(outs.size(), 1u);
    std::mutex m;
    std::condition_variable cv;
    std::vector<Bytes> got;
    const auto self = std::this_thread::get_id();
    // Starts true and is combined with each callback's result, so a single call on the test's own
    // thread turns it false for good.
    bool otherThread = true;
    ASSERT_EQ(ins[0]->open([&](std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(m);
        otherThread = otherThread && std::this_thread::get_id() != self;
        got.push_back(std::move(bytes));
        cv.notify_all();
    }), kMidiOk);
    ASSERT_EQ(outs[0]->open(), kMidiOk);
    EXPECT_EQ(outs[0]->open(), kMidiAllocated);
    outs[0]->send(patchRequest(0, 1));
    outs[0]->send(pcTableRequest(0));
    std::unique_lock lock(m);
    // Waiting releases the mutex so that the callback can add to got, and the condition is tested
    // first, so answers that came before the wait still count.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return got.size() == 2; }));
    EXPECT_EQ(classify(got[0]).kind, kPatchDump);
    EXPECT_EQ(classify(got[1]).kind, kPcTableDump);
    EXPECT_TRUE(otherThread);
    // The callback takes this mutex, so it is released before the ports are closed.
    lock.unlock();
    // The callback refers to locals that are destroyed before driver, which was declared first, so
    // the input is closed while they still exist.
    ins[0]->close();
    outs[0]->close();
}

TEST(BuiltinDevice, PacedAnswersTakeTheirWireTime) {
    BuiltinDriver driver;
    driver.device().setPaced(true);
    // With no latency added, the time measured below has to come from the pacing.
    driver.device().setLatency(std::chrono::microseconds(0));
    auto outs = driver.outputs();
    auto ins = driver.inputs();
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    ins[0]->open([&](std::vector<std::uint8_t>) {
        std::lock_guard lock(m);
        done = true;
        cv.notify_all();
    });
    outs[0]->open();
    // The clock starts before the send so that the request's 6 bytes count as well. The least time
    // is 268 * 320 = 85760 us; only this lower bound is exact, as thread scheduling may add to it.
    const auto start = std::chrono::steady_clock::now();
    outs[0]->send(pcTableRequest(0)); // 6 bytes out, 262 back: 268 * 320 us
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return done; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(268 * 320));
    lock.unlock();
    ins[0]->close();
}

TEST(Emulator, ProgramChangeRecallsThePatchItsTableNames) {
    emu::Klv3500 unit(2);
    // Program 5 goes through the table: table[5] is 42, so memory 42 becomes the current patch.
    unit.table[5] = 42;
    unit.table[6] = 100; // past the memories: recalls nothing
    EXPECT_TRUE(unit.respond({0xC2, 5}).empty());
    EXPECT_EQ(unit.current, unit.memory[42]);
    unit.respond({0xC2, 6});
    EXPECT_EQ(unit.current, unit.memory[42]);
    unit.respond({0xC3, 0}); // another channel
    EXPECT_EQ(unit.current, unit.memory[42]);
    unit.respond({0xC2, 0x80 | 1}); // a data byte is 7 bits
    EXPECT_EQ(unit.current, unit.memory[unit.table[1]]);
}

TEST(Emulator, NotesBendsAndOtherControllersChangeNothing) {
    emu::Klv3500 unit(0);
    // These are copies, not references, so the comparisons at the end are against the state before
    // any message.
    const PatchData current = unit.current;
    const auto memory = unit.memory;
    // Some messages lack data bytes, such as a lone 0xC0, which must not recall a patch from a
    // program number that is not there.
    const std::vector<Bytes> messages = {
        {0x90, 60, 100}, {0x80, 60, 64}, {0x90, 62, 0}, {0xE0, 0, 127}, {0xB0, 0, 3},  {0xB0, 7, 100},
        {0xA0, 60, 10},  {0xD0, 5},      {0x90},        {0xC0},         {0xB0, 0x50}, {0xF8},
    };
    for (const Bytes& m : messages) EXPECT_TRUE(unit.respond(m).empty()) << int(m[0]);
    EXPECT_EQ(unit.current, current);
    EXPECT_EQ(unit.memory, memory);
    EXPECT_FALSE(unit.bypassed);
    // Ignored messages are still recorded as received.
    EXPECT_EQ(unit.received.size(), messages.size());
    // It still answers afterwards.
    EXPECT_EQ(classify(unit.respond(patchRequest(0, 127)).at(0)).patch, current);
}

TEST(Emulator, LosesAnswersOnTheLine) {
    emu::Klv3500 unit(0);
    unit.misbehave.loseAnswers = 1;
    EXPECT_TRUE(unit.respond(identityRequest(0)).empty());
    EXPECT_EQ(unit.respond(identityRequest(0)).size(), 1u); // only one is lost
    EXPECT_EQ(unit.sent.size(), 1u);                        // what was lost never went out

    // Every answer about one patch, or only the first few.
    unit.misbehave.loseAtPatch = 7;
    // -1 never runs out, while 2 below loses two answers and lets the third through.
    unit.misbehave.loseAtPatchTimes = -1;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(unit.respond(patchRequest(0, 7)).empty());
    EXPECT_EQ(unit.respond(patchRequest(0, 8)).size(), 1u);
    unit.misbehave.loseAtPatchTimes = 2;
    EXPECT_TRUE(unit.respond(patchRequest(0, 7)).empty());
    EXPECT_TRUE(unit.respond(patchRequest(0, 7)).empty());
    EXPECT_EQ(classify(unit.respond(patchRequest(0, 7)).at(0)).patchNumber, 7);
}

TEST(Emulator, AsksAgainWhenTheSameDumpComesAgainWhileLoading) {
    emu::Klv3500 unit(0);
    unit.misbehave.sendAllPatches = 2;
    EXPECT_EQ(classify(unit.respond(bulkLoadStart(0)).at(0)).requestedPatch, 0);
    PatchData p;
    // The request for patch 1, the answer to the dump of patch 0, is lost.
    unit.misbehave.loseAtPatch = 0;
    // loseAtPatch goes by the patch in the incoming message, so 0 loses this reply although the
    // reply asks for patch 1.
    EXPECT_TRUE(unit.respond(patchDump(0, 0, p)).empty());
    // The same dump again gets the same request again, and the load goes on.
    EXPECT_EQ(classify(unit.respond(patchDump(0, 0, p)).at(0)).requestedPatch, 1);
    EXPECT_EQ(classify(unit.respond(patchDump(0, 1, p)).at(0)).kind, kPcTableRequest);
    EXPECT_EQ(classify(unit.respond(patchDump(0, 1, p)).at(0)).kind, kPcTableRequest);
    // TransferEnd lost: the same table again ends the load again.
    unit.misbehave.loseAnswers = 1;
    EXPECT_TRUE(unit.respond(pcTableDump(0, PcTable{})).empty());
    // The load is over once the table is in, even though TransferEnd was lost, so the repeated
    // table is answered outside a load.
    EXPECT_FALSE(unit.loading());
    EXPECT_EQ(classify(unit.respond(pcTableDump(0, PcTable{})).at(0)).kind, kTransferEnd);
    // A dump out of a load is taken without an answer.
    EXPECT_TRUE(unit.respond(patchDump(0, 1, p)).empty());
    // The same table brought TransferEnd above, but after a patch dump in between it no longer
    // counts as a repeat.
    EXPECT_TRUE(unit.respond(pcTableDump(0, PcTable{})).empty());
}
