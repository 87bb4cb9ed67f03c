// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device side of going on line and of the bulk transfers: the identity
// search over the channels, Receive All and Send All, written once for the
// main window and the command line. How a wait sleeps, what Abort is and how
// progress shows are the caller's; so are opening, starting and resetting the
// ports around each run.

#include "library/Records.h"
#include "midi/DeviceMessages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace klv {

class DeviceSession {
public:
    virtual ~DeviceSession() = default;

    // The device channel (0..15) of every message sent.
    int DeviceChannel = 0;
    // What the answer taken last was (a msg::ReceivedKind), cleared to 0
    // before each request, and what it carried.
    int LastReceived = 0;
    int RequestedPatch = 0;
    PcTable ReceivedPcTable{};
    std::array<std::uint8_t, 10> IdentityReply{};

    // ---- messages (nothing goes out while the output is closed)
    void SendPatchDump(int pn, const PatchData& data);
    void SendPatchRequest(int pn);
    void SendPcTableDump(const PcTable& table);
    void SendPcTableRequest();
    void SendBulkLoadStart();
    void SendTransferEnd();
    void SendIdentityRequest(int id);

    // A received message of `recorded` bytes. While a run of the session
    // awaits an answer, only what answers its request is decoded into the
    // fields above (a PatchDump into dumpTarget()) and its kind into
    // LastReceived; what it did not ask for is passed over. Outside a run every
    // message is taken so.
    void takeMessage(const std::uint8_t* bytes, std::size_t recorded);

    // The search probes each channel this long.
    static constexpr int kSearchTimeoutMs = 300;
    // A request of a transfer unanswered this long is sent once more.
    static constexpr int kRetryAfterMs = 1000;
    // Asks channels first..last in turn who is there and reports each verdict;
    // returns the first channel a KLV-3500 answered on, -1 for none (or Abort).
    // Only when none answered are the silent channels asked once more (and
    // reported again).
    int searchDevice(int first, int last, const std::function<void(int id, msg::Verdict)>& onChannel);

    enum class Outcome { Done, Aborted, Failed };
    struct ReceiveResult {
        Outcome outcome = Outcome::Done;
        int patches = 0;    // patches received, from slot 0 on
        bool table = false; // the program-change table came
    };
    // Requests patches 0..99 and then the table. Each patch goes to `onPatch`
    // as it comes; a wrong answer is reported through dataFailure() and ends
    // the patches, yet the table is still asked for unless aborted.
    ReceiveResult receiveAll(const std::function<void(int slot, const PatchData&)>& onPatch,
                             const std::function<void(const PcTable&)>& onTable);
    // Starts the unit's bulk load and answers its requests from `source` until
    // it sends TransferEnd. Abort and any unexpected answer tell it TransferEnd.
    Outcome sendAll(const Project& source);

protected:
    virtual void sendMessage(const msg::Bytes& bytes) = 0;
    // Queues a receive buffer of `size` bytes for the next answer.
    virtual void queueBuffer(int size) = 0;
    // Waits until `done` holds, Abort, or `timeoutMs` (-1: none) has passed.
    // False on Abort or time-out.
    virtual bool waitFor(const std::function<bool()>& done, int timeoutMs) = 0;
    virtual bool aborted() const = 0;
    // The step under way, for the progress display.
    virtual void progress(const std::string& text) = 0;
    // Lets pending input and painting through between steps.
    virtual void processEvents() {}
    // An answer of the wrong kind came during a transfer.
    virtual void dataFailure() {}
    // Where a received PatchDump lands.
    virtual PatchData& dumpTarget() = 0;

    // What a message that comes while an answer is awaited is to the request:
    // its answer, something else on the line to pass over, or a wrong answer.
    enum class Take { Answer, PassOver, Wrong };
    using Judge = std::function<Take(const msg::Decoded&)>;
    // Before a request goes out: queues a buffer of `bufferSize` bytes for its
    // answer, which `judge` tells apart from whatever else comes, and clears
    // LastReceived. A message passed over has its buffer queued again.
    void await(Judge judge, int bufferSize);

    // One request and its answer (awaited already): sent, and sent again after
    // each `silenceMs` without an answer, up to `sends` times in all; after the
    // last silence `stalled` is shown and the answer is awaited until Abort
    // (with `stalled` empty: Silent at once). `meanwhile` runs once the request
    // is out, while its answer is on the wire: the display of what came last
    // goes there, so that nothing but the next request stands between one
    // answer and the next.
    enum class Reply { Answered, Wrong, Silent, Aborted };
    Reply exchange(const std::function<void()>& send, int sends, int silenceMs, const std::string& stalled,
                   const std::function<void()>& meanwhile = {});

private:
    // Asks channel `id` who is there, once, and judges the answer.
    msg::Verdict probe(int id);
    // What answers a request for patch `pn`, for the table, and (Send All) the
    // unit's next step after it was sent `answered`.
    static constexpr int kStart = -2;
    static constexpr int kTable = -1;
    Take patchAnswer(const msg::Decoded& d, int pn) const;
    Take tableAnswer(const msg::Decoded& d) const;
    Take loadStep(const msg::Decoded& d, int answered) const;
    // Whose a message is, so far as its bytes tell, before what it says counts.
    std::optional<Take> notTheUnits(const msg::Decoded& d) const;
    void record(const msg::Decoded& d);

    // The judge of the answer awaited in the run under way (none: no run), its
    // buffers' size, and whether the answer (or a wrong one) is in.
    Judge judge_;
    int bufferSize_ = 0;
    bool wrong_ = false;
    struct Run {
        explicit Run(DeviceSession& s) : s(s) {}
        ~Run() { s.judge_ = {}; }
        DeviceSession& s;
    };
};

} // namespace klv
