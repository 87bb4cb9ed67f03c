// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program against a bare Qt Widgets window built by the same
// CMake run: each is started in turn, several times, and timed from the
// moment it is launched to its window's first painted expose (StartupProbe),
// under whatever display the bench runs on (offscreen or an X server). The
// resident memory at that moment is compared too. The program's rounds run
// once with no JACK server reachable and, when jackd is installed, once more
// with a JACK dummy server running, since its MIDI layer talks to one.
// Given a third program (bench/bare_text_window), it times that too: a bare
// window with one line of text, the least any window with text starts in.
//
//   startup_bench <klv3500ed> <bare_window> [runs [bare_text_window]]
//
// It reports; it fails only when a program cannot be timed at all.

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Sample {
    double ms = 0;
    long rssKb = 0;
};

// The caller's environment with `set` (name, value) in place of what it had.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        const bool replaced =
            std::any_of(set.begin(), set.end(), [&v](const auto& s) { return v.rfind(s.first + "=", 0) == 0; });
        if (!replaced) env.push_back(v);
    }
    for (const auto& [name, value] : set) env.push_back(name + "=" + value);
    return env;
}

// What posix_spawn takes: the strings' characters, then a null.
std::vector<char*> cStrings(std::vector<std::string>& strings) {
    std::vector<char*> v;
    for (std::string& s : strings) v.push_back(s.data());
    v.push_back(nullptr);
    return v;
}

// The environment of a timed run: the caller's, with the probe switched on,
// a fresh home, runtime and config folder (no lock or settings of the user's
// play a part), and the JACK server to talk to.
std::vector<std::string> runEnvironment(const fs::path& home, const std::string& jackServer) {
    return environmentWith({{"KLV_STARTUP_PROBE", "1"},
                            {"HOME", home.string()},
                            {"XDG_RUNTIME_DIR", home.string()},
                            {"XDG_CONFIG_HOME", (home / "config").string()},
                            {"XDG_DATA_HOME", (home / "data").string()},
                            {"XDG_CACHE_HOME", (home / "cache").string()},
                            {"JACK_DEFAULT_SERVER", jackServer}});
}

fs::path freshHome() {
    std::string pattern = (fs::temp_directory_path() / "klv-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern; // mkdtemp makes it 0700, as a runtime folder must be
}

// Starts `program` and reads its probe line; false when it gives none.
bool timeOnce(const std::string& program, const std::string& jackServer, Sample& out) {
    const fs::path home = freshHome();
    if (home.empty()) return false;
    std::vector<std::string> env = runEnvironment(home, jackServer);
    const std::vector<char*> envp = cStrings(env);

    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // What the MIDI systems say about missing servers is no part of the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> args = {program};
    const std::vector<char*> argv = cStrings(args);
    pid_t pid = 0;
    const long long t0 = nowNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    bool ok = false;
    if (rc == 0) {
        std::string text;
        char buf[256];
        ssize_t n = 0;
        while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) text.append(buf, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
        long long mapped = 0;
        long rss = 0;
        const std::size_t at = text.find("mapped ");
        if (at != std::string::npos && std::sscanf(text.c_str() + at, "mapped %lld rss %ld", &mapped, &rss) == 2) {
            out.ms = static_cast<double>(mapped - t0) / 1e6;
            out.rssKb = rss;
            ok = true;
        }
    }
    close(fds[0]);
    std::error_code ec;
    fs::remove_all(home, ec);
    return ok;
}

struct Figures {
    double min = 0, median = 0, max = 0;
};

Figures figures(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    Figures f;
    if (v.empty()) return f;
    f.min = v.front();
    f.max = v.back();
    f.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    return f;
}

struct Series {
    std::vector<double> ms;
    std::vector<double> rss;
};

// Runs of each program in turn (which goes first rotates), after one untimed
// run of each to warm the file cache.
bool measure(const std::vector<std::string>& programs, int runs, const std::string& jackServer,
             std::vector<Series>& out) {
    Sample s;
    for (const std::string& p : programs)
        if (!timeOnce(p, jackServer, s)) return false;
    out.assign(programs.size(), Series{});
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (static_cast<std::size_t>(i) + k) % programs.size();
            if (!timeOnce(programs[which], jackServer, s)) return false;
            out[which].ms.push_back(s.ms);
            out[which].rss.push_back(static_cast<double>(s.rssKb));
        }
    }
    return true;
}

