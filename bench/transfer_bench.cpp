// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Receive All and Send All against the built-in KLV-3500 paced at MIDI wire
// speed (31,250 baud, 10 bits a byte). Prints, for each transfer, the wall
// time as a ratio of the pure wire time of the bytes exchanged (goal: at most
// 1.01) and the process CPU time as a share of the wall time (goal: under 1 %),
// also without the built-in unit's thread (it stands in for the device) and
// split by thread. The windows are up, as a user has them.
// Each transfer runs `runs` times (default 3); min, median and max are given.
// The same exchanges are then made with no program between the unit and the
// event loop (a request out, the answer handed to the GUI thread as a queued
// call, the next request): the least the machine allows, the yardstick of the
// wall/wire figure as the bare window is of the start-up.
// It reports; it fails only when a transfer cannot be made.
//
//   QT_QPA_PLATFORM=offscreen transfer_bench [runs]
//   DISPLAY=:99 transfer_bench [runs]

#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "library/Records.h"
#include "look/Prompt.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceMessages.h"
#include "midi/EventWait.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Every question is answered Yes.
class YesPrompter final : public klv::Prompter {
public:
    klv::PromptAnswer ask(QWidget*, klv::PromptIcon, const QString&, const QString& text, klv::PromptButtons) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return klv::PromptAnswer::Yes;
    }
};

// CPU seconds of each thread of this process, by the thread's name.
std::map<std::string, double> threadSeconds() {
    std::map<std::string, double> by;
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return by;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        const std::string task = std::string("/proc/self/task/") + e->d_name;
        std::ifstream comm(task + "/comm"), sched(task + "/schedstat");
        std::string name;
        double ns = 0;
        if (!std::getline(comm, name) || !(sched >> ns)) continue;
        if (std::atoi(e->d_name) == getpid()) name = "main";
        by[name] += ns / 1e9;
    }
    closedir(dir);
    return by;
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Bytes the unit on channel 0 took in and gave out since `from`.
std::size_t lineBytes(klv::BuiltinDevice& device, std::size_t& inFrom, std::size_t& outFrom) {
    std::size_t bytes = 0;
    device.withBus([&](klv::emu::Bus& bus) {
        const auto& unit = bus.units.front();
        for (std::size_t i = inFrom; i < unit.received.size(); ++i) bytes += unit.received[i].size();
        for (std::size_t i = outFrom; i < unit.sent.size(); ++i) bytes += unit.sent[i].size();
        inFrom = unit.received.size();
        outFrom = unit.sent.size();
    });
    return bytes;
}

struct Run {
    double ratio = 0;
    double cpuShare = 0;
    std::map<std::string, double> threads; // each thread's share, by name

    // Of the process's share, the built-in unit's thread, which a real unit does not cost.
    double unitShare() const {
        const auto unit = threads.find("klv-unit");
        return unit == threads.end() ? 0.0 : unit->second;
    }
};

// The seconds `bytes` take on the paced line.
double wireSeconds(std::size_t bytes) {
    return std::chrono::duration<double>(klv::BuiltinDevice::wireTime(bytes)).count();
}

