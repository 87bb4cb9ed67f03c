// Receive All and Send All against the built-in KLV-3500 paced at MIDI wire
// speed (31,250 baud, 10 bits a byte). Prints, for each transfer, the wall
// time as a ratio of the pure wire time of the bytes exchanged (goal: at most
// 1.05) and the process CPU time as a share of the wall time (goal: under 5 %).
//
//   QT_QPA_PLATFORM=offscreen transfer_bench

#include "app/MainWin.h"
#include "library/PatchWin.h"
#include "look/Prompt.h"
#include "midi/BuiltinDriver.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Every question is answered Yes.
class YesPrompter final : public klv::Prompter {
public:
    klv::PromptAnswer ask(QWidget*, klv::PromptIcon, const QString&, const QString& text, klv::PromptButtons) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return klv::PromptAnswer::Yes;
    }
};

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

bool report(const char* what, double wall, double cpu, std::size_t bytes) {
    const double wire = static_cast<double>(bytes) * 320e-6;
    const double ratio = wall / wire;
    const double share = cpu / wall;
    std::printf("%-12s %6zu bytes  wire %.3f s  wall %.3f s  ratio %.3f (goal <= 1.05)  cpu %.1f %% (goal < 5 %%)\n",
                what, bytes, wire, wall, ratio, share * 100);
    return ratio <= 1.05 && share < 0.05;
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
    main.FileNewExecute();
    if (!main.GoOnLine()) return 1;
    device->setLatency(std::chrono::microseconds(0));
    device->setPaced(true);

    std::size_t in = 0, out = 0;
    lineBytes(*device, in, out);
    bool ok = true;
    for (int pass = 0; pass < 2; ++pass) {
        const bool receive = pass == 0;
        const double cpu0 = cpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        if (receive) main.UploadBtnClick();
        else main.DownloadBtnClick();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = cpuSeconds() - cpu0;
        QApplication::processEvents();
        ok &= report(receive ? "Receive All" : "Send All", wall, cpu, lineBytes(*device, in, out));
    }
    for (klv::TPatchWin* w : main.PatchWindows) w->project().Changed = false;
    main.GoOffLine();
    main.close();
    klv::setPrompter(nullptr);
    return ok ? 0 : 1;
}
