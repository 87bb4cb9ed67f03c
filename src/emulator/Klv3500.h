// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The KLV-3500 as a plain class: it holds what the unit holds and answers
// MIDI bytes with MIDI messages, as the device message set describes. Tests
// can make it misbehave in the ways a real setup can.

#include "library/PatchData.h"
#include "library/Records.h"
#include "midi/DeviceMessages.h"

#include <array>
#include <cstdint>
#include <vector>

namespace klv::emu {

using msg::Bytes;

struct Misbehaviour {
    bool silent = false;                 // answers nothing at all
    std::uint8_t manufacturer = msg::kManufacturer; // in the identity reply
    std::uint8_t familyLow = msg::kModel;           // in the identity reply
    int replyChannelOffset = 0;          // answers on another channel
    int wrongKindAtPatch = -1;           // this patch request is answered with a table request
    int sendAllPatches = 100;            // patches it asks for when loading, before the table
    int loadFirstPatch = 0;              // the first patch number it asks for when loading
    bool sendAllTable = true;            // asks for the table at the end of loading
    bool answerLoadStartWithDump = false; // answers BulkLoadStart with a PatchDump
    int answersBeforeSilence = -1;       // answers this many more times, then goes silent (-1: never)
    int foreignAtPatch = -1;             // this patch request is answered by a dump framed with the ids below
    std::uint8_t foreignManufacturer = 0x41;
    std::uint8_t foreignModel = msg::kModel;
    int cutAtPatch = -1;                 // the dump answering this patch request is cut to `cutTo` bytes
    std::size_t cutTo = 40;
    Bytes gluedBefore;                   // sent in one piece with every answer: before it
    Bytes gluedAfter;                    // and after it
    // Answers lost on the line (a busy MIDI server drops them): they never arrive.
    int loseAnswers = 0;                 // the next this many answers
    int loseAtPatch = -1;                // answers about this patch: to its request, or to its dump while loading
    int loseAtPatchTimes = 1;            // that many times; -1: every time
    // Speaks out of turn, as a second unit on the line or a unit's dump key can:
    // whenever a request or a dump about patch `unaskedAtPatch` (kAtTable: the
    // table) goes by on the line, for it or not, it sends `unasked` (PatchDump,
    // PatchRequest, PcTableRequest, PcTableDump or TransferEnd) about patch `unaskedPatch` on
    // channel `unaskedChannel` (-1: its own), heard before any answer.
    static constexpr int kAtTable = 128;
    int unaskedAtPatch = -1;
    std::uint8_t unasked = msg::PatchDump;
    int unaskedPatch = 90;
    int unaskedChannel = -1;
};

class Klv3500 {
public:
    explicit Klv3500(int channel = 0);

    int channel; // 0..15
    Misbehaviour misbehave;

    std::array<PatchData, kSlotCount> memory;
    PatchData current;   // the edit patch, number 127
    PcTable table;
    bool bypassed = false;

    // Every message it took in, and every reply it gave (lost ones left out), in order.
    std::vector<Bytes> received;
    std::vector<Bytes> sent;

    // The replies to one incoming message (SysEx or a short message). Of the
    // channel messages it acts on bypass and program change on its channel.
    // What it says out of turn comes first.
    std::vector<Bytes> respond(const Bytes& in);
    // The same with what it says out of turn apart, added to `outOfTurn`.
    std::vector<Bytes> respond(const Bytes& in, std::vector<Bytes>& outOfTurn);

    bool loading() const { return loading_; }

private:
    std::vector<Bytes> answer(const Bytes& in);
    bool loses(const Bytes& in);
    Bytes reply(Bytes b);
    Bytes patchAnswer(int ch, int pn);
    bool speaksOutOfTurn(const Bytes& in) const;
    Bytes unaskedMessage() const;
    void nextLoadStep(std::vector<Bytes>& out);

    bool loading_ = false;
    int nextPatch_ = 0;
    // While loading: the last patch it took and the request that followed, so
    // that the same dump again (its request was lost) gets the request again.
    int lastTaken_ = -1;
    Bytes lastStep_;
    bool endedByTable_ = false; // the table ended the last load: the same table again gets TransferEnd again
};

// Several units on one MIDI line, each on its own channel.
class Bus {
public:
    std::vector<Klv3500> units;

    Bus() { units.emplace_back(0); }

    // The replies of every unit, unit by unit, after what any of them says out
    // of turn. At most kStepLimit replies are given for one message, so a
    // runaway exchange cannot flood the line.
    std::vector<Bytes> respond(const Bytes& in);
    static constexpr std::size_t kStepLimit = 8;
};

// The factory content of a unit: every type once, then again.
std::array<PatchData, kSlotCount> factoryPatches();

} // namespace klv::emu
