// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search and the bulk transfers against emulated units. Replies reach the
// session one per queued buffer, as the MIDI ports hand them over; a reply with
// no buffer waiting is lost.

#include "midi/DeviceSession.h"

#include "emulator/Klv3500.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace klv;

namespace {

// Puts an emulated bus in the place of the MIDI ports, with no threads and no clock. The bus
// answers a sent message at once, the replies wait in pending_, and waitFor hands them to
// takeMessage until the session's condition holds. An empty queue plays the part of the time-out,
// so the paths for a repeat and for no reply run without delay. A test sets the public members
// before the call and reads them after it.
class EmulatedSession : public DeviceSession {
public:
    emu::Bus bus;
    PatchData edit;
    std::vector<std::string> steps;
    int failures = 0;
    // Abort is pressed when the progress shows this text.
    std::string abortAt;
    // When the progress shows this text (the request it names is out), the
    // reply to that request is held back on the line and comes only after the
    // next message the session sends: late.
    std::string lateAt;

    emu::Klv3500& unit(std::size_t i = 0) { return bus.units.at(i); }

protected:
    // Held replies go into the queue before the answers to this message, so a late answer is seen
    // first and the answer to the repeat follows it.
    void sendMessage(const msg::Bytes& bytes) override {
        for (auto& r : held_) pending_.push_back(std::move(r));
        held_.clear();
        for (auto& r : bus.respond(bytes)) pending_.push_back(std::move(r));
    }
    void queueBuffer(int) override { ++buffers_; }
    // The time limit is ignored. Each delivered reply uses up a buffer, so the session has to
    // queue one for each message it is to see, unwanted ones included. done is asked again after
    // the loop because the last reply may have met it; an abort gives false even then.
    bool waitFor(const std::function<bool()>& done, int) override {
        while (!done() && !pending_.empty() && !aborted_) {
            msg::Bytes m = std::move(pending_.front());
            pending_.pop_front();
            if (buffers_ == 0) continue; // no buffer: lost
            --buffers_;
            takeMessage(m.data(), m.size());
        }
        return done() && !aborted_; // nothing more will come: the time-out
    }
    bool aborted() const override { return aborted_; }
    // Relies on the session reporting after it has sent the request, so that the newest reply in
    // the queue is the one to hold back. An abort only sets the flag here; the session learns of
    // it from waitFor or aborted.
    void progress(const std::string& text) override {
        steps.push_back(text);
        if (!abortAt.empty() && text == abortAt) aborted_ = true;
        if (!lateAt.empty() && text == lateAt && !pending_.empty()) {
            held_.push_back(std::move(pending_.back()));
            pending_.pop_back();
        }
    }
    void dataFailure() override { ++failures; }
    PatchData& dumpTarget() override { return edit; }

private:
    std::deque<msg::Bytes> pending_;
    std::vector<msg::Bytes> held_;
    int buffers_ = 0;
    // Nothing in this class clears it, so a session stays aborted and each abort test needs its
    // own.
    bool aborted_ = false;
};

// Counts the SysEx messages of the unit's maker with this command; a negative patch accepts any
// number. The size test comes first because it guards the reads up to b[5], and it still admits
// the shortest messages, whose six bytes end with 0xF7 at b[5].
int count(const std::vector<msg::Bytes>& log, std::uint8_t command, int patch = -1) {
    int n = 0;
    for (const auto& b : log)
        n += b.size() > 5 && b[0] == 0xF0 && b[1] == msg::kManufacturer && b[4] == command &&
             (patch < 0 || b[5] == patch);
    return n;
}

// Mix and byte 10 both follow from the slot, 30 and 170 for slot 30, so a dump stored in the wrong
// slot fails the comparison. Table values stay within 0 to 99.
Project numberedProject() {
    Project p = newProject();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        p.Entries[i].Data.setMix(static_cast<std::uint8_t>(i));
        p.Entries[i].Data[10] = static_cast<std::uint8_t>(200 - i);
    }
    for (std::size_t k = 0; k < kPcTableSize; ++k) p.pcTable[k] = static_cast<std::uint8_t>(99 - k % 100);
    return p;
}

