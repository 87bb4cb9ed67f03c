// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ProjectFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace klv;

namespace {

// A project in which each slot differs from its neighbours and from a new slot, so that a field
// read from the wrong offset, or not read at all, shows up in a comparison.
Project sample() {
    Project p = newProject();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        p.Entries[i].Name = "Patch " + std::to_string(i);
        p.Entries[i].Memo = "line 1\r\nline " + std::to_string(i);
        for (std::size_t b = 0; b < PatchData::kSize; ++b) p.Entries[i].Data[b] = static_cast<std::uint8_t>(i + b);
    }
    // Both differ from the 1 of a new project and from each other, so a skipped or swapped byte is
    // noticed.
    p.Reserved1 = 0x5A;
    p.Reserved2 = 0xA5;
    // Runs from 127 down to 0. No entry equals the one newPcTable() has at the same place, since
    // that table counts upwards modulo 100.
    for (std::size_t k = 0; k < kPcTableSize; ++k) p.pcTable[k] = static_cast<std::uint8_t>(127 - k);
    return p;
}

} // namespace

// A slot takes 376 bytes: the name field at 0, the memo field at 82 and the 38 data bytes at 338.
// After 100 slots come two reserved bytes at 37600 and the table of 128 bytes at 37602, which
// makes 37730.
TEST(ProjectFile, LayoutOfEntriesReservedBytesAndTable) {
    const auto bytes = serializeProject(sample(), CodePage::Cp1252);
    ASSERT_EQ(bytes.size(), 37730u);
    const std::size_t slot7 = 7 * 376;
    // The explicit length 8 takes in the zero after the seven characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[slot7]), 8), std::string("Patch 7\0", 8));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[slot7 + 82]), 14), "line 1\r\nline 7");
    EXPECT_EQ(bytes[slot7 + 82 + 14], 0);
    EXPECT_EQ(bytes[slot7 + 338], 7);
    // The last data byte of the slot: sample() stores i + b, here 7 + 37 = 44, at offset 375 of
    // 376.
    EXPECT_EQ(bytes[slot7 + 338 + 37], 7 + 37);
    EXPECT_EQ(bytes[37600], 0x5A);
    EXPECT_EQ(bytes[37601], 0xA5);
    EXPECT_EQ(bytes[37602], 127);
    EXPECT_EQ(bytes[37729], 0);
}

TEST(ProjectFile, RoundTripKeepsEverything) {
    const Project p = sample();
    Project back = newProject();
    // Reading is told no code page. The sample's text is plain ASCII, so this checks the fields
    // and not the conversion of other characters.
    deserializeProject(serializeProject(p, CodePage::Cp932), back);
    EXPECT_EQ(back.Entries, p.Entries);
    EXPECT_EQ(back.Reserved1, p.Reserved1);
    EXPECT_EQ(back.Reserved2, p.Reserved2);
    EXPECT_EQ(back.pcTable, p.pcTable);
}

// A field counts only when all its bytes are there; otherwise it keeps what the project held
// before the read.
TEST(ProjectFile, ShortFilesReadAsFarAsTheyGo) {
    const auto full = serializeProject(sample(), CodePage::Cp1252);
    struct Case {
        std::size_t size;
        std::size_t completeSlots;
        bool nameOfNext;
        bool memoOfNext;
    };
    // 81 bytes into slot 3 the name field lacks one byte and stays "(new)"; with 82 it is taken.
    // At 375 the name and memo are complete but the last data byte is missing, so the data stays
    // default. 37600 ends exactly after the last slot.
    for (const Case c : {Case{0, 0, false, false}, Case{376 * 3 + 81, 3, false, false},
                         Case{376 * 3 + 82, 3, true, false}, Case{376 * 3 + 375, 3, true, true},
                         Case{37600, 100, false, false}}) {
        Project p = newProject();
        deserializeProject({full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size)}, p);
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const bool complete = i < c.completeSlots;
            EXPECT_EQ(p.Entries[i].Data, complete ? sample().Entries[i].Data : newSlotDefault().Data) << c.size << " " << i;
        }
        // With all 100 slots complete there is no next entry to index.
        if (c.completeSlots < kSlotCount) {
            const auto& next = p.Entries[c.completeSlots];
            EXPECT_EQ(next.Name, c.nameOfNext ? "Patch 3" : "(new)") << c.size;
            EXPECT_EQ(next.Memo, c.memoOfNext ? "line 1\r\nline 3" : "") << c.size;
        }
        // No size here reaches past 37600, so the reserved bytes and the table must still be the
        // new project's.
        EXPECT_EQ(p.Reserved1, 1);
        EXPECT_EQ(p.pcTable, newPcTable());
    }
}

TEST(ProjectFile, MissingFileCannotBeOpenedAndLongerFileIsCut) {
    Project p = newProject();
    EXPECT_EQ(readProjectFile(::testing::TempDir() + "does-not-exist.vlp", p), FileResult::CannotOpen);

    auto bytes = serializeProject(sample(), CodePage::Cp1252);
    // The filler 0xEE starts at 37730, directly after the table, so reading beyond the layout or
    // from the file's end would spoil the comparison below.
    bytes.resize(50000, 0xEE);
    const std::string path = ::testing::TempDir() + "long.vlp";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 50000);
    ASSERT_EQ(readProjectFile(path, p), FileResult::Ok);
    EXPECT_EQ(p.pcTable, sample().pcTable);
}

TEST(ProjectFile, WriteReplacesWholeOrNotAtAll) {
    const std::string path = ::testing::TempDir() + "replace.vlp";
    Project p = sample();
    ASSERT_EQ(writeProjectFile(path, p, CodePage::Cp1252), FileResult::Ok);
    Project back = newProject();
    ASSERT_EQ(readProjectFile(path, back), FileResult::Ok);
    EXPECT_EQ(back.Entries, p.Entries);

    // A folder in the way: nothing is written, and no temporary file is left.
    const std::string blocked = ::testing::TempDir() + "no-such-folder/x.vlp";
    EXPECT_EQ(writeProjectFile(blocked, p, CodePage::Cp1252), FileResult::CannotWrite);
    // Opened at its end, so tellg() gives the size: the project written earlier is still there in
    // full.
    std::ifstream old(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(static_cast<std::size_t>(old.tellg()), 37730u);
}

// A folder or a pipe named as a project is no project, and naming a pipe
// that no one writes does not wait for a writer.
TEST(ProjectFile, OnlyARegularFileIsRead) {
    // mkdir() and mkfifo() fail on a name that exists, so the process id keeps leftovers of
    // another run out of the way.
    const std::string folder = ::testing::TempDir() + "klv-project-folder-" + std::to_string(::getpid()) + ".vlp";
    const std::string pipe = ::testing::TempDir() + "klv-project-pipe-" + std::to_string(::getpid()) + ".vlp";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Project p = newProject();
    // readProjectFile() answers CannotOpen for both kinds; the status from readProjectBytes()
    // tells them apart.
    EXPECT_EQ(readProjectFile(folder, p), FileResult::CannotOpen);
    EXPECT_EQ(readProjectFile(pipe, p), FileResult::CannotOpen);
    EXPECT_EQ(readProjectBytes(folder).status, ReadStatus::Folder);
    EXPECT_EQ(readProjectBytes(pipe).status, ReadStatus::NotRegular);
    ::rmdir(folder.c_str());
    ::unlink(pipe.c_str());
}
