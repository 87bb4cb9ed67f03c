// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FileRead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace klv;
namespace fs = std::filesystem;

namespace {

// Tests the two ways of reading a file: readFileStart(), which gives the first bytes or nothing,
// and readRegularFile(), which also reports a status, the size and the modification time. The
// parameterised part varies file size against limit. The later part puts different kinds of
// entries into a Scratch folder and checks that only regular files, reached directly or through a
// link, give bytes. Both readers get the same paths there, so they must agree.
struct Case {
    std::size_t fileSize;
    std::size_t limit;
    std::size_t expected;
};

class FileReadTest : public ::testing::TestWithParam<Case> {};

fs::path scratch(const std::string& name) {
    // The process id in the name keeps runs going on at the same time from touching each other's
    // files.
    return fs::temp_directory_path() / ("klv-fileread-" + std::to_string(::getpid()) + "-" + name);
}

TEST_P(FileReadTest, ReadsUpToTheLimitFromTheStart) {
    const Case c = GetParam();
    const fs::path path = scratch(std::to_string(c.fileSize) + "-" + std::to_string(c.limit));
    std::string content(c.fileSize, '\0');
    // Steps of 7 repeat only after 256 bytes, so a read that began at a slightly wrong offset
    // would not match.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + 1);
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), f), content.size());
        std::fclose(f);
    }
    const auto bytes = readFileStart(path.string(), c.limit);
    // The file goes before the assertions, since a failing ASSERT leaves the test at once and
    // would leave the file behind.
    fs::remove(path);
    // An empty file, or a limit of 0, still gives a value holding no bytes; having no value is
    // kept for a failed read.
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), c.expected);
    // char may be signed, so a written 0xFF could compare as -1 against 255 without the cast.
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), content.begin(),
                           [](std::uint8_t read, char written) { return read == static_cast<std::uint8_t>(written); }));
}

