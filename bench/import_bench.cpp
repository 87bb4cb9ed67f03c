// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Importing SysEx files against copying them: for each kind of file the
// import (readSysExFile, importedProject and the report, as --import-syx runs
// them) is timed against reading the file and writing a copy of it (goal for
// a file of the unit's messages: at most 2x; the noise is shown beside it),
// and the program's peak resident memory for `--import-syx FILE OUT.vlp` is
// taken from the kernel (goal: under 64 MB for any file it accepts, up to
// 16 MiB). The files are made here, the same every run:
// random bytes, one status byte after another (the most messages a file can
// hold), a captured Receive All of 109,000 dumps over the 100 patch numbers
// (about 10 MB), and 16 MiB of nothing but dumps (the most a file can keep).
// Each import and copy runs `runs` times (default 5); the median is given.
//
//   import_bench <klv3500ed> [runs]
//
// It reports; it fails only when a file cannot be made or the program not run.

#include "library/SysExImport.h"
#include "midi/DeviceMessages.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

double medianMs(int runs, const std::function<void()>& f) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

bool writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// What a plain copy of the file costs: every byte read and written once.
void copyFile(const fs::path& from, const fs::path& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (in && out) {
        std::vector<char> chunk(1 << 16);
        std::size_t n = 0;
        while ((n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0) std::fwrite(chunk.data(), 1, n, out);
    }
    if (in) std::fclose(in);
    if (out) std::fclose(out);
}

// The import as the command line makes it, without writing the project.
std::size_t import(const fs::path& path) {
    klv::SysExImport in;
    if (klv::readSysExFile(path.string(), in) != klv::SysExFileResult::Ok) return 0;
    const klv::PlacedImport placed = klv::importedProject(in);
    return klv::importReport(in, static_cast<int>(placed.slots.size()), placed.unplaced, false).size() +
           placed.slots.size();
}

// Peak resident memory, in kB, of the program importing `path`; -1 when it cannot be run.
long peakKb(const std::string& program, const fs::path& path, const fs::path& out) {
    const std::string mode = "--import-syx";
    const std::string file = path.string();
    const std::string target = out.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(mode.c_str()),
                               const_cast<char*>(file.c_str()), const_cast<char*>(target.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    return usage.ru_maxrss;
}

Bytes randomBytes(std::size_t n) {
    std::mt19937 rng(3500);
    Bytes b(n);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng());
    return b;
}

klv::PatchData patchOf(unsigned seed) {
    klv::PatchData d;
    for (std::size_t i = 0; i < klv::PatchData::kSize; ++i) d.bytes[i] = static_cast<std::uint8_t>(seed * 7 + i * 13);
    return d;
}

Bytes capture(int dumps) {
    Bytes b;
    for (int i = 0; i < dumps; ++i) {
        const int pn = i % static_cast<int>(klv::kSlotCount);
        const Bytes request = klv::msg::patchRequest(0, pn);
        const Bytes dump = klv::msg::patchDump(0, pn, patchOf(static_cast<unsigned>(i)));
        b.insert(b.end(), request.begin(), request.end());
        b.insert(b.end(), dump.begin(), dump.end());
    }
    return b;
}

Bytes dumpsOnly(std::size_t size) {
    Bytes b;
    for (unsigned i = 0; b.size() + klv::msg::kPatchDumpSize <= size; ++i) {
        const Bytes dump = klv::msg::patchDump(0, static_cast<int>(i % klv::kSlotCount), patchOf(i));
        b.insert(b.end(), dump.begin(), dump.end());
    }
    return b;
}

// The files to import, by what they are.
struct File {
    const char* what;
    std::function<Bytes()> make;
};

const File kFiles[] = {
    {"random bytes, 16 MiB", [] { return randomBytes(klv::kMaxSysExFileSize); }},
    {"one status byte after another, 16 MiB", [] { return Bytes(klv::kMaxSysExFileSize, 0xF8); }},
    {"captured Receive All, 109,000 dumps (10 MB)", [] { return capture(109000); }},
    {"dumps only, 16 MiB", [] { return dumpsOnly(klv::kMaxSysExFileSize); }},
};

fs::path filePath(const fs::path& dir, std::size_t i) { return dir / ("in" + std::to_string(i) + ".syx"); }

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: import_bench <klv3500ed> [runs]\n");
        return 2;
    }
    const std::string program = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    char pattern[] = "/tmp/klv-import-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path dir = pattern;
    const std::size_t count = std::size(kFiles);

    // The files are made by a child, and the program's peaks taken before any
    // import here: a child started by this process starts its peak count from
    // this process's own.
    const pid_t maker = fork();
    if (maker == 0) {
        bool ok = true;
        for (std::size_t i = 0; i < count; ++i) ok = writeFile(filePath(dir, i), kFiles[i].make()) && ok;
        _exit(ok ? 0 : 1);
    }
    int made = 1;
    if (maker < 0 || waitpid(maker, &made, 0) != maker || !WIFEXITED(made) || WEXITSTATUS(made) != 0) {
        std::fprintf(stderr, "cannot write the files into %s\n", dir.c_str());
        fs::remove_all(dir);
        return 1;
    }
    std::vector<long> peaks;
    for (std::size_t i = 0; i < count; ++i) peaks.push_back(peakKb(program, filePath(dir, i), dir / "out.vlp"));

    std::printf("SysEx import against a copy of the file, median of %d\n"
                "(goals: a file of the unit's messages <= 2x copy; peak resident < 64 MB for every file)\n",
                runs);
    int status = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const fs::path path = filePath(dir, i);
        std::size_t sink = 0;
        const double importMs = medianMs(runs, [&] { sink += import(path); });
        const double copyMs = medianMs(runs, [&] { copyFile(path, dir / "copy.syx"); });
        if (peaks[i] < 0 || sink == 0) status = 1;
        std::printf("  %-46s import %8.1f ms, copy %6.1f ms = %5.1fx; peak resident %6.1f MB\n", kFiles[i].what,
                    importMs, copyMs, importMs / copyMs, static_cast<double>(peaks[i]) / 1024.0);
    }
    fs::remove_all(dir);
    return status;
}
