// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// klv3500-emulator: plays a KLV-3500 on the MIDI ports of the system, so that
// the editor (or any MIDI program) can be tried against it across a real MIDI
// stack.
//
//   klv3500-emulator [--api jack|alsa] [--channel 1..16] [--name NAME] [--paced] [--log]
//                    [--lose-at-patch 0..99] [--unit 1..16] [--unasked KIND 0..99|table]
//
// It opens a virtual input and output port named NAME (default "KLV-3500
// Emulator") and answers until it is interrupted. Without --api it takes the
// first MIDI system that works here (in RtMidi's order: ALSA, then JACK on
// Linux) and says which. With --log it prints every message it takes in, in
// hex, one a line, so that a test or a user can follow an exchange. With
// --lose-at-patch it loses its answer about that patch once, as a busy MIDI
// line may, so that the editor's asking again can be tried. Each --unit puts
// another unit on the line, on that channel. --unasked makes the unit named
// last speak out of turn whenever a request or a dump about that patch (or the
// table) goes by: it sends KIND (dump, request, table-request, table or end)
// about patch 90 on its channel, as a second unit or a dump key can.

#include "emulator/Klv3500.h"

#include <RtMidi.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int) { g_stop = true; }

struct Emulator {
    klv::emu::Bus bus;
    std::mutex mutex;
    RtMidiOut* out = nullptr;
    bool paced = false;
    bool log = false;
};

void onMessage(double, std::vector<unsigned char>* message, void* user) {
    auto* e = static_cast<Emulator*>(user);
    if (!message || message->empty()) return;
    std::lock_guard lock(e->mutex);
    if (e->log) {
        std::string line = "in:";
        char hex[4];
        for (unsigned char b : *message) {
            std::snprintf(hex, sizeof hex, " %02X", b);
            line += hex;
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    for (const auto& reply : e->bus.respond(*message)) {
        if (e->paced) std::this_thread::sleep_for(std::chrono::microseconds(320 * reply.size()));
        e->out->sendMessage(reply.data(), reply.size());
    }
}

int usage() {
    std::fprintf(stderr, "usage: klv3500-emulator [--api jack|alsa] [--channel 1..16] [--name NAME] [--paced] [--log]"
                         " [--lose-at-patch 0..99] [--unit 1..16] [--unasked dump|request|table-request|table|end"
                         " 0..99|table]\n");
    return 2;
}

// The message --unasked names; 0 for none.
std::uint8_t unaskedKind(const std::string& name) {
    const struct {
        const char* name;
        std::uint8_t command;
    } kinds[] = {{"dump", klv::msg::PatchDump},
                 {"request", klv::msg::PatchRequest},
                 {"table-request", klv::msg::PcTableRequest},
                 {"table", klv::msg::PcTableDump},
                 {"end", klv::msg::TransferEnd}};
    for (const auto& k : kinds)
        if (name == k.name) return k.command;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    int channel = 1;
    std::string name = "KLV-3500 Emulator";
    bool paced = false;
    bool log = false;
    int loseAtPatch = -1;
    Emulator e;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--api" && i + 1 < argc) {
            api = RtMidi::getCompiledApiByName(argv[++i]);
            if (api == RtMidi::UNSPECIFIED) return usage();
        } else if (a == "--channel" && i + 1 < argc) {
            channel = std::atoi(argv[++i]);
            if (channel < 1 || channel > 16) return usage();
        } else if (a == "--name" && i + 1 < argc) {
            name = argv[++i];
        } else if (a == "--paced") {
            paced = true;
        } else if (a == "--log") {
            log = true;
        } else if (a == "--lose-at-patch" && i + 1 < argc) {
            loseAtPatch = std::atoi(argv[++i]);
            if (loseAtPatch < 0 || loseAtPatch > 99) return usage();
        } else if (a == "--unit" && i + 1 < argc) {
            const int ch = std::atoi(argv[++i]);
            if (ch < 1 || ch > 16) return usage();
            e.bus.units.emplace_back(ch - 1);
        } else if (a == "--unasked" && i + 2 < argc) {
            klv::emu::Misbehaviour& m = e.bus.units.back().misbehave;
            m.unasked = unaskedKind(argv[++i]);
            const std::string at = argv[++i];
            m.unaskedAtPatch = at == "table" ? klv::emu::Misbehaviour::kAtTable : std::atoi(at.c_str());
            if (m.unasked == 0 || m.unaskedAtPatch < 0 || (m.unaskedAtPatch > 99 && at != "table")) return usage();
        } else {
            return usage();
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    e.bus.units.front().channel = channel - 1;
    e.bus.units.front().misbehave.loseAtPatch = loseAtPatch;
    e.paced = paced;
    e.log = log;

    // The systems to try: the one asked for, or each one compiled in.
    std::vector<RtMidi::Api> apis;
    if (api != RtMidi::UNSPECIFIED) apis.push_back(api);
    else RtMidi::getCompiledApi(apis);
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
    std::string failures;
    for (RtMidi::Api candidate : apis) {
        if (candidate == RtMidi::RTMIDI_DUMMY) continue;
        try {
            auto o = std::make_unique<RtMidiOut>(candidate, name);
            auto i = std::make_unique<RtMidiIn>(candidate, name, 1024);
            o->openVirtualPort(name + " out");
            i->openVirtualPort(name + " in");
            out = std::move(o);
            in = std::move(i);
            break;
        } catch (const RtMidiError& err) {
            failures += "  " + RtMidi::getApiDisplayName(candidate) + ": " + err.getMessage() + "\n";
        }
    }
    if (!in) {
        std::fprintf(stderr, "klv3500-emulator: no MIDI system could open the ports\n%s", failures.c_str());
        return 1;
    }
    e.out = out.get();
    in->ignoreTypes(false, true, true);
    in->setCallback(&onMessage, &e);
    std::printf("%s: listening on %s, channel %d\n", name.c_str(),
                RtMidi::getApiDisplayName(in->getCurrentApi()).c_str(), channel);
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    in->cancelCallback();
    in->closePort();
    out->closePort();
    return 0;
}
