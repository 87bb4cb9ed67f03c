// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineRun.h"

#include "app/AppStart.h"
#include "app/LaunchOptions.h"
#include "library/AtomicFile.h"
#include "library/Captions.h"
#include "library/Exports.h"
#include "library/ProjectFile.h"
#include "library/SysExImport.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceSession.h"
#include "midi/EventWait.h"
#include "midi/Midi.h"
#include "midi/PortNames.h"
#include "midi/SystemMidi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace klv {

namespace {

// Cleared at the start of a run and set by the signal handler. It is atomic because the handler
// can break in between any two instructions.
std::atomic<bool> g_interrupted{false};

// Does no more than a signal handler may. Messages and the end of the transfer are left to the
// normal code, once it sees the flag.
extern "C" void onInterrupt(int) {
    g_interrupted = true;
    std::signal(SIGINT, SIG_DFL); // a second Ctrl+C ends the program at once
}

void say(const std::string& text) { std::fprintf(stderr, "klv3500ed: %s\n", text.c_str()); }

// Hands the code back so that a caller can report and return in one statement.
int fail(int code, const std::string& text) {
    say(text);
    return code;
}

// There is no interface language to follow here, so the system language alone decides how text is
// encoded.
CodePage systemCodePage() { return codePageFor(systemLanguageId() == kLanguageJapanese); }

// Whether two paths name one file: the same spelling, another one, a symbolic
// or a hard link. A file not there yet is no file read.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// A project file as the program writes it: exactly its size. A script that
// hands over another file learns so instead of getting a half-new project.
int readProject(const std::string& path, Project& p) {
    const FileContents c = readProjectBytes(path);
    switch (c.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::Folder: return fail(kExitFile, path + ": is a folder, not a project file");
    case ReadStatus::NotRegular: return fail(kExitFile, path + ": is a pipe, device or socket, not a project file");
    case ReadStatus::Missing:
    case ReadStatus::Unreadable: return fail(kExitFile, path + ": cannot be opened");
    }
    if (c.size != kProjectFileSize)
        return fail(kExitFile, path + ": not a project file (" + std::to_string(c.size) + " bytes, a project has " +
                                   std::to_string(kProjectFileSize) + ")");
    if (c.bytes.size() != kProjectFileSize) return fail(kExitFile, path + ": cannot be read");
    p = newProject();
    p.FilePath = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    p.Title = p.FilePath;
    deserializeProject(c.bytes, p);
    return kExitDone;
}

int writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (!writeFileAtomically(path, bytes)) return fail(kExitFile, path + ": cannot be written");
    return kExitDone;
}

// The level 0, 1 or 2 is cast straight to ListLevel, so the two must keep the same numbering. Line
// ends become CR LF before the text is turned into bytes.
int exportText(const CliCommand& c) {
    Project p;
    if (const int r = readProject(c.input, p)) return r;
    const std::string text = withCrLf(patchListText(p, static_cast<ListLevel>(c.textLevel), systemCodePage()));
    return writeFile(c.output, std::vector<std::uint8_t>(text.begin(), text.end()));
}

int exportSyx(const CliCommand& c) {
    Project p;
    if (const int r = readProject(c.input, p)) return r;
    // Without --channel the messages are made for channel index 0, the first one; --channel 5
    // arrives here as 4.
    return writeFile(c.output, projectSysEx(c.channel < 0 ? 0 : c.channel, p));
}

int importSyx(const CliCommand& c) {
    SysExImport in;
    switch (readSysExFile(c.input, in)) {
    case SysExFileResult::Ok: break;
    case SysExFileResult::CannotOpen: return fail(kExitFile, c.input + ": cannot be opened");
    case SysExFileResult::TooLarge: return fail(kExitFile, c.input + ": too large for a SysEx file");
    case SysExFileResult::Folder: return fail(kExitFile, c.input + ": is a folder, not a SysEx file");
    case SysExFileResult::NotRegular:
        return fail(kExitFile, c.input + ": is a pipe, device or socket, not a SysEx file");
    }
    const PlacedImport placed = importedProject(in);
    const int taken = static_cast<int>(placed.slots.size());
    for (const std::string& line : importReport(in, taken, placed.unplaced, false)) say(c.input + ": " + line);
    if (taken == 0 && !in.hasTable) return kExitFile; // nothing usable: no project is written
    if (writeProjectFile(c.output, placed.project, systemCodePage()) != FileResult::Ok)
        return fail(kExitFile, c.output + ": cannot be written");
    return kExitDone;
}

// Makes new driver objects on each call; the TMidi they are passed to becomes their owner.
std::vector<std::unique_ptr<MidiDriver>> allDrivers() {
    auto drivers = systemMidiDrivers(kAppTitle);
    drivers.push_back(std::make_unique<BuiltinDriver>());
    return drivers;
}

