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
#include <string>
#include <vector>

namespace klv {

class DeviceSession {
public:
    virtual ~DeviceSession() = default;

    // The device channel (0..15) of every message sent.
    int DeviceChannel = 0;
    // What the last received message was (a msg::ReceivedKind), cleared to 0
    // before each request, and what it carried.
    int LastReceived = 0;
    int RequestedPatch = 0;
    PcTable ReceivedPcTable{};
    std::array<std::uint8_t, 10> IdentityReply{};
    int ReceivedPatchNumber = -1; // byte 5 of the last PatchDump received

    // ---- messages (nothing goes out while the output is closed)
    void SendPatchDump(int pn, const PatchData& data);
    void SendPatchRequest(int pn);
    void SendPcTableDump(const PcTable& table);
    void SendPcTableRequest();
    void SendBulkLoadStart();
    void SendTransferEnd();
    void SendIdentityRequest(int id);

    // A received message of `recorded` bytes, decoded into the fields above
    // (a PatchDump into dumpTarget(), whichever patch number it carries), its
    // kind into LastReceived.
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

    // One request and its answer (a buffer of `bufferSize` already queued for
    // it): sent, and sent again after each `silenceMs` without an answer, up to
    // `sends` times in all; after the last silence `stalled` is shown and the
    // answer is awaited until Abort (with `stalled` empty: Silent at once). `meanwhile` runs once the request
    // is out, while its answer is on the wire: the display of what came last
    // goes there, so that nothing but the next request stands between one
    // answer and the next.
    enum class Reply { Answered, Silent, Aborted };
    Reply exchange(const std::function<void()>& send, int bufferSize, int sends, int silenceMs,
                   const std::string& stalled, const std::function<void()>& meanwhile = {});

private:
    // Asks channel `id` who is there, once, and judges the answer.
    msg::Verdict probe(int id);

    // Answers that may still come a second time, since their request went
    // twice (kind, and the patch or channel they are about): passed over when they do.
    struct AnswerId {
        int kind = 0;
        int key = 0;
    };
    AnswerId lastAnswer() const;
    std::vector<AnswerId> lateAnswers_;
};

} // namespace klv
