// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's MIDI ports followed as the program follows them, over a JACK
// dummy server of the bench's own: the port component over the JACK driver
// while a peer's port comes and goes `changes` times (default 5000, far more
// than a day of plugging brings). It prints
//   - the resident memory at every tenth of the run, and its growth per
//     thousand changes (goal: none beyond noise);
//   - what a look at the ports costs, which is all that opening the MIDI
//     menu does (goal: far under a frame, 16 ms);
//   - the wake-ups of each thread of the process while it then sits idle for
//     10 s (goal: none);
//   - how long the port component takes to go while its ports are open and a
//     client of the server lags (what Exit waits for; goal: under 100 ms),
//     beside how long RtMidi takes to close one client there.
// It reports; it fails only when there is no JACK server to run on.
//
//   port_watch_bench [changes]

#include "JackClients.h"
#include "JackServer.h"

#include "library/Captions.h"
#include "midi/Midi.h"
#include "midi/RtMidiDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <RtMidi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace klv;

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// Context switches of each thread of the process, by "name (id)".
std::map<std::string, long> switchesByThread() {
    std::map<std::string, long> m;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return m;
    while (dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.') continue;
        const std::string dir = std::string("/proc/self/task/") + e->d_name;
        std::string name;
        std::getline(std::ifstream(dir + "/comm"), name);
        std::ifstream status(dir + "/status");
        std::string key;
        long n = 0, sum = 0;
        while (status >> key)
            if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
                status >> n;
                sum += n;
            }
        m[name + " (" + e->d_name + ")"] = sum;
    }
    closedir(tasks);
    return m;
}

// Runs events until `done` holds; false after `ms`.
bool runUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A client of the server whose one port comes and goes, as a device plugged
// in and out does.
class PortPeer : public JackClient {
public:
    bool up() {
        return open("peer", [this](jack_client_t* c) { client_ = c; });
    }
    void plug(bool in) {
        if (in)
            port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        else if (port_)
            jack_port_unregister(client_, std::exchange(port_, nullptr));
    }

private:
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
};

std::unique_ptr<TMidi> jackPorts() {
    TMidi::DriverList d;
    d.push_back(std::make_unique<RtMidiDriver>(RtMidi::UNIX_JACK, kAppTitle));
    return std::make_unique<TMidi>(std::move(d));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(10, std::atoi(argv[1])) : 5000;
    JackServer server(QStringLiteral("bench"));
    if (!server.up()) {
        std::fprintf(stderr, "port_watch_bench: no JACK server could be started (jackd installed?)\n");
        return 1;
    }
    std::unique_ptr<TMidi> midi = jackPorts();
    PortPeer peer;
    if (!peer.up()) {
        std::fprintf(stderr, "port_watch_bench: the peer cannot join the server\n");
        return 1;
    }
    const std::string peerPort = "Jack: peer:out";

    std::printf("== %d changes of a peer's port, the port component following them\n", changes);
    std::printf("  %6s  %9s\n", "changes", "RSS kB");
    std::printf("  %6d  %9ld\n", 0, residentKb());
    const int tenth = std::max(1, changes / 10);
    long firstTenthKb = 0, lastKb = 0;
    int missed = 0;
    for (int i = 1; i <= changes; ++i) {
        const bool in = i % 2 == 1;
        peer.plug(in);
        if (!runUntil([&] { return listed(midi->inputNames(), peerPort) == in; })) ++missed;
        if (i % tenth == 0) {
            lastKb = residentKb();
            if (i == tenth) firstTenthKb = lastKb;
            std::printf("  %6d  %9ld\n", i, lastKb);
        }
    }
    // Counted from the first tenth on: the first changes fill what is kept for good (the heap's free lists).
    std::printf("  growth after the first tenth: %+.1f kB per 1000 changes (goal: none beyond noise)\n",
                (lastKb - firstTenthKb) * 1000.0 / (changes - tenth));
    if (missed) std::printf("  %d changes were not followed within 5 s\n", missed);

    std::printf("== 10 s idle\n");
    runUntil([] { return false; }, 200); // what the last changes left to do
    const auto before = switchesByThread();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const auto after = switchesByThread();
    int woke = 0;
    for (const auto& [thread, n] : after) {
        const auto b = before.find(thread);
        const long d = n - (b == before.end() ? 0 : b->second);
        if (thread.find(" (" + std::to_string(getpid()) + ")") != std::string::npos)
            continue; // this one slept
        if (d > 0) ++woke;
        std::printf("  %-32s %ld wake-ups\n", thread.c_str(), d);
    }
    std::printf("  %d threads woke (goal: none)\n", woke);

    LaggingJackClient lagging(300);
    lagging.up();
    // A unit's two ports, each of a client of its own (a second client of one name gets another).
    RtMidiIn unitIn(RtMidi::UNIX_JACK, "unit");
    unitIn.openVirtualPort("in");
    RtMidiOut unitOut(RtMidi::UNIX_JACK, "unit-out");
    unitOut.openVirtualPort("out");
    runUntil([&] {
        return listed(midi->outputNames(), "Jack: unit:in") &&
               listed(midi->inputNames(), "Jack: unit-out:out");
    });

    std::printf("== a look at the ports (what opening the MIDI menu does)\n");
    constexpr int kLooks = 1000;
    QElapsedTimer look;
    look.start();
    for (int i = 0; i < kLooks; ++i)
        midi->refreshPorts();
    std::printf("  %.1f us each, %zu + %zu ports listed (goal: far under 16 ms)\n",
                look.nsecsElapsed() / 1000.0 / kLooks, midi->outputNames().size(), midi->inputNames().size());

    std::printf("== the port component going, its ports open, a client of the server lagging\n");
    for (int round = 0; round < 3; ++round) {
        const auto index = [](const std::vector<std::string>& names, const std::string& n) {
            return static_cast<int>(std::find(names.begin(), names.end(), n) - names.begin());
        };
        midi->MidiOutID = index(midi->outputNames(), "Jack: unit:in");
        midi->MidiInID = index(midi->inputNames(), "Jack: unit-out:out");
        const bool open = midi->OpenMidiOut() == kMidiOk && midi->OpenMidiIn() == kMidiOk;
        runUntil([&] { return midi->portsLive(); });
        QElapsedTimer going;
        going.start();
        midi.reset();
        std::printf("  %s: gone in %.1f ms (goal: under 100 ms)\n", open ? "on line" : "ports not opened",
                    going.nsecsElapsed() / 1e6);
        midi = jackPorts();
        runUntil([&] { return listed(midi->outputNames(), "Jack: unit:in"); });
    }
    QElapsedTimer closing;
    {
        auto client = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "closed-at-once");
        client->openVirtualPort("out");
        closing.start();
    }
    std::printf("  beside it: RtMidi closing one client itself took %.1f ms\n", closing.nsecsElapsed() / 1e6);
    midi.reset();
    return 0;
}
