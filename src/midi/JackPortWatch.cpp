// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JACK server's MIDI ports, followed by its port registration and rename
// callbacks on a client of the watch's own that has no process callback, so
// that the server never runs it in a cycle and nothing wakes between
// changes. While no server runs, its socket coming into the server folder is
// the sign to look again.

#include "midi/PortNames.h"
#include "midi/PortWatch.h"

#include <jack/jack.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace klv {

namespace {

// Where a JACK 2 server makes its sockets on Linux, and the first one's name.
constexpr const char* kServerFolder = "/dev/shm";

std::string serverSocketPrefix() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    return std::string("jack_") + (server && *server ? server : "default") + "_" + std::to_string(getuid()) +
           "_";
}

void quiet(const char*) {}

std::vector<std::string> takeNames(const char** names) {
    std::vector<std::string> v;
    if (!names) return v;
    for (const char** n = names; *n; ++n)
        v.emplace_back(*n);
    jack_free(names);
    return v;
}

using Clock = std::chrono::steady_clock;

// A server whose socket has just come may not take clients yet: it is asked
// again after each of these pauses, then no more until something else comes.
constexpr std::array<int, 5> kRetryMs{50, 200, 500, 1000, 2000};
// A server that said it shuts down is still telling its clients so: a client
// closed meanwhile breaks that off, and the server ends without its clean-up
// (its entry in the shared registry of servers stays). The client is closed
// this much later, or when the next server comes, and no client is opened
// before it is closed: libjack tidies a gone server's clients away as the next
// one opens, and closing one of them after that crashes.
constexpr std::chrono::milliseconds kLetServerEnd{3000};

int msUntil(Clock::time_point t) {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count() + 1));
}

class JackPortWatch final : public PortWatch {
public:
    explicit JackPortWatch(std::string clientName)
        : clientName_(std::move(clientName) + " ports"), socketPrefix_(serverSocketPrefix()),
          inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // A server that is not there is no error here: the watch looks again
        // when one comes. Whatever else JACK says, RtMidi's clients report
        // through their own error callbacks.
        jack_set_error_function(&quiet);
        jack_set_info_function(&quiet);
        start("klv-jack-watch");
    }

    int serverEnds() const override { return serverEnds_; }

    bool carries(const std::string& peer, const std::string& client, const std::string& port,
                 Since& since) override {
        std::lock_guard lock(clientMutex_);
        if (!client_ || gone_) return false;
        bool connected = false;
        if (jack_port_t* p = jack_port_by_name(client_, peer.c_str())) {
            const std::string ending = ":" + port;
            for (const std::string& c : takeNames(jack_port_get_all_connections(client_, p)))
                connected = connected || (isOwnPort(c, client) && c.size() > ending.size() &&
                                          c.compare(c.size() - ending.size(), ending.size(), ending) == 0);
        }
        if (!connected) {
            since.reset();
            return false;
        }
        const std::uint32_t now = jack_frame_time(client_);
        if (!since) {
            since = now;
            return false;
        }
        // Seen in the graph the server runs now; a whole cycle after it, what
        // was written into the connection has been read out of it.
        return now - *since >= 2 * jack_get_buffer_size(client_);
    }