// The sizes lie below, at and above the limit, with zero on either side. The 70000 limit would
// expose a length kept in 16 bits or a read that stops after one 64 KiB block.
INSTANTIATE_TEST_SUITE_P(Sizes, FileReadTest,
                         ::testing::Values(Case{0, 16, 0}, Case{10, 16, 10}, Case{16, 16, 16}, Case{100000, 16, 16},
                                           Case{100000, 70000, 70000}, Case{5, 0, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the two sizes are joined by words.
                             return "file" + std::to_string(info.param.fileSize) + "limit" +
                                    std::to_string(info.param.limit);
                         });

TEST(FileRead, NothingFromAFileThatIsNotThere) {
    EXPECT_FALSE(readFileStart(scratch("missing").string(), 16).has_value());
}


// A folder of the test's own, removed with everything in it.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "klv-fileread-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    // remove_all deletes links without following them, so nothing outside the folder is touched.
    ~Scratch() { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string file(const std::string& name, std::size_t size) const {
        std::FILE* f = std::fopen(path(name).c_str(), "wb");
        for (std::size_t i = 0; i < size; ++i) std::fputc(static_cast<int>(i & 0x7F), f);
        std::fclose(f);
        return path(name);
    }

private:
    fs::path dir_;
};

struct Kind {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so whatever they need
    // arrives through the Scratch argument.
    std::string (*make)(const Scratch&); // what is put at the path, and the path
    ReadStatus status;
};

// Links are judged by what they lead to, so a dangling one is Missing and one to a pipe is
// NotRegular. A path beneath a plain file is Missing too, as nothing can exist there.
const Kind kKinds[] = {
    {"missing", [](const Scratch& s) { return s.path("none.vlp"); }, ReadStatus::Missing},
    {"under a file", [](const Scratch& s) { return s.file("plain", 3) + "/x.vlp"; }, ReadStatus::Missing},
    {"folder",
     [](const Scratch& s) {
         fs::create_directory(s.path("folder.vlp"));
         return s.path("folder.vlp");
     },
     ReadStatus::Folder},
    // Opened as a file, a pipe with no writer would wait for one for ever.
    {"pipe",
     [](const Scratch& s) {
         ::mkfifo(s.path("pipe.vlp").c_str(), 0600);
         return s.path("pipe.vlp");
     },
     ReadStatus::NotRegular},
    {"device", [](const Scratch&) { return std::string("/dev/null"); }, ReadStatus::NotRegular},
    {"link to a file",
     [](const Scratch& s) {
         fs::create_symlink(s.file("target.vlp", 10), s.path("link.vlp"));
         return s.path("link.vlp");
     },
     ReadStatus::Ok},
    {"link to a pipe",
     [](const Scratch& s) {
         ::mkfifo(s.path("pipe").c_str(), 0600);
         fs::create_symlink(s.path("pipe"), s.path("link.vlp"));
         return s.path("link.vlp");
     },
     ReadStatus::NotRegular},
    {"dangling link",
     [](const Scratch& s) {
         fs::create_symlink(s.path("gone"), s.path("link.vlp"));
         return s.path("link.vlp");
     },
     ReadStatus::Missing},
    {"empty file", [](const Scratch& s) { return s.file("empty.vlp", 0); }, ReadStatus::Ok},
};

TEST(FileRead, OnlyARegularFileIsTakenAndNothingWaits) {
    for (const Kind& k : kKinds) {
        // Each kind gets its own folder, because several of them create the same name, link.vlp.
        const Scratch s;
        const std::string path = k.make(s);
        EXPECT_EQ(readFileStart(path, 16).has_value(), k.status == ReadStatus::Ok) << k.name;
        const FileContents c = readRegularFile(path, 16);
        EXPECT_EQ(c.status, k.status) << k.name;
        if (!c.ok()) {
            EXPECT_TRUE(c.bytes.empty()) << k.name;
        }
    }
}

TEST(FileRead, SizeAndTimeOfWhatIsThere) {
    const Scratch s;
    const std::string path = s.file("a.vlp", 100);
    // The first element is the access time and the second the modification time. They differ
    // widely, so taking the wrong one would show.
    const timespec times[2] = {{1000, 0}, {1234567890, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const FileContents c = readRegularFile(path, 40);
    EXPECT_EQ(c.status, ReadStatus::Ok);
    EXPECT_EQ(c.bytes.size(), 40u);
    // The size is that of the whole file, although the limit of 40 stopped the read earlier.
    EXPECT_EQ(c.size, 100u);
    // Seconds and nanoseconds join into one count: 1234567890 * 1000000000 + 123456789, which fits
    // in 64 signed bits.
    EXPECT_EQ(c.modifiedNs, 1234567890123456789LL);
    // A folder is looked at, not read.
    ASSERT_EQ(::utimensat(AT_FDCWD, s.path("").c_str(), times, 0), 0);
    // An empty name gives the path of the Scratch folder itself.
    const FileContents folder = readRegularFile(s.path(""), 40);
    EXPECT_EQ(folder.status, ReadStatus::Folder);
    EXPECT_EQ(folder.modifiedNs, 1234567890123456789LL);
}

// The system's own files say they are empty and give what they hold when
// read; the kernel log (/proc/kmsg) is one, and reading it waits for the next
// message. They are read no further than their size.
TEST(FileRead, NoFurtherThanTheSizeTheSystemGives) {
    if (!fs::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
    const FileContents c = readRegularFile("/proc/self/status", 4096);
    EXPECT_EQ(c.status, ReadStatus::Ok);
    EXPECT_EQ(c.size, 0u);
    // The limit of 4096 would let text through, so the result is empty only because the reported
    // size is 0.
    EXPECT_TRUE(c.bytes.empty());
}

TEST(FileRead, AFileThatCannotBeOpenedIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads whatever the permissions say";
    const Scratch s;
    const std::string path = s.file("locked.vlp", 10);
    // Without permissions the owner cannot open the file, but Scratch can still delete it, since
    // deleting depends on the folder's permissions.
    fs::permissions(path, fs::perms::none);
    // The file exists, so the status must be Unreadable and not Missing.
    EXPECT_EQ(readRegularFile(path, 16).status, ReadStatus::Unreadable);
    EXPECT_FALSE(readFileStart(path, 16).has_value());
}

} // namespace
