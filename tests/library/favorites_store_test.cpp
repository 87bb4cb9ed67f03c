// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/EntryCodec.h"
#include "library/FavoritesStore.h"
#include "midi/PortChoice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

using namespace klv;

namespace {

// Exercises the favourites list in memory, as bytes and on disk, with entry() supplying
// recognisable records. A store takes entries through add(), turns them into a count followed by
// fixed-size records, and gets them back through load() or deserialize(), which replace what it
// held. Most cases therefore write with one store and read with another. The rest cover damaged
// files, paths that cannot be written, symbolic links, and the record reader itself.
PatchEntry entry(const std::string& name, std::uint8_t marker) {
    PatchEntry e = newSlotDefault();
    e.Name = name;
    e.Memo = "memo\r\n" + name;
    // Byte 37 is the last of the data block, so a record that is shifted or cut short loses its
    // marker.
    e.Data[37] = marker;
    return e;
}

std::string tempPath(const char* leaf) { return ::testing::TempDir() + leaf; }

} // namespace

TEST(FavoritesStore, FileLayoutIsCountThenEntries) {
    FavoritesStore s;
    s.add(entry("One", 1));
    s.add(entry("Two", 2));
    const auto bytes = s.serialize(CodePage::Cp1252);
    // Each record is 82 bytes of name, 256 of memo and 38 of data, 376 in all, after a 4-byte
    // count.
    ASSERT_EQ(bytes.size(), 4u + 2 * 376);
    // The count is stored low byte first.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
    const std::size_t second = 4 + 376;
    // The explicit length brings the terminating NUL into the comparison; built from the literal
    // alone, the string would stop before it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[second]), 4), std::string("Two\0", 4));
    // The last byte of the 82-byte name field stays zero, which leaves 81 for text.
    EXPECT_EQ(bytes[second + 81], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[second + 82]), 9), "memo\r\nTwo");
    // entry() sets only byte 37, so this value comes from newSlotDefault() and shows that the rest
    // of the block was written too.
    EXPECT_EQ(bytes[second + 338 + 2], 50);
    EXPECT_EQ(bytes[second + 338 + 37], 2);
}

TEST(FavoritesStore, SeventeenthAddDropsTheOldest) {
    FavoritesStore s;
    // P0 to P16 are 17 entries for 16 places. P0 falls out, and the order stays oldest first.
    for (int i = 0; i < 17; ++i) s.add(entry("P" + std::to_string(i), static_cast<std::uint8_t>(i)));
    ASSERT_EQ(s.count(), 16);
    EXPECT_EQ(s.entries().front().Name, "P1");
    EXPECT_EQ(s.entries().back().Name, "P16");
}

TEST(FavoritesStore, SaveAndLoadRoundTrip) {
    FavoritesStore s;
    s.add(entry("Lead Verb", 7));
    s.add(entry(std::string(100, 'n'), 9)); // cut to 81 on write
    const std::string path = tempPath("fav_roundtrip.vlf");
    ASSERT_TRUE(s.save(path, CodePage::Cp1252));
    // Opening at the end makes tellg() return the file size.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(static_cast<std::size_t>(f.tellg()), 4u + 2 * 376);

    FavoritesStore r;
    r.load(path);
    ASSERT_EQ(r.count(), 2);
    EXPECT_EQ(r.entries()[0], s.entries()[0]);
    // The second entry is compared field by field because its name comes back shorter than the one
    // that was added.
    EXPECT_EQ(r.entries()[1].Name, std::string(81, 'n'));
    EXPECT_EQ(r.entries()[1].Data, s.entries()[1].Data);
}

TEST(FavoritesStore, BadCountsAndShortFiles) {
    FavoritesStore full;
    for (int i = 0; i < 3; ++i) full.add(entry("E" + std::to_string(i), 0));
    auto bytes = full.serialize(CodePage::Cp1252);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        int expected;
    };
    auto withCount = [&](std::int32_t n) {
        auto b = bytes;
        // Converting to unsigned before the shift gives -1 the four bytes FF FF FF FF, low byte
        // first as in the file.
        for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * i));
        return b;
    };
    auto cut = bytes;
    cut.resize(4 + 2 * 376 + 100); // the third entry is incomplete
    // A count outside 0 to 16 rejects the whole file, even though three good records follow. A
    // count within range is only an upper bound: 5 yields the three records present, and the cut
    // file, whose count still says 3, yields its two whole ones.
    const Case cases[] = {
        {"empty file", {}, 0},
        {"count only, zero", {0, 0, 0, 0}, 0},
        {"count 17", withCount(17), 0},
        {"count -1", withCount(-1), 0},
        {"cut third entry", cut, 2},
        {"count larger than the entries", withCount(5), 3},
    };
    for (const auto& c : cases) {
        FavoritesStore s;
        // Something must be in the store beforehand, or the cases that expect 0 would pass even if
        // deserialize() left old entries behind.
        s.add(entry("stale", 0));
        s.deserialize(c.file);
        EXPECT_EQ(s.count(), c.expected) << c.what;
    }
}