// `series` holds the program, the bare window and, when it was run, the bare
// window with a line of text.
void print(const char* what, const std::vector<Series>& series) {
    const Series& app = series[0];
    const Series& bare = series[1];
    const Figures a = figures(app.ms), b = figures(bare.ms);
    const Figures ar = figures(app.rss), br = figures(bare.rss);
    std::printf("start-up %-14s program  min %6.1f  median %6.1f  max %6.1f ms\n", what, a.min, a.median, a.max);
    std::printf("start-up %-14s bare Qt  min %6.1f  median %6.1f  max %6.1f ms\n", what, b.min, b.median, b.max);
    const double ratio = b.median > 0 ? a.median / b.median : 0;
    std::printf("start-up %-14s ratio %.2fx (goal <= 1.3x) %s\n", what, ratio, ratio <= 1.3 ? "met" : "NOT MET");
    if (series.size() > 2) {
        const Figures t = figures(series[2].ms);
        std::printf("start-up %-14s bare Qt with a line of text  min %6.1f  median %6.1f  max %6.1f ms: %.2fx the bare "
                    "window, the least for a window with text\n",
                    what, t.min, t.median, t.max, b.median > 0 ? t.median / b.median : 0);
    }
    const double mem = br.median > 0 ? ar.median / br.median : 0;
    std::printf("memory   %-14s program %.0f kB, bare Qt %.0f kB, ratio %.2fx (goal <= 1.4x) %s\n", what, ar.median,
                br.median, mem, mem <= 1.4 ? "met" : "NOT MET");
}

std::string findOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "";
    std::size_t from = 0;
    while (from <= all.size()) {
        const std::size_t to = std::min(all.find(':', from), all.size());
        const fs::path candidate = fs::path(all.substr(from, to - from)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        from = to + 1;
    }
    return {};
}

// A JACK dummy server under a name of its own; its pid, or -1.
pid_t startJack(const std::string& server) {
    const std::string jackd = findOnPath("jackd"), jackWait = findOnPath("jack_wait");
    if (jackd.empty() || jackWait.empty()) return -1;
    std::vector<std::string> env = environmentWith({{"JACK_DEFAULT_SERVER", server}});
    const std::vector<char*> envp = cStrings(env);
    std::vector<std::string> args = {jackd, "--no-realtime", "-d", "dummy", "-r", "48000", "-p", "256"};
    const std::vector<char*> argv = cStrings(args);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, jackd.c_str(), &quiet, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    if (pid > 0) {
        std::vector<std::string> wargs = {jackWait, "-w", "-t", "10"};
        const std::vector<char*> wargv = cStrings(wargs);
        pid_t w = -1;
        int status = 1;
        if (posix_spawn(&w, jackWait.c_str(), &quiet, nullptr, wargv.data(), envp.data()) == 0) waitpid(w, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <klv3500ed> <bare_window> [runs [bare_text_window]]\n");
        return 2;
    }
    std::vector<std::string> programs = {argv[1], argv[2]};
    if (argc > 4) programs.emplace_back(argv[4]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const char* display = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up on %s, %d runs each\n",
                display && *display ? display : (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?"), runs);

    const std::string tag = std::to_string(getpid());
    std::vector<Series> none;
    if (!measure(programs, runs, "klv-bench-none-" + tag, none)) {
        std::fprintf(stderr, "startup_bench: a program gave no start-up report\n");
        return 1;
    }
    print("no JACK", none);

    const std::string server = "klv-bench-" + tag;
    const pid_t jack = startJack(server);
    if (jack < 0) {
        std::printf("start-up with JACK: skipped (no jackd/jack_wait, or the server did not come up)\n");
        return 0;
    }
    std::vector<Series> running;
    const bool ok = measure(programs, runs, server, running);
    kill(jack, SIGTERM);
    waitpid(jack, nullptr, 0);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: a program gave no start-up report with JACK running\n");
        return 1;
    }
    print("JACK running", running);
    return 0;
}
