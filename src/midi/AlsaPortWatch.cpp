// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA sequencer's MIDI ports, followed through its announce port: the
// system client tells every subscriber of clients and ports that come, go or
// change. Where there is no sequencer (no /dev/snd/seq), the one try to open
// it is all: ALSA says so once, and nothing is asked again.

#include "midi/PortWatch.h"

#include <alsa/asoundlib.h>

#include <string>

namespace klv {

namespace {

// Kinds of port RtMidi lists, and the capabilities that make a port one to
// send to (an output connects to it) or one to receive from.
constexpr unsigned kListedTypes =
    SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_APPLICATION;
constexpr unsigned kTakes = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
constexpr unsigned kGives = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;

bool aboutPorts(const snd_seq_event_t& e) {
    switch (e.type) {
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_EXIT:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
        return true;
    default:
        return false;
    }
}

class AlsaPortWatch final : public PortWatch {
public:
    explicit AlsaPortWatch(std::string clientName) : clientName_(std::move(clientName)) {
        start("klv-alsa-watch");
    }

protected:
    bool look(PortList& list) override {
        if (!seq_ && !open()) return false;
        // As RtMidi counts them, so that its port of a name is this one:
        // every client but the system's, each port of a listed kind.
        snd_seq_client_info_t* client = nullptr;
        snd_seq_port_info_t* port = nullptr;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        snd_seq_client_info_set_client(client, -1);
        while (snd_seq_query_next_client(seq_, client) >= 0) {
            const int c = snd_seq_client_info_get_client(client);
            if (c == SND_SEQ_CLIENT_SYSTEM) continue;
            snd_seq_port_info_set_client(port, c);
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(seq_, port) >= 0) {
                if ((snd_seq_port_info_get_type(port) & kListedTypes) == 0) continue;
                const unsigned caps = snd_seq_port_info_get_capability(port);
                // RtMidi's name: client and port names, then the address.
                const std::string name = std::string(snd_seq_client_info_get_name(client)) + ":" +
                                         snd_seq_port_info_get_name(port) + " " + std::to_string(c) + ":" +
                                         std::to_string(snd_seq_port_info_get_port(port));
                if ((caps & kTakes) == kTakes) list.outputs.push_back(name);
                if ((caps & kGives) == kGives) list.inputs.push_back(name);
            }
        }
        return true;
    }

    std::vector<pollfd> descriptors() override {
        std::vector<pollfd> fds(static_cast<std::size_t>(snd_seq_poll_descriptors_count(seq_, POLLIN)));
        if (!fds.empty())
            fds.resize(static_cast<std::size_t>(
                snd_seq_poll_descriptors(seq_, fds.data(), static_cast<unsigned>(fds.size()), POLLIN)));
        return fds;
    }

    bool handle(const std::vector<pollfd>& ready) override {
        bool any = false;
        for (const pollfd& p : ready)
            any = any || (p.revents & POLLIN);
        if (!any) return false;
        bool changed = false;
        for (;;) {
            snd_seq_event_t* e = nullptr;
            const int r = snd_seq_event_input(seq_, &e);
            if (r == -ENOSPC) changed = true; // some were lost: the list is read whole anyway
            if (r < 0 && r != -ENOSPC) break; // -EAGAIN: all read
            if (e && aboutPorts(*e)) changed = true;
        }
        return changed;
    }

private:
    bool open() {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
            seq_ = nullptr;
            return false;
        }
        snd_seq_set_client_name(seq_, clientName_.c_str());
        // A port that only hears the announcements: others can neither list nor connect it.
        const int port = snd_seq_create_simple_port(seq_, "port watch",
                                                    SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                                    SND_SEQ_PORT_TYPE_APPLICATION);
        if (port < 0 ||
            snd_seq_connect_from(seq_, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0) {
            snd_seq_close(seq_);
            seq_ = nullptr;
            return false;
        }
        return true;
    }

    const std::string clientName_;
    snd_seq_t* seq_ = nullptr; // the watch's thread alone uses it
};

} // namespace

PortWatch* alsaPortWatch(const std::string& clientName) {
    return new AlsaPortWatch(clientName);
}

} // namespace klv