TEST(FavoritesStore, AFileWithAnUnreadableCountIsNotReplacedByNothing) {
    FavoritesStore three;
    for (int i = 0; i < 3; ++i) three.add(entry("E" + std::to_string(i), 0));
    auto bytes = three.serialize(CodePage::Cp1252);
    // This is the top byte of the count, so 3 turns into 0x80000003, which has the sign bit set.
    bytes[3] = 0x80; // the count reads as a negative number
    const std::string path = tempPath("fav_bad_count.vlf");
    {
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto onDisk = [&] {
        std::ifstream f(path, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };

    FavoritesStore s;
    s.load(path);
    EXPECT_EQ(s.count(), 0);
    EXPECT_TRUE(s.unreadableCount());
    // Saving the still empty store reports success yet leaves the file byte for byte as it was.
    EXPECT_TRUE(s.save(path, CodePage::Cp1252));
    EXPECT_EQ(onDisk(), bytes); // the entries stay on disk

    s.add(entry("new", 1)); // something of the user's to keep: it replaces the file
    ASSERT_TRUE(s.save(path, CodePage::Cp1252));
    FavoritesStore back;
    back.load(path);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.entries()[0].Name, "new");
    EXPECT_FALSE(back.unreadableCount());
}

TEST(FavoritesStore, MissingFileGivesEmptyStoreAndUnwritablePathFails) {
    FavoritesStore s;
    // This entry shows that a failed load also empties the store.
    s.add(entry("x", 0));
    s.load(tempPath("no_such_dir/none.vlf"));
    EXPECT_EQ(s.count(), 0);
    s.add(entry("x", 0));
    // The missing folder is not created on the way; save() reports the failure.
    EXPECT_FALSE(s.save(tempPath("no_such_dir/none.vlf"), CodePage::Cp1252));
}

TEST(FavoritesStore, ItAndThePortChoiceAreNeverWrittenThroughALink) {
    // A link planted where the program keeps its own files: whoever runs the
    // program, the file the link names stays as it was.
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time apart, and remove_all clears what
    // an earlier process with that id may have left.
    const fs::path dir = fs::temp_directory_path() / ("klv-own-links-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto read = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    FavoritesStore store;
    store.add(entry("Planted", 1));
    const struct {
        const char* what;
        std::function<bool(const std::string&)> write;
    } writers[] = {
        {"favourites", [&](const std::string& p) { return store.save(p, CodePage::Cp1252); }},
        {"port choice", [](const std::string& p) { return savePortChoice(p, {.in = "i", .out = "o", .channel = 1}); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        // Every writer starts with a new victim and new links, because create_symlink throws if
        // the name is already there. That is why the loop ends by removing them all.
        const fs::path victim = dir / "victim";
        std::ofstream(victim) << "precious";
        fs::create_symlink(victim, dir / "absolute");
        fs::create_symlink("victim", dir / "relative");
        // Its target does not exist, so a writer that followed the link would create that file;
        // the check after the loop looks for it.
        fs::create_symlink("created-elsewhere", dir / "dangling");
        for (const char* link : {"absolute", "relative", "dangling"}) {
            EXPECT_FALSE(w.write((dir / link).string())) << link;
            // symlink_status looks at the link itself. A writer that put a regular file in the
            // link's place would spare the victim but fail here.
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / link))) << link;
        }
        EXPECT_EQ(read(victim), "precious");
        EXPECT_FALSE(fs::exists(dir / "created-elsewhere"));
        // Where no link stands the file is written as always.
        EXPECT_TRUE(w.write((dir / "own").string()));
        for (const char* name : {"victim", "absolute", "relative", "dangling", "own"}) fs::remove(dir / name);
    }
    fs::remove_all(dir);
}

TEST(EntryCodec, TextStopsAtNulAndNeverLeavesItsField) {
    std::uint8_t raw[kEntryFileSize];
    std::fill(std::begin(raw), std::end(raw), std::uint8_t{'A'}); // no NUL anywhere
    const PatchEntry e = readEntry(raw);
    // With no NUL to stop at, the name must end at the edge of its field instead of running on
    // into the memo.
    EXPECT_EQ(e.Name.size(), kNameFieldSize);
    EXPECT_EQ(e.Memo.size(), kMemoFieldSize);
    raw[3] = 0;
    EXPECT_EQ(readEntry(raw).Name, "AAA");
}
