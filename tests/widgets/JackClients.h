// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clients of the JACK server that play a part in the tests over a real MIDI
// stack, joining the server this process names (JACK_DEFAULT_SERVER).

#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

class JackClient {
public:
    JackClient() = default;
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;
    virtual ~JackClient() {
        if (client_) jack_client_close(client_);
    }

protected:
    // Opens the client, lets `setUp` set its callbacks and activates it; false when there is no server.
    template <typename SetUp> bool open(const char* name, SetUp setUp) {
        client_ = jack_client_open(name, JackNoStartServer, nullptr);
        if (!client_) return false;
        setUp(client_);
        return jack_activate(client_) == 0;
    }

private:
    jack_client_t* client_ = nullptr;
};

// A client whose every cycle takes longer than the server's period, as a
// client on a busy machine does. While it lags, the server makes a change of
// its graph (a new connection, a client leaving) take effect only a good while later.
class LaggingJackClient : public JackClient {
public:
    // 20 ms: four periods of 256 frames at 48 kHz.
    explicit LaggingJackClient(int cycleMs = 20) : cycle_(cycleMs) {}
    bool up() {
        return open("lagging", [this](jack_client_t* c) {
            jack_set_process_callback(c, &LaggingJackClient::cycle, this);
        });
    }

private:
    static int cycle(jack_nframes_t, void* self) {
        std::this_thread::sleep_for(static_cast<LaggingJackClient*>(self)->cycle_);
        return 0;
    }
    const std::chrono::milliseconds cycle_;
};

// Counts the clients whose name begins with `prefix` that join the server.
class JackClientCounter : public JackClient {
public:
    explicit JackClientCounter(std::string prefix) : prefix_(std::move(prefix)) {}
    bool up() {
        return open("counter", [this](jack_client_t* c) {
            jack_set_client_registration_callback(c, &JackClientCounter::registered, this);
        });
    }
    int joined() const { return joined_; }

private:
    static void registered(const char* name, int on, void* self) {
        auto* counter = static_cast<JackClientCounter*>(self);
        if (on && std::strncmp(name, counter->prefix_.c_str(), counter->prefix_.size()) == 0)
            ++counter->joined_;
    }
    std::string prefix_;
    std::atomic<int> joined_{0};
};
