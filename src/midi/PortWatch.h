// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports of one MIDI system, followed through the system's own
// notifications (JACK's port registration callbacks, the ALSA sequencer's
// announce port) by a thread of the watch's own that sleeps until one comes.
// Looking at the ports builds nothing and asks the system nothing: it reads
// the list the watch keeps. One watch per system lives as long as the
// program and serves every driver of that system; leaving, the program
// closes nothing of it.

#include "midi/Watchers.h"

#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace klv {

struct PortList {
    std::vector<std::string> outputs; // ports that take messages: what an output connects to
    std::vector<std::string> inputs;  // ports that give them
    bool operator==(const PortList&) const = default;
};

class PortWatch {
public:
    // The watch of the RtMidi API `api` (ALSA or JACK), made the first time it
    // is asked for, its connection to the system named `clientName`; nullptr
    // for a system without one.
    static PortWatch* of(int api, const std::string& clientName);

    // The ports now, named as RtMidi names them. The first call waits for the
    // watch's first look. A system that was not there when last looked for
    // (a JACK server not started yet) is looked for again meanwhile.
    PortList ports();
    // Told on the watch's thread after the list changed.
    Watchers watchers;

    // Where the frame a connection was first seen in is kept between looks.
    using Since = std::optional<std::uint32_t>;
    // True once `peer` has been connected to the port `port` of this
    // program's client `client` for a whole cycle of the graph the system
    // runs now, so that messages pass (JACK makes a connection part of its
    // graph at a later cycle, which a busy server may put off). A system
    // whose connections carry at once says so at once.
    // How many times the system's server has ended while the program ran
    // (JACK's). A port opened before the last end has lost its client with it.
    virtual int serverEnds() const { return 0; }
    virtual bool carries(const std::string& peer, const std::string& client, const std::string& port,
                         Since& since);

    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

protected:
    PortWatch();
    virtual ~PortWatch() = default; // never destroyed: it serves until the program ends
    void start(const char* threadName);
    // From any thread (a system's callback): look again soon.
    void lookSoon();

    // On the watch's thread. Connects to the system when not connected and
    // lists its ports; false when it can never be watched here (the thread
    // ends then, and the list stays empty).
    virtual bool look(PortList& list) = 0;
    // What to sleep on besides the watch's own wake-up, and for how long at
    // most (-1: until something comes), before looking again.
    virtual std::vector<pollfd> descriptors() = 0;
    virtual int lookAgainMs() { return -1; }
    // What the descriptors brought: true when the ports may have changed.
    virtual bool handle(const std::vector<pollfd>& ready) = 0;
    // True while the system is not there and is worth looking for again.
    virtual bool missing() const { return false; }

private:
    void run();
    void publish(PortList list);

    int wake_ = -1; // eventfd
    std::atomic<bool> lookNow_{true};
    std::mutex mutex_;
    std::condition_variable firstLook_;
    bool looked_ = false;
    PortList list_;
};

// The watches of the two systems (JackPortWatch.cpp, AlsaPortWatch.cpp).
PortWatch* jackPortWatch(const std::string& clientName);
PortWatch* alsaPortWatch(const std::string& clientName);

} // namespace klv