// A Receive All, and what it handed on.
struct Received {
    DeviceSession::ReceiveResult result;
    std::vector<PatchData> patches = std::vector<PatchData>(kSlotCount);
    PcTable table{};
};

Received receiveAll(EmulatedSession& s) {
    Received got;
    got.result = s.receiveAll([&](int slot, const PatchData& d) { got.patches[static_cast<std::size_t>(slot)] = d; },
                              [&](const PcTable& t) { got.table = t; });
    return got;
}

} // namespace

TEST(DeviceSession, SearchFindsTheFirstUnitAndNamesTheOthers) {
    EmulatedSession s;
    // The bus starts with one unit, which would answer the search too.
    s.bus.units.clear();
    s.bus.units.emplace_back(1);
    s.unit(0).misbehave.manufacturer = 0x41;
    s.bus.units.emplace_back(4);
    s.unit(1).misbehave.familyLow = 0x21;
    s.bus.units.emplace_back(6);
    s.bus.units.emplace_back(9);
    std::vector<msg::Verdict> verdicts(16, msg::Verdict::None);
    std::vector<int> asked;
    const int found = s.searchDevice(0, 15, [&](int id, msg::Verdict v) {
        asked.push_back(id);
        verdicts[static_cast<std::size_t>(id)] = v;
    });
    // 6 is the first matching unit, yet the search goes on to the last channel: the callback runs
    // for each of the 16 and also reports the unit at 9.
    EXPECT_EQ(found, 6);
    EXPECT_EQ(asked.size(), 16u);
    EXPECT_EQ(verdicts[1], msg::Verdict::OtherManufacturer);
    EXPECT_EQ(verdicts[4], msg::Verdict::OtherModel);
    EXPECT_EQ(verdicts[6], msg::Verdict::Klv3500);
    EXPECT_EQ(verdicts[9], msg::Verdict::Klv3500);
    EXPECT_EQ(verdicts[0], msg::Verdict::None);
    EXPECT_EQ(s.steps.front(), "Searching KVL-3500 at channel 1..");
}

TEST(DeviceSession, SearchOfOneChannel) {
    EmulatedSession s;
    s.bus.units.front().channel = 2;
    int calls = 0;
    EXPECT_EQ(s.searchDevice(2, 2, [&](int, msg::Verdict) { ++calls; }), 2);
    EXPECT_EQ(calls, 1);
    // An empty callback is allowed, and -1 means that no matching unit answered.
    EXPECT_EQ(s.searchDevice(3, 3, nullptr), -1);
    s.unit().misbehave.silent = true;
    EXPECT_EQ(s.searchDevice(2, 2, nullptr), -1);
}

TEST(DeviceSession, ReceiveAllTakesEveryPatchAndTheTable) {
    EmulatedSession s;
    for (std::size_t i = 0; i < kSlotCount; ++i) s.unit().memory[i].setMix(static_cast<std::uint8_t>(99 - i));
    s.unit().table[3] = 42;
    const Received got = receiveAll(s);
    EXPECT_EQ(got.result.outcome, DeviceSession::Outcome::Done);
    EXPECT_EQ(got.result.patches, 100);
    EXPECT_TRUE(got.result.table);
    for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(got.patches[i], s.unit().memory[i]) << i;
    EXPECT_EQ(got.table, s.unit().table);
    EXPECT_EQ(s.steps[5], "Waiting Patch06...");
    EXPECT_EQ(s.steps.back(), "Waiting  PC Table...");
}