// Opens no port. The names are the same lists that openPorts matches --in and --out against, so
// they can be copied from here.
int listPorts() {
    TMidi midi(allDrivers());
    std::printf("MIDI IN:\n");
    for (const std::string& n : midi.inputNames()) std::printf("  %s\n", n.c_str());
    std::printf("MIDI OUT:\n");
    for (const std::string& n : midi.outputNames()) std::printf("  %s\n", n.c_str());
    return kExitDone;
}

// The device session of the command line: TMidi's ports, Ctrl+C for Abort,
// progress on stderr.
class CliSession : public QObject, public DeviceSession {
public:
    // A unit silent this long during a transfer is taken as gone: a script
    // must not wait for ever where a user would press Abort.
    static constexpr int kSilenceLimitMs = 5000;

    explicit CliSession(TMidi& midi) : midi_(midi) {
        midi_.OnLong = [this](const LongMess& m) {
            // A buffer can come back with nothing recorded; it is then deleted without being
            // passed on. The message is taken before DeleteBuf, because its bytes are read from
            // that buffer.
            const int recorded = midi_.GetBytes(m.header);
            if (recorded > 0) takeMessage(midi_.GetSysEx(m.header), static_cast<std::size_t>(recorded));
            midi_.DeleteBuf(m.header);
        };
        tty_ = isatty(STDERR_FILENO) != 0;
    }
    ~CliSession() override { endLine(); }

    // Call this before other text goes to stderr, or the text lands on the end of the progress
    // line. A second call does nothing.
    void endLine() {
        if (tty_ && lineOpen_) std::fputc('\n', stderr);
        lineOpen_ = false;
    }

    // Waits until both ports carry messages, at most `limitMs`.
    void waitUntilLive(int limitMs) {
        waitWithEvents([this] { return midi_.portsLive(); }, [] { return g_interrupted.load(); }, limitMs, wait_, 5);
    }

protected:
    void sendMessage(const msg::Bytes& bytes) override {
        if (midi_.outputOpen()) midi_.Send(bytes.data(), static_cast<int>(bytes.size()));
    }
    void queueBuffer(int size) override { midi_.AddBuf(size); }
    // A negative timeout, a wait without limit, becomes kSilenceLimitMs: -1 waits 5000 ms, while
    // 300 stays 300. Ctrl+C ends the wait early.
    bool waitFor(const std::function<bool()>& done, int timeoutMs) override {
        return waitWithEvents(done, [] { return g_interrupted.load(); }, timeoutMs < 0 ? kSilenceLimitMs : timeoutMs,
                              wait_, 50);
    }
    bool aborted() const override { return g_interrupted; }
    // The carriage return goes back to the first column and the escape sequence clears the line,
    // so a shorter text leaves no remains of a longer one.
    void progress(const std::string& text) override {
        // On a terminal each step overwrites the last; in a log each is a line.
        if (tty_) std::fprintf(stderr, "\r\033[K%s", text.c_str());
        else std::fprintf(stderr, "%s\n", text.c_str());
        lineOpen_ = true;
    }
    void processEvents() override { QCoreApplication::processEvents(); }
    PatchData& dumpTarget() override { return edit_; }

private:
    // Not owned: it must outlive the session.
    TMidi& midi_;
    QEventLoop* wait_ = nullptr;
    PatchData edit_;
    bool tty_ = false;
    bool lineOpen_ = false;
};

// Both names are resolved before either port is opened, so a wrong name leaves both closed. The
// table holds references, so writing p.id sets the port number in midi itself.
int openPorts(TMidi& midi, const CliCommand& c) {
    const struct {
        const std::vector<std::string> names;
        const std::string& wanted;
        int& id;
        const char* what;
    } ports[] = {{midi.inputNames(), c.inPort, midi.MidiInID, "input"},
                 {midi.outputNames(), c.outPort, midi.MidiOutID, "output"}};
    for (const auto& p : ports) {
        p.id = findPortByName(p.names, p.wanted);
        // A name that fits several ports is a usage error, one that fits none a device error;
        // scripts can tell them apart by the exit code.
        if (p.id == kAmbiguousPort)
            return fail(kExitUsage, "several MIDI " + std::string(p.what) + " ports match \"" + p.wanted +
                                        "\"; give more of the name (see --list-ports)");
        if (p.id == kNoPort)
            return fail(kExitDevice, "no MIDI " + std::string(p.what) + " port \"" + p.wanted + "\" (see --list-ports)");
    }
    if (midi.OpenMidiOut() != kMidiOk) return fail(kExitDevice, "MIDI output \"" + c.outPort + "\" cannot be opened");
    if (midi.OpenMidiIn() != kMidiOk) return fail(kExitDevice, "MIDI input \"" + c.inPort + "\" cannot be opened");
    return kExitDone;
}

