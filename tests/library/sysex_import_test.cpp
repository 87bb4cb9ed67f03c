// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SysExImport.h"

#include "library/Exports.h"
#include "midi/DeviceMessages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace klv;

namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); }

// The sum wraps at 256. Because 13 is odd, the 38 bytes of one patch all differ, and because 7 is
// odd, different seeds give different patches. Many bytes exceed 127, which a MIDI data byte
// cannot hold, so the split into halves is put to use.
PatchData patchOf(std::uint8_t seed) {
    PatchData d;
    for (std::size_t i = 0; i < PatchData::kSize; ++i) d.bytes[i] = static_cast<std::uint8_t>(seed * 7 + i * 13);
    return d;
}

// The generator's sequence is fixed by the standard, so a seed gives the same project on every
// run. Data may be any byte, but table entries are kept to real slots, 0 to 99.
Project randomProject(unsigned seed) {
    std::mt19937 rng(seed);
    Project p = newProject();
    for (PatchEntry& e : p.Entries)
        for (auto& b : e.Data.bytes) b = static_cast<std::uint8_t>(rng());
    for (auto& t : p.pcTable) t = static_cast<std::uint8_t>(rng() % kSlotCount);
    return p;
}

} // namespace

// An exported bank must come back as exactly one dump that keeps its patch number, 17.
TEST(SysExImport, OurBankExportIsOneDumpForTheCurrentSlot) {
    const PatchData d = patchOf(3);
    const SysExImport in = readSysEx(sysExBank(4, 17, d));
    ASSERT_EQ(in.dumps.size(), 1u);
    EXPECT_EQ(in.dumps[0].patch, 17);
    EXPECT_EQ(in.dumps[0].data, d);
    EXPECT_TRUE(in.singlePatch());
    EXPECT_FALSE(in.hasTable);
    // The counters only count up from zero, so a sum of zero means that each of them is zero.
    EXPECT_EQ(in.otherMaker + in.otherModel + in.badNibbles + in.cut + in.ignored, 0);
}

TEST(SysExImport, CapturedReceiveAllFillsAProjectWithItsTable) {
    // Both directions as a MIDI monitor would capture them: request, answer, ...
    const Project p = randomProject(1);
    Bytes capture;
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
        append(capture, msg::patchRequest(0, i));
        append(capture, msg::patchDump(0, i, p.Entries[static_cast<std::size_t>(i)].Data));
    }
    append(capture, msg::pcTableRequest(0));
    append(capture, msg::pcTableDump(0, p.pcTable));
    const SysExImport in = readSysEx(capture);
    EXPECT_EQ(in.dumps.size(), kSlotCount);
    // 100 patch requests and one table request: known messages that carry no data to import.
    EXPECT_EQ(in.ignored, 101); // the requests
    EXPECT_FALSE(in.singlePatch());
    const PlacedImport placed = importedProject(in);
    EXPECT_EQ(placed.slots.size(), kSlotCount);
    EXPECT_EQ(placed.project.pcTable, p.pcTable);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(placed.project.Entries[i].Data, p.Entries[i].Data) << i;
        // A dump carries no name, so the import makes one from the slot number.
        EXPECT_EQ(placed.project.Entries[i].Name, receivedPatchName(static_cast<int>(i)));
    }
}

TEST(SysExImport, DumpsInARowWithJunkBetweenLandAtTheirNumbers) {
    Bytes file;
    append(file, {'h', 'e', 'l', 'l', 'o', '\r', '\n'}); // text before
    append(file, msg::patchDump(2, 40, patchOf(1)));
    append(file, {0x90, 0x3C, 0x64, 0x80, 0x3C, 0x00}); // a note on and off
    append(file, {0x00, 0x01, 0x02});                   // stray data bytes
    append(file, msg::patchDump(2, 5, patchOf(2)));
    append(file, msg::identityReply(0, 0x52, 0x20, 0, 0, 0, {1, 0, 0, 0})); // universal
    append(file, msg::patchDump(15, 99, patchOf(3)));
    const SysExImport in = readSysEx(file);
    ASSERT_EQ(in.dumps.size(), 3u);
    // The text, the note on, the note off, the run of stray bytes and the universal reply count
    // once each.
    EXPECT_EQ(in.ignored, 5);
    EXPECT_EQ(in.otherMaker + in.otherModel + in.badNibbles + in.cut, 0);
    const PlacedImport placed = importedProject(in);
    // The dumps came as 40, 5, 99; the slots are listed in ascending order. They also came from
    // device numbers 2 and 15, which has no bearing on whether a dump is taken.
    EXPECT_EQ(placed.slots, (std::vector<int>{5, 40, 99}));
    EXPECT_EQ(placed.project.Entries[40].Data, patchOf(1));
    EXPECT_EQ(placed.project.Entries[5].Data, patchOf(2));
    EXPECT_EQ(placed.project.Entries[99].Data, patchOf(3));
    EXPECT_EQ(placed.project.Entries[0], newSlotDefault()); // untouched slots stay new
    // A file without a table leaves the new project's table in place.
    EXPECT_EQ(placed.project.pcTable, newPcTable());
}