TEST(DeviceSession, ReceiveAllStopsAtAWrongAnswerYetAsksForTheTable) {
    EmulatedSession s;
    s.unit().misbehave.wrongKindAtPatch = 7;
    int patches = 0;
    bool table = false;
    const auto r = s.receiveAll([&](int, const PatchData&) { ++patches; }, [&](const PcTable&) { table = true; });
    EXPECT_EQ(r.outcome, DeviceSession::Outcome::Failed);
    EXPECT_EQ(s.failures, 1);
    // Slots 0 to 6 arrive before the wrong answer at slot 7. No patch is taken after it, the table
    // is still asked for and taken, and the outcome stays Failed.
    EXPECT_EQ(patches, 7);
    EXPECT_EQ(r.patches, 7);
    EXPECT_TRUE(table);
    EXPECT_EQ(count(s.unit().received, msg::PcTableRequest), 1);
}

TEST(DeviceSession, ReceiveAllAborted) {
    EmulatedSession s;
    // Patch11 is slot 10, so slots 0 to 9 are in by then. Unlike a wrong answer, an abort also
    // leaves out the table request.
    s.abortAt = "Waiting Patch11...";
    int patches = 0;
    const auto r = s.receiveAll([&](int, const PatchData&) { ++patches; }, [](const PcTable&) {});
    EXPECT_EQ(r.outcome, DeviceSession::Outcome::Aborted);
    EXPECT_EQ(patches, 10);
    EXPECT_EQ(count(s.unit().received, msg::PcTableRequest), 0);
}

TEST(DeviceSession, SendAllLoadsTheUnit) {
    EmulatedSession s;
    const Project p = numberedProject();
    EXPECT_EQ(s.sendAll(p), DeviceSession::Outcome::Done);
    for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(s.unit().memory[i], p.Entries[i].Data) << i;
    EXPECT_EQ(s.unit().table, p.pcTable);
    EXPECT_FALSE(s.unit().loading());
    EXPECT_EQ(count(s.unit().received, msg::TransferEnd), 0); // the unit ended it
    // Sending counts patches from 0 in its texts, where receiving counts from 1.
    EXPECT_EQ(s.steps[1], "Sending Patch00...");
}