// The search of the main window, on the one channel given or on all 16. A new
// connection may carry nothing for a moment (a JACK graph on a busy machine),
// so a search that finds nothing is tried twice more.
int findUnit(CliSession& s, TMidi& midi, const CliCommand& c) {
    const int first = c.channel < 0 ? 0 : c.channel;
    const int last = c.channel < 0 ? 15 : c.channel;
    midi.Start();
    // The search asks once the new connections carry messages: over JACK a
    // connection takes effect at a later cycle of the server, and what goes
    // before it is lost. After the limit it asks all the same. (The search
    // itself asks the silent channels again when none answered.)
    constexpr int kLiveLimitMs = 3000;
    s.waitUntilLive(kLiveLimitMs);
    const int found = g_interrupted ? -1 : s.searchDevice(first, last, nullptr);
    midi.Reset();
    s.endLine();
    if (g_interrupted) return -1;
    if (found < 0) {
        say(c.channel < 0 ? std::string("there are no KLV-3500 found on channels 1 to 16")
                          : "there are no KLV-3500 found on channel " + std::to_string(c.channel + 1));
        return -1;
    }
    say("KLV-3500 found on channel " + std::to_string(found + 1));
    return found;
}

// The project to send is read before any port is opened, so a bad file never disturbs the unit. A
// received one stays in memory until all patches and the table have come.
int transfer(const CliCommand& c) {
    Project project;
    if (c.mode == CliMode::SendAll) {
        if (const int r = readProject(c.input, project)) return r;
    }
    TMidi midi(allDrivers());
    if (const int r = openPorts(midi, c)) return r;
    // Declared after midi, so it is destroyed first, while the ports it refers to still exist.
    CliSession s(midi);
    const int channel = findUnit(s, midi, c);
    // Tested before the channel, because an interrupted search also returns -1.
    if (g_interrupted) return fail(kExitInterrupted, "interrupted");
    if (channel < 0) return kExitDevice;
    s.DeviceChannel = channel;

    // Needed again, since each search pass ends with Reset.
    midi.Start();
    int code = kExitDone;
    if (c.mode == CliMode::ReceiveAll) {
        project = newProject();
        const auto r = s.receiveAll(
            [&project](int slot, const PatchData& d) {
                PatchEntry& e = project.Entries[static_cast<std::size_t>(slot)];
                e.Data = d;
                e.Name = receivedPatchName(slot);
            },
            [&project](const PcTable& t) { project.pcTable = t; });
        s.endLine();
        if (r.outcome == DeviceSession::Outcome::Aborted) {
            s.SendTransferEnd(); // the unit learns that nothing more is asked
            code = fail(kExitInterrupted, "interrupted after " + std::to_string(r.patches) + " patches; nothing written");
        } else if (r.outcome == DeviceSession::Outcome::Failed) {
            // Slots count from 0, so the number of patches received is also the index of the one
            // that failed: after 42 patches, slot 42 is named. With all slots filled, only the
            // table can be missing.
            code = fail(kExitDevice, r.patches < static_cast<int>(kSlotCount)
                                         ? "the unit gave no patch " + slotLabel(r.patches) + "; nothing written"
                                         : std::string("the unit gave no program-change table; nothing written"));
        } else {
            code = writeProjectFile(c.output, project, systemCodePage()) == FileResult::Ok
                       ? kExitDone
                       : fail(kExitFile, c.output + ": cannot be written");
            if (code == kExitDone) say("received 100 patches and the program-change table into " + c.output);
        }
    } else {
        const auto r = s.sendAll(project);
        s.endLine();
        if (r == DeviceSession::Outcome::Aborted) code = fail(kExitInterrupted, "interrupted; the unit was told the transfer ends");
        else if (r == DeviceSession::Outcome::Failed) code = fail(kExitDevice, "the unit answered out of turn or went silent; the transfer was ended");
        else say("sent " + c.input + " to the unit");
    }
    // Reached after success, failure and interruption alike.
    midi.Reset();
    return code;
}

} // namespace

int runCommandLine(const CliCommand& c) {
    if (!c.error.empty()) {
        say(c.error);
        std::fprintf(stderr, "Try 'klv3500ed --help'.\n");
        return kExitUsage;
    }
    // Written over its own input, a conversion would leave nothing of it.
    if (!c.input.empty() && !c.output.empty() && sameFile(c.input, c.output))
        return fail(kExitFile, c.output + ": is the input file " + c.input + "; nothing was written");
    g_interrupted = false;
    std::signal(SIGINT, onInterrupt);
    switch (c.mode) {
    case CliMode::Help: std::fputs(cliUsage().c_str(), stdout); return kExitDone;
    case CliMode::ListPorts: return listPorts();
    case CliMode::ExportText: return exportText(c);
    case CliMode::ExportSyx: return exportSyx(c);
    case CliMode::ImportSyx: return importSyx(c);
    case CliMode::ReceiveAll:
    case CliMode::SendAll: return transfer(c);
    case CliMode::None: break;
    }
    return kExitUsage;
}

} // namespace klv