protected:
    bool look(PortList& list) override {
        if (dead_ && (Clock::now() >= deadUntil_ || serverCame_))
            jack_client_close(std::exchange(dead_, nullptr));
        serverCame_ = false;
        if (client_ && gone_) {
            // Not asked again while it ends: the next server's socket is the sign.
            letGo();
            followServerFolder(true);
            return true;
        }
        if (!client_ && !dead_) {
            connect();
            nextTry_.reset();
            if (!client_ && retry_ < kRetryMs.size())
                nextTry_ = Clock::now() + std::chrono::milliseconds(kRetryMs[retry_++]);
        }
        if (client_) {
            list.outputs =
                takeNames(jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput));
            list.inputs =
                takeNames(jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput));
        }
        return true;
    }

    std::vector<pollfd> descriptors() override {
        if (folderWatch_ < 0) return {};
        return {{inotify_, POLLIN, 0}};
    }

    int lookAgainMs() override {
        int ms = nextTry_ ? msUntil(*nextTry_) : -1;
        if (dead_) ms = ms < 0 ? msUntil(deadUntil_) : std::min(ms, msUntil(deadUntil_));
        return ms;
    }

    bool handle(const std::vector<pollfd>& ready) override {
        if (ready.empty() || !(ready[0].revents & POLLIN)) return false;
        bool server = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = read(inotify_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && std::strncmp(e->name, socketPrefix_.c_str(), socketPrefix_.size()) == 0)
                    server = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        if (server) {
            retry_ = 0;
            serverCame_ = true;
        }
        return server;
    }

    bool missing() const override { return missing_; }

private:
    void connect() {
        // Followed before the server is asked, so that one starting meanwhile is not missed.
        followServerFolder(true);
        jack_client_t* c = jack_client_open(clientName_.c_str(), JackNoStartServer, nullptr);
        if (c) {
            jack_set_port_registration_callback(c, &JackPortWatch::portRegistered, this);
            jack_set_port_rename_callback(c, &JackPortWatch::portRenamed, this);
            jack_on_info_shutdown(c, &JackPortWatch::shutDown, this);
            if (jack_activate(c) != 0) {
                jack_client_close(c);
                c = nullptr;
            }
        }
        missing_ = c == nullptr;
        if (!c) return;
        std::lock_guard lock(clientMutex_);
        client_ = c;
        retry_ = kRetryMs.size();
        followServerFolder(false); // the server says itself when it goes
    }

    // The server shut down: its ports are gone, and its client is closed once
    // the server has finished (kLetServerEnd).
    void letGo() {
        std::lock_guard lock(clientMutex_);
        dead_ = client_; // none before it: no client is opened while one is dead
        deadUntil_ = Clock::now() + kLetServerEnd;
        client_ = nullptr;
        gone_ = false;
        missing_ = true;
    }

    void followServerFolder(bool on) {
        if (inotify_ < 0 || on == (folderWatch_ >= 0)) return;
        if (on)
            folderWatch_ = inotify_add_watch(inotify_, kServerFolder, IN_CREATE);
        else {
            inotify_rm_watch(inotify_, folderWatch_);
            folderWatch_ = -1;
        }
    }

    // JACK's notification thread: the list is read again on the watch's own.
    static void portRegistered(jack_port_id_t, int, void* self) {
        static_cast<JackPortWatch*>(self)->lookSoon();
    }
    static void portRenamed(jack_port_id_t, const char*, const char*, void* self) {
        static_cast<JackPortWatch*>(self)->lookSoon();
    }
    static void shutDown(jack_status_t, const char*, void* self) {
        auto* w = static_cast<JackPortWatch*>(self);
        ++w->serverEnds_;
        w->gone_ = true;
        w->lookSoon();
    }

    const std::string clientName_;
    const std::string socketPrefix_;
    const int inotify_;
    int folderWatch_ = -1;
    std::size_t retry_ = kRetryMs.size();
    std::optional<Clock::time_point> nextTry_;
    jack_client_t* dead_ = nullptr; // a shut-down server's, closed at deadUntil_
    Clock::time_point deadUntil_;
    bool serverCame_ = false; // its socket came into the server folder
    std::atomic<bool> missing_{false};
    std::atomic<bool> gone_{false};
    std::atomic<int> serverEnds_{0};
    // Written on the watch's thread only; read elsewhere under the lock.
    std::mutex clientMutex_;
    jack_client_t* client_ = nullptr;
};

} // namespace

PortWatch* jackPortWatch(const std::string& clientName) {
    return new JackPortWatch(clientName);
}

} // namespace klv