TEST(DeviceSession, SendAllAbortedOrAnsweredWronglyTellsTheUnitItEnds) {
    const struct {
        const char* name;
        std::string abortAt;
        bool dumpAnswer;
        DeviceSession::Outcome outcome;
    } cases[] = {
        {"abort", "Sending Patch30...", false, DeviceSession::Outcome::Aborted},
        {"a dump where a request belongs", "", true, DeviceSession::Outcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSession s;
        s.abortAt = c.abortAt;
        s.unit().misbehave.answerLoadStartWithDump = c.dumpAnswer;
        EXPECT_EQ(s.sendAll(numberedProject()), c.outcome);
        ASSERT_FALSE(s.unit().received.empty());
        // A run that ends early must send the end message last, so that the unit leaves its
        // loading state. Only the wrong answer counts as a data failure; an abort does not.
        EXPECT_EQ(s.unit().received.back(), msg::transferEnd(0));
        EXPECT_FALSE(s.unit().loading());
        EXPECT_EQ(s.failures, c.dumpAnswer ? 1 : 0);
    }
}

TEST(DeviceSession, ALostAnswerIsAskedForOnceMore) {
    // Lost once: the request (or the dump that the lost request followed) goes
    // again and the run completes as if nothing had happened.
    const struct {
        const char* name;
        int loseAtPatch;
    } cases[] = {{"first patch", 0}, {"a middle patch", 30}, {"last patch", 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            EmulatedSession s;
            for (std::size_t i = 0; i < kSlotCount; ++i) s.unit().memory[i].setMix(static_cast<std::uint8_t>(99 - i));
            s.unit().misbehave.loseAtPatch = c.loseAtPatch;
            std::vector<PatchData> got(kSlotCount);
            const auto r = s.receiveAll([&](int slot, const PatchData& d) { got[static_cast<std::size_t>(slot)] = d; },
                                        [](const PcTable&) {});
            EXPECT_EQ(r.outcome, DeviceSession::Outcome::Done);
            EXPECT_EQ(r.patches, 100);
            EXPECT_TRUE(r.table);
            for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(got[i], s.unit().memory[i]) << i;
            EXPECT_EQ(count(s.unit().received, msg::PatchRequest, c.loseAtPatch), 2);
        }
        {
            EmulatedSession s;
            s.unit().misbehave.loseAtPatch = c.loseAtPatch;
            const Project p = numberedProject();
            EXPECT_EQ(s.sendAll(p), DeviceSession::Outcome::Done);
            for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(s.unit().memory[i], p.Entries[i].Data) << i;
            EXPECT_EQ(s.unit().table, p.pcTable);
            // While loading, the unit asks for what comes next after a dump. It is this request
            // that gets lost, so the session repeats the dump before it, and storing the same
            // patch twice changes nothing.
            EXPECT_EQ(count(s.unit().received, msg::PatchDump, c.loseAtPatch), 2);
            EXPECT_EQ(s.failures, 0);
        }
    }
}

TEST(DeviceSession, TheSearchAsksAChannelOnceMoreAfterALostAnswer) {
    EmulatedSession s;
    s.bus.units.front().channel = 3;
    s.unit().misbehave.loseAnswers = 1;
    EXPECT_EQ(s.searchDevice(0, 15, nullptr), 3);
    int asked3 = 0;
    // The comparison adds 0 or 1, so this counts the requests to channel 3: the first lost its
    // answer, the second got one.
    for (const auto& b : s.unit().received) asked3 += b == msg::identityRequest(3);
    EXPECT_EQ(asked3, 2);
}

// A second unit on channel 6 (index 5), or the device itself, speaking out of
// turn when patch `at` goes by: `kind` about patch `pn` on `channel` (-1: its own).
struct OutOfTurn {
    const char* name;
    bool second;
    int at;
    std::uint8_t kind;
    int pn;
    int channel;
};

void speakOutOfTurn(EmulatedSession& s, const OutOfTurn& c) {
    if (c.second) s.bus.units.emplace_back(5);
    emu::Misbehaviour& m = s.bus.units.back().misbehave;
    m.unaskedAtPatch = c.at;
    m.unasked = c.kind;
    m.unaskedPatch = c.pn;
    m.unaskedChannel = c.channel;
}

TEST(DeviceSession, ReceiveAllPassesOverWhatItDidNotAskFor) {
    // Only a dump of the asked patch on the device channel answers a patch
    // request, and only the table dump the table request.
    const OutOfTurn cases[] = {
        {"the unit's own dump of patch 90 before its answer to patch 30", false, 30, msg::PatchDump, 90, -1},
        {"another unit's dump of the asked patch", true, 30, msg::PatchDump, 30, -1},
        {"another unit's dump of patch 90 on the device channel", true, 30, msg::PatchDump, 90, 0},
        {"another unit's table dump on the device channel", true, 30, msg::PcTableDump, 0, 0},
        {"another unit's request", true, 30, msg::PatchRequest, 90, -1},
        {"another unit's TransferEnd", true, 60, msg::TransferEnd, 0, -1},
        {"another unit's dump while the table is awaited", true, emu::Misbehaviour::kAtTable, msg::PatchDump, 5, 0},
        {"another unit's table while the table is awaited", true, emu::Misbehaviour::kAtTable, msg::PcTableDump, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSession s;
        speakOutOfTurn(s, c);
        for (std::size_t i = 0; i < kSlotCount; ++i) s.unit().memory[i].setMix(static_cast<std::uint8_t>(99 - i));
        for (std::size_t k = 0; k < kPcTableSize; ++k) s.unit().table[k] = static_cast<std::uint8_t>(k % 7);
        const Received got = receiveAll(s);
        EXPECT_EQ(got.result.outcome, DeviceSession::Outcome::Done);
        EXPECT_EQ(got.result.patches, 100);
        EXPECT_EQ(s.failures, 0);
        for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(got.patches[i], s.unit().memory[i]) << i;
        EXPECT_EQ(got.table, s.unit().table);
        EXPECT_EQ(s.edit, s.unit().memory[99]); // nothing unasked passed through the edit buffer
        EXPECT_EQ(count(s.unit().received, msg::PatchRequest), 100);
    }
}

TEST(DeviceSession, SendAllPassesOverWhatTheUnitDidNotAskFor) {
    // The unit leads on the device channel; a second unit's requests, dumps and
    // TransferEnd, or a dump once the unit leads, make us send nothing and end nothing.
    const OutOfTurn cases[] = {
        {"another unit's request for patch 90", true, 30, msg::PatchRequest, 90, -1},
        {"another unit's TransferEnd", true, 30, msg::TransferEnd, 0, -1},
        {"another unit's dump on the device channel", true, 30, msg::PatchDump, 90, 0},
        {"another unit's table request", true, 30, msg::PcTableRequest, 0, -1},
        {"another unit's table dump on the device channel", true, 30, msg::PcTableDump, 0, 0},
        {"another unit's TransferEnd while the table goes", true, emu::Misbehaviour::kAtTable, msg::TransferEnd, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSession s;
        speakOutOfTurn(s, c);
        const Project p = numberedProject();
        EXPECT_EQ(s.sendAll(p), DeviceSession::Outcome::Done);
        EXPECT_EQ(s.failures, 0);
        for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(s.unit().memory[i], p.Entries[i].Data) << i;
        EXPECT_EQ(s.unit().table, p.pcTable);
        EXPECT_EQ(count(s.unit().received, msg::PatchDump), 100); // each patch once, none asked by another
        for (int pn = 0; pn < 100; ++pn) EXPECT_EQ(count(s.unit().received, msg::PatchDump, pn), 1) << pn;
        EXPECT_EQ(count(s.unit().received, msg::TransferEnd), 0); // the unit ended it
    }
}

TEST(DeviceSession, TwoUnitsOnTheDeviceChannel) {
    // Both answer each request and both ask in a Send All: every second answer
    // is passed over, nothing lands in the wrong slot and nothing goes twice.
    const auto twoUnits = [](EmulatedSession& s) {
        s.bus.units.emplace_back(0);
        for (std::size_t i = 0; i < kSlotCount; ++i) s.unit(1).memory[i].setMix(static_cast<std::uint8_t>(99 - i));
    };
    {
        EmulatedSession s;
        twoUnits(s);
        const Received got = receiveAll(s);
        EXPECT_EQ(got.result.outcome, DeviceSession::Outcome::Done);
        for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(got.patches[i], s.unit(0).memory[i]) << i; // the first
        EXPECT_EQ(count(s.unit().received, msg::PatchRequest), 100);
    }
    {
        EmulatedSession s;
        twoUnits(s);
        const Project p = numberedProject();
        EXPECT_EQ(s.sendAll(p), DeviceSession::Outcome::Done);
        for (std::size_t u = 0; u < 2; ++u)
            for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(s.unit(u).memory[i], p.Entries[i].Data) << i;
        EXPECT_EQ(count(s.unit().received, msg::PatchDump), 100);
        EXPECT_EQ(s.failures, 0);
    }
}

// How often the search asked channel `id` who is there.
int identityRequests(const emu::Klv3500& unit, int id) {
    return static_cast<int>(std::count(unit.received.begin(), unit.received.end(), msg::identityRequest(id)));
}

TEST(DeviceSession, TheSearchAsksTheSilentChannelsAgainOnlyWhenNoUnitAnswered) {
    // One pass over the channels when a KLV-3500 answers in it; a second one,
    // over the channels that kept silent, only when none did.
    const struct {
        const char* name;
        std::vector<int> units; // channels; the first loses its first answer when `loses`
        bool loses;
        int found;
        int askedSilent; // how often a channel with no unit was asked
    } cases[] = {
        {"a unit answers", {9}, false, 9, 1},
        {"a unit answers, another's answer is lost", {3, 9}, true, 9, 1},
        {"the only answer is lost", {3}, true, 3, 2},
        {"nobody answers", {}, false, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSession s;
        s.bus.units.clear();
        for (int ch : c.units) s.bus.units.emplace_back(ch);
        if (c.units.empty()) s.bus.units.emplace_back(0).misbehave.silent = true; // a listener only
        if (c.loses) s.unit().misbehave.loseAnswers = 1;
        std::vector<int> reports(16, 0);
        EXPECT_EQ(s.searchDevice(0, 15, [&](int id, msg::Verdict) { ++reports[static_cast<std::size_t>(id)]; }), c.found);
        for (int id = 0; id < 16; ++id) {
            const bool unitThere = std::find(c.units.begin(), c.units.end(), id) != c.units.end();
            const int expected = unitThere ? (c.loses && id == c.units.front() && c.askedSilent == 2 ? 2 : 1) : c.askedSilent;
            EXPECT_EQ(identityRequests(s.unit(), id), expected) << "channel " << id + 1;
            EXPECT_EQ(reports[static_cast<std::size_t>(id)], expected) << "channel " << id + 1;
        }
    }
}

TEST(DeviceSession, AnAnswerThatKeepsAwayIsNamedUntilAbort) {
    EmulatedSession s;
    s.unit().misbehave.loseAtPatch = 30;
    s.unit().misbehave.loseAtPatchTimes = -1;
    // Patch31 is slot 30, whose answer is lost each time. After the repeat the session shows this
    // text and goes on waiting, so it is the abort that ends the run; silence is no data failure.
    s.abortAt = "No reply for Patch31 from KLV-3500.\nAbort stops the transfer.";
    int patches = 0;
    const auto r = s.receiveAll([&](int, const PatchData&) { ++patches; }, [](const PcTable&) {});
    EXPECT_EQ(r.outcome, DeviceSession::Outcome::Aborted);
    EXPECT_EQ(patches, 30);
    EXPECT_EQ(count(s.unit().received, msg::PatchRequest, 30), 2); // twice, then the wait
    EXPECT_EQ(s.failures, 0);
}

TEST(DeviceSession, ALateSecondAnswerIsPassedOver) {
    // The answer to Patch06 comes only after its request went again, and then
    // comes a second time: that second copy is no answer to the next request.
    EmulatedSession s;
    for (std::size_t i = 0; i < kSlotCount; ++i) s.unit().memory[i].setMix(static_cast<std::uint8_t>(99 - i));
    // Patch06 is slot 5. Its answer is held back, the wait runs dry and the request goes again,
    // which releases the held answer ahead of the second one. The first is stored; the second
    // turns up during the wait for slot 6 and is passed over.
    s.lateAt = "Waiting Patch06...";
    std::vector<PatchData> got(kSlotCount);
    const auto r = s.receiveAll([&](int slot, const PatchData& d) { got[static_cast<std::size_t>(slot)] = d; },
                                [](const PcTable&) {});
    EXPECT_EQ(r.outcome, DeviceSession::Outcome::Done);
    EXPECT_EQ(r.patches, 100);
    for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(got[i], s.unit().memory[i]) << i;
    EXPECT_EQ(count(s.unit().received, msg::PatchRequest, 5), 2);
    // The old copy must not set off a repeat either: slot 6 is asked for once, and its own answer
    // follows in the queue.
    EXPECT_EQ(count(s.unit().received, msg::PatchRequest, 6), 1);
    EXPECT_EQ(s.failures, 0);
}