// Min, median and max of `v` (not empty).
std::array<double, 3> minMedianMax(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

void report(const char* what, std::vector<Run> runs, std::size_t bytes, double wire) {
    auto figures = [&runs](auto field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(field(r));
        return minMedianMax(std::move(v));
    };
    const auto ratio = figures([](const Run& r) { return r.ratio; });
    const auto cpu = figures([](const Run& r) { return r.cpuShare * 100; });
    std::printf("%-12s %zu bytes, wire %.3f s: wall/wire min %.3f median %.3f max %.3f (goal <= 1.01) %s\n", what,
                bytes, wire, ratio[0], ratio[1], ratio[2], ratio[1] <= 1.01 ? "met" : "NOT MET");
    std::printf("%-12s cpu min %.1f %% median %.1f %% max %.1f %% (goal < 1 %%) %s\n", what, cpu[0], cpu[1], cpu[2],
                cpu[1] < 1.0 ? "met" : "NOT MET");
    const auto own = figures([](const Run& r) { return (r.cpuShare - r.unitShare()) * 100; });
    std::printf("%-12s cpu without the built-in unit's thread: min %.1f %% median %.1f %% max %.1f %%\n", what, own[0],
                own[1], own[2]);
    std::map<std::string, double> threads;
    for (const Run& r : runs)
        for (const auto& [name, share] : r.threads) threads[name] += share * 100 / static_cast<double>(runs.size());
    std::printf("%-12s cpu by thread (mean):", what);
    for (const auto& [name, share] : threads)
        if (share >= 0.05) std::printf(" %s %.2f %%", name.c_str(), share);
    std::printf("\n");
}

// A fresh unit on channel 0, paced at wire speed, answering at once.
std::shared_ptr<klv::BuiltinDevice> pacedUnit() {
    auto device = std::make_shared<klv::BuiltinDevice>();
    device->withBus([](klv::emu::Bus& bus) {
        bus.units.clear();
        bus.units.emplace_back(0);
    });
    device->setLatency(std::chrono::microseconds(0));
    device->setPaced(true);
    return device;
}

struct Bare {
    double ratio = 0;     // wall time over the wire time of the bytes; 0: the unit stopped answering
    double mainShare = 0; // the GUI thread's CPU time over the wall time
};

// Receive All's or Send All's exchanges between a paced unit and this
// thread's event loop, with nothing else in between.
Bare bareExchanges(bool receive) {
    auto device = pacedUnit();
    QObject context;
    std::vector<std::vector<std::uint8_t>> answers;
    device->inputOpen = true;
    device->setListener([&context, &answers](std::vector<std::uint8_t> bytes) {
        QMetaObject::invokeMethod(
            &context, [&answers, b = std::move(bytes)]() mutable { answers.push_back(std::move(b)); },
            Qt::QueuedConnection);
    });
    std::size_t bytes = 0;
    QEventLoop* current = nullptr;
    // Sends `request` and waits for one answer, which it returns (empty: none came).
    auto exchange = [&](klv::msg::Bytes request) {
        answers.clear();
        bytes += request.size();
        device->deliver(std::move(request));
        if (!klv::waitWithEvents([&] { return !answers.empty(); }, [] { return false; }, 2000, current))
            return std::vector<std::uint8_t>{};
        bytes += answers.front().size();
        return answers.front();
    };
    const double main0 = threadSeconds()["main"];
    const auto t0 = std::chrono::steady_clock::now();
    bool ok = true;
    if (receive) {
        for (int i = 0; i < static_cast<int>(klv::kSlotCount) && ok; ++i)
            ok = !exchange(klv::msg::patchRequest(0, i)).empty();
        ok = ok && !exchange(klv::msg::pcTableRequest(0)).empty();
    } else {
        auto answer = exchange(klv::msg::bulkLoadStart(0));
        for (ok = !answer.empty(); ok;) {
            const klv::msg::Decoded d = klv::msg::classify(answer);
            if (d.kind == klv::msg::kTransferEnd) break;
            if (d.kind == klv::msg::kPatchRequest)
                answer = exchange(klv::msg::patchDump(0, d.requestedPatch, klv::PatchData{}));
            else if (d.kind == klv::msg::kPcTableRequest)
                answer = exchange(klv::msg::pcTableDump(0, klv::PcTable{}));
            else
                ok = false;
            ok = ok && !answer.empty();
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double main = threadSeconds()["main"] - main0;
    device->setListener({});
    QCoreApplication::processEvents(); // the queued calls of the last answers, while `answers` is there
    if (!ok) return {};
    return {wall / wireSeconds(bytes), main / wall};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    YesPrompter yes;
    klv::setPrompter(&yes);
    QTemporaryDir dir;

    auto device = std::make_shared<klv::BuiltinDevice>();
    device->withBus([](klv::emu::Bus& bus) {
        // A unit on every channel, so that going on line does not wait for silent channels.
        bus.units.clear();
        for (int ch = 0; ch < 16; ++ch) bus.units.emplace_back(ch);
    });
    klv::MainWinSetup setup;
    setup.systemMidi = false;
    setup.showSplash = false;
    setup.builtinDevice = device;
    setup.favoritesPath = dir.filePath(QStringLiteral("fav.vlf"));
    klv::TMainWin main(setup);
    // The windows up, as a user has them.
    main.show();
    main.FileNewExecute();
    if (!main.GoOnLine()) return 1;
    device->setLatency(std::chrono::microseconds(0));
    device->setPaced(true);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("transfers on %s, %d runs each\n",
                platform && *platform ? platform : (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?"), runs);
    std::size_t in = 0, out = 0;
    lineBytes(*device, in, out);
    for (int pass = 0; pass < 2; ++pass) {
        const bool receive = pass == 0;
        std::vector<Run> results;
        std::size_t bytes = 0;
        for (int i = 0; i < runs; ++i) {
            const auto threads0 = threadSeconds();
            const double cpu0 = cpuSeconds();
            const auto t0 = std::chrono::steady_clock::now();
            if (receive) main.UploadBtnClick();
            else main.DownloadBtnClick();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = cpuSeconds() - cpu0;
            auto threads = threadSeconds();
            for (auto& [name, seconds] : threads) {
                const auto before = threads0.find(name);
                seconds = (seconds - (before == threads0.end() ? 0.0 : before->second)) / wall;
            }
            QApplication::processEvents();
            bytes = lineBytes(*device, in, out);
            if (bytes == 0) {
                std::fprintf(stderr, "transfer_bench: nothing went over the line\n");
                return 1;
            }
            const double wire = wireSeconds(bytes);
            results.push_back({wall / wire, cpu / wall, threads});
        }
        report(receive ? "Receive All" : "Send All", results, bytes, wireSeconds(bytes));
    }
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> ratios, shares;
        for (int i = 0; i < runs; ++i) {
            const Bare b = bareExchanges(pass == 0);
            ratios.push_back(b.ratio);
            shares.push_back(b.mainShare * 100);
        }
        const auto ratio = minMedianMax(ratios);
        if (ratio[0] <= 0) {
            std::fprintf(stderr, "transfer_bench: the unit stopped answering the bare exchanges\n");
            return 1;
        }
        std::printf("%-12s with no program between the unit and the event loop: wall/wire min %.3f median %.3f max "
                    "%.3f, the least this machine allows; cpu of the GUI thread median %.1f %%\n",
                    pass == 0 ? "Receive All" : "Send All", ratio[0], ratio[1], ratio[2], minMedianMax(shares)[1]);
    }
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.GoOffLine();
    main.close();
    klv::setPrompter(nullptr);
    return 0;
}