// Each faulty message stands directly before a good dump. The faulty ones made from a patch are
// for patch 1 and the good one is for patch 7, so the check at the end tells which was taken.
TEST(SysExImport, EachFaultySpanIsCountedAndTheNextDumpStillTaken) {
    const Bytes good = msg::patchDump(0, 7, patchOf(9));
    // A dump is 83 bytes: maker at 1, model at 3, patch number at 5, the 76 data halves at 6 to 81
    // and the end byte 0xF7 at 82. Changing one byte therefore produces one chosen fault.
    auto withByte = [&](std::size_t at, std::uint8_t v) {
        Bytes b = msg::patchDump(0, 1, patchOf(4));
        b[at] = v;
        return b;
    };
    Bytes cut = msg::patchDump(0, 1, patchOf(4));
    // 50 of the 83 bytes and no end byte: the start byte of the good dump has to end this message
    // without being swallowed.
    cut.resize(50);
    Bytes overlong = msg::patchDump(0, 1, patchOf(4));
    // Put in before 0xF7, so the message is properly ended but one byte longer than a dump.
    overlong.insert(overlong.end() - 1, 0x00);
    Bytes cutTable = msg::pcTableDump(0, newPcTable());
    cutTable.resize(200);
    Bytes badTable = msg::pcTableDump(0, newPcTable());
    // A half may be 0 to 15 at most; 0x1F has a bit above that.
    badTable[100] = 0x1F;
    const struct {
        const char* name;
        Bytes bytes;
        // A pointer to member names the one counter that the row must raise.
        int SysExImport::*field;
    } cases[] = {
        {"another maker", withByte(1, 0x41), &SysExImport::otherMaker},
        {"another model", withByte(3, 0x21), &SysExImport::otherModel},
        {"data half above 15", withByte(30, 0x10), &SysExImport::badNibbles},
        {"top data half above 15", withByte(81, 0x7F), &SysExImport::badNibbles},
        {"cut short", cut, &SysExImport::cut},
        {"one byte too many", overlong, &SysExImport::cut},
        {"header only", {0xF0, 0x52, 0x00}, &SysExImport::cut},
        {"cut table", cutTable, &SysExImport::cut},
        {"table with a bad half", badTable, &SysExImport::badNibbles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = c.bytes;
        append(file, good);
        const SysExImport in = readSysEx(file);
        EXPECT_EQ(in.*c.field, 1);
        // Together with the line before, this shows that the fault was counted once and under no
        // other heading.
        EXPECT_EQ(in.otherMaker + in.otherModel + in.badNibbles + in.cut, 1);
        // A table that is cut or has a bad half must not be taken even in part.
        EXPECT_FALSE(in.hasTable);
        ASSERT_EQ(in.dumps.size(), 1u);
        EXPECT_EQ(in.dumps[0].patch, 7);
        EXPECT_EQ(in.dumps[0].data, patchOf(9));
    }
}

TEST(SysExImport, ADumpCutAtTheEndOfTheFileIsCounted) {
    Bytes file = msg::patchDump(0, 3, patchOf(1));
    Bytes last = msg::patchDump(0, 4, patchOf(2));
    // No later status byte follows to end this message, so the end of the input has to count it as
    // cut.
    last.pop_back(); // no end byte
    append(file, last);
    const SysExImport in = readSysEx(file);
    EXPECT_EQ(in.dumps.size(), 1u);
    EXPECT_EQ(in.cut, 1);
    // The cut dump does not stop the file from being a single patch; only complete dumps matter
    // here.
    EXPECT_TRUE(in.singlePatch());
}

TEST(SysExImport, NothingUsable) {
    // Nothing at all, plain text, a message of the unit without patch data, and a message with
    // another maker's id.
    const Bytes cases[] = {{}, {'j', 'u', 'n', 'k'}, msg::transferEnd(0), {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7}};
    for (const Bytes& file : cases) {
        const SysExImport in = readSysEx(file);
        EXPECT_FALSE(in.usable());
        const auto report = importReport(in, 0, 0, false);
        // The first line is read next, and indexing an empty report would be undefined, hence the
        // assertion that stops the test.
        ASSERT_FALSE(report.empty());
        EXPECT_NE(report[0].find("Nothing was changed"), std::string::npos);
    }
}

// Number 127 stands for the edit patch and lies outside slots 0 to 99. readSysEx() still keeps
// such a dump; importedProject() counts it as unplaced.
TEST(SysExImport, EditPatchDumpsHaveNoPlaceAndALaterDumpWins) {
    Bytes file = msg::patchDump(0, 127, patchOf(1));
    append(file, msg::patchDump(0, 12, patchOf(2)));
    append(file, msg::patchDump(0, 12, patchOf(3)));
    const SysExImport in = readSysEx(file);
    const PlacedImport placed = importedProject(in);
    EXPECT_EQ(placed.unplaced, 1);
    // Slot 12 was filled twice but is listed once, with the data of the later dump.
    EXPECT_EQ(placed.slots, std::vector<int>{12});
    EXPECT_EQ(placed.project.Entries[12].Data, patchOf(3));
}

TEST(SysExImport, ATableAloneMakesAProject) {
    PcTable t{};
    // Counts down from 99 to 0, then from 99 again to 72 at k = 127. No entry equals the default
    // table's, so the comparison proves that the table was taken from the message.
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = static_cast<std::uint8_t>(99 - k % 100);
    const SysExImport in = readSysEx(msg::pcTableDump(3, t));
    // A table is enough to make a file usable, without any dump.
    EXPECT_TRUE(in.usable());
    EXPECT_FALSE(in.singlePatch());
    EXPECT_EQ(importedProject(in).project.pcTable, t);
}

TEST(SysExImport, WholeProjectReadsBackAsTheProject) {
    const Project p = randomProject(7);
    const Bytes file = projectSysEx(5, p);
    // 100 dumps and one table dump with nothing between or after them.
    ASSERT_EQ(file.size(), kSlotCount * msg::kPatchDumpSize + msg::kPcTableDumpSize);
    // The third byte is the device number 5 and the sixth is slot 0, so the patches start with the
    // first slot.
    EXPECT_EQ((Bytes{file.begin(), file.begin() + 6}), (Bytes{0xF0, 0x52, 0x05, 0x20, 0x21, 0x00}));
    EXPECT_EQ(file.back(), 0xF7);
    const SysExImport in = readSysEx(file);
    EXPECT_EQ(in.otherMaker + in.otherModel + in.badNibbles + in.cut + in.ignored, 0);
    const PlacedImport placed = importedProject(in);
    EXPECT_EQ(placed.unplaced, 0);
    EXPECT_EQ(placed.project.pcTable, p.pcTable);
    for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(placed.project.Entries[i].Data, p.Entries[i].Data) << i;
    // Each message is the one the unit would send for that patch.
    const msg::Bytes third(file.begin() + 2 * 83, file.begin() + 3 * 83);
    // Bytes 166 to 248 hold the third message, for slot 2 counted from 0.
    EXPECT_EQ(third, msg::patchDump(5, 2, p.Entries[2].Data));
}

// Each count is a different number, so two counters swapped in the report would show. The 5 for
// unplaced dumps comes in as an argument, since placing happens after reading.
TEST(SysExImport, ReportNamesEveryReason) {
    SysExImport in;
    in.hasTable = true;
    in.otherMaker = 1;
    in.otherModel = 2;
    in.badNibbles = 3;
    in.cut = 4;
    in.ignored = 6;
    const auto en = importReport(in, 9, 5, false);
    const std::vector<std::string> expected = {
        "Patches taken: 9, and the program-change table", "Skipped, another maker's message: 1",
        "Skipped, another model's message: 2",            "Skipped, bad nibbles: 3",
        "Skipped, cut message: 4",                        "Skipped, no patch number to place it at: 5",
        "Other messages ignored: 6"};
    EXPECT_EQ(en, expected);
    const auto ja = importReport(in, 9, 5, true);
    // Both languages must give the same number of lines; an assertion, because the first line is
    // indexed next.
    ASSERT_EQ(ja.size(), expected.size());
    EXPECT_NE(ja[0].find("9"), std::string::npos);
    EXPECT_NE(ja[0].find("プログラムチェンジテーブル"), std::string::npos);
}

// Only a regular file of at most kMaxSysExFileSize bytes is read; a pipe that
// no one writes is refused without waiting for a writer.
TEST(SysExImport, FileKinds) {
    // The process id keeps the names apart from those of other runs, on which mkdir() and mkfifo()
    // would fail.
    const std::string base = ::testing::TempDir() + "klv-syx-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir((base + "-folder.syx").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((base + "-pipe.syx").c_str(), 0600), 0);
    {
        const Bytes dump = msg::patchDump(0, 3, patchOf(3));
        std::ofstream((base + "-one.syx").c_str(), std::ios::binary)
            .write(reinterpret_cast<const char*>(dump.data()), static_cast<std::streamsize>(dump.size()));
        std::ofstream big((base + "-big.syx").c_str(), std::ios::binary);
        // Seeking past the end and writing one byte gives a file of kMaxSysExFileSize + 1 bytes
        // without writing the rest. The stream closes with this block, so the size is final before
        // the file is read.
        big.seekp(static_cast<std::streamoff>(kMaxSysExFileSize));
        big.put('\xF7'); // one byte past the limit
    }
    const struct {
        const char* name;
        SysExFileResult result;
    } cases[] = {
        {"-one.syx", SysExFileResult::Ok},           {"-none.syx", SysExFileResult::CannotOpen},
        {"-folder.syx", SysExFileResult::Folder},    {"-pipe.syx", SysExFileResult::NotRegular},
        {"-big.syx", SysExFileResult::TooLarge},
    };
    for (const auto& c : cases) {
        SysExImport in;
        // A fresh import for each file, so nothing from the previous one can be counted.
        EXPECT_EQ(readSysExFile(base + c.name, in), c.result) << c.name;
        if (c.result == SysExFileResult::Ok) {
            ASSERT_EQ(in.dumps.size(), 1u);
            EXPECT_EQ(in.dumps[0].patch, 3);
        }
    }
    ::rmdir((base + "-folder.syx").c_str());
    for (const char* f : {"-pipe.syx", "-one.syx", "-big.syx"}) ::unlink((base + f).c_str());
}

namespace {

// This process's address space now, in bytes.
rlim_t addressSpace() {
    // The first number in statm is the total size of the process in pages, hence the
    // multiplication by the page size.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Whether importing the file at `path`, as the command line does, fits into
// `room` bytes of address space more than the process has: run in a child
// whose address space may grow no further.
bool importFitsIn(const std::string& path, rlim_t room) {
    // A limit on address space holds for the whole process, so it is set in a child and the test
    // program itself stays unlimited.
    const pid_t pid = fork();
    if (pid == 0) {
        // Measured in the child after the fork, so buffers the test already holds are part of the
        // base and do not use up the room. Only the soft limit is lowered.
        const rlimit limit{addressSpace() + room, RLIM_INFINITY};
        // The exit codes tell the outcomes apart: 4 no limit set, 2 file not read, 3 out of
        // memory, 0 it fits. _exit() leaves without running exit handlers or flushing output
        // buffers copied from the parent.
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(4);
        try {
            SysExImport in;
            if (readSysExFile(path, in) != SysExFileResult::Ok) _exit(2);
            const PlacedImport placed = importedProject(in);
            (void)importReport(in, static_cast<int>(placed.slots.size()), placed.unplaced, false);
        } catch (const std::bad_alloc&) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    // pid > 0 is tested first, because waitpid() with -1 would wait for any child. A failed fork
    // or a child ended by a signal also counts as not fitting.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A sanitizer's allocator keeps address space of its own (clang does not
// always say so through __SANITIZE_ADDRESS__).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KLV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KLV_SANITIZED 1
#endif
#endif

TEST(SysExImport, TheLargestFilesImportInLittleMemory) {
#ifdef KLV_SANITIZED
    GTEST_SKIP() << "the sanitizer's own address space has no limit to meet";
#endif
    // The most messages a file can hold (one status byte after another),
    // random bytes, and the most dumps it can keep, each as large as a file
    // may be: an import of any of them grows the address space by less than
    // 64 MiB, the file's bytes included.
    std::mt19937 rng(18);
    Bytes noise(kMaxSysExFileSize);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    Bytes dumps;
    // Stops before a dump would cross the limit, so the file stays readable. i % 100 keeps the
    // patch numbers on real slots, and the seed wraps at 256.
    for (int i = 0; dumps.size() + msg::kPatchDumpSize <= kMaxSysExFileSize; ++i)
        append(dumps, msg::patchDump(0, i % 100, patchOf(static_cast<std::uint8_t>(i))));
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {{"status bytes", Bytes(kMaxSysExFileSize, 0xF8)}, {"noise", std::move(noise)}, {"dumps", std::move(dumps)}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = ::testing::TempDir() + "klv-large-" + std::to_string(getpid()) + ".syx";
        {
            // The inner block closes the file before the child opens it, so the child sees all its
            // bytes.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
            ASSERT_TRUE(out.good());
        }
        // 64 << 20 is 67108864 bytes. The shift is done in rlim_t, the type that the limit is
        // added up in.
        EXPECT_TRUE(importFitsIn(path, rlim_t{64} << 20));
        std::filesystem::remove(path);
    }
}
