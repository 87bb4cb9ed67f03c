// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace klv;
namespace fs = std::filesystem;

namespace {

// A user without privileges, for the cases a privileged test run would not see.
constexpr uid_t kNobody = 65534;

class AtomicFileTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs apart. Removing the folder first matters
    // because a process id can come back, and leftovers would upset the tests that count directory
    // entries.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("klv-atomic-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // One test takes the owner's write permission off the folder, and without it the entries could
    // not be deleted. The error_code overloads keep a failing cleanup from throwing.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    static void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
    static struct stat info(const std::string& path) {
        struct stat s {};
        ::lstat(path.c_str(), &s);
        return s;
    }

    // Runs `body` in a child process as an unprivileged user; its result.
    static bool asNobody(const std::function<bool()>& body) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The group goes first: once the user id is dropped, the process may no longer change
            // its group. _exit ends the child without flushing stdio buffers copied from the
            // parent or running the test program's exit handlers.
            const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
            ::_exit(dropped && body() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path dir_;
};

} // namespace

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const std::string path = file("song.vlp");
    put(path, "old contents that are longer");
    ASSERT_TRUE(writeFileAtomically(path, bytes("new")));
    EXPECT_EQ(get(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, WritesThroughSymbolicLinksToTheirTarget) {
    const std::string target = file("target.vlp");
    put(target, "old");
    fs::create_directories(dir_ / "links");
    // The text of a relative link counts from the folder of the link, here links/, so
    // ../target.vlp leads back to dir_.
    fs::create_symlink("../target.vlp", dir_ / "links" / "relative.vlp"); // a link to a link, relative
    fs::create_symlink(dir_ / "links" / "relative.vlp", dir_ / "link.vlp");

    ASSERT_TRUE(writeFileAtomically(file("link.vlp"), bytes("new")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "link.vlp")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "links" / "relative.vlp")));
    EXPECT_EQ(get(target), "new");
    // The joined path keeps its links/.. part, so the expected string is built the same way, not
    // normalised.
    EXPECT_EQ(writeTarget(file("link.vlp")), (dir_ / "links" / ".." / "target.vlp").string());

    // A link whose target is not there yet creates it.
    fs::create_symlink("later.vlp", dir_ / "dangling.vlp");
    ASSERT_TRUE(writeFileAtomically(file("dangling.vlp"), bytes("made")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "dangling.vlp")));
    EXPECT_EQ(get(file("later.vlp")), "made");

    // A loop of links is no target: nothing is written through it.
    fs::create_symlink("loop-b", dir_ / "loop-a");
    fs::create_symlink("loop-a", dir_ / "loop-b");
    EXPECT_FALSE(writeFileAtomically(file("loop-a"), bytes("x")));
}

TEST_F(AtomicFileTest, KeepsTheOriginalPermissions) {
    // In octal the modes are 0600, 0640 and 0744. The same path serves all three rounds, since put
    // only truncates and permissions then sets the whole mode.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        const std::string path = file("private.vlp");
        put(path, "old");
        fs::permissions(path, mode);
        ASSERT_TRUE(writeFileAtomically(path, bytes("new")));
        EXPECT_EQ(fs::status(path).permissions(), mode);
        EXPECT_EQ(get(path), "new");
    }
}

TEST_F(AtomicFileTest, KeepsTheOriginalOwnerWhereAllowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged run can hand a file to another user";
    const std::string path = file("theirs.vlp");
    put(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(writeFileAtomically(path, bytes("new")));
    const struct stat s = info(path);
    EXPECT_EQ(s.st_uid, kNobody);
    EXPECT_EQ(s.st_gid, kNobody);
    EXPECT_EQ(s.st_mode & 07777, 0600u);
}

TEST_F(AtomicFileTest, WritesInPlaceWhenTheFolderTakesNoNewFile) {
    // A folder of someone else's (or read-only to its owner) holding a file the user may write.
    const std::string path = file("shared.vlp");
    put(path, "old contents, longer than the new");
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    // The file had to be made before this point. Mode 0711 lets the unprivileged child pass
    // through the folder to the file but not add an entry; in an unprivileged run, 0500 does the
    // same to the owner.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    if (!privileged) fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // Renaming a new file over the old one would change the inode number; an equal number
    // afterwards shows that the old file itself was rewritten.
    const ino_t before = info(path).st_ino;

    const auto save = [&] { return writeFileAtomically(path, bytes("new")); };
    EXPECT_TRUE(privileged ? asNobody(save) : save());
    // The old text is longer, so its tail would show here if the file were not truncated.
    EXPECT_EQ(get(path), "new");
    EXPECT_EQ(info(path).st_ino, before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // Neither folder nor file writable: false, and the file is as it was.
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(privileged ? asNobody(save) : save());
    EXPECT_EQ(get(path), "new");
    // No file to write in place: nothing can be made.
    const auto create = [&] { return writeFileAtomically(file("fresh.vlp"), bytes("x")); };
    EXPECT_FALSE(privileged ? asNobody(create) : create());
    EXPECT_FALSE(fs::exists(file("fresh.vlp")));
}

TEST_F(AtomicFileTest, RefusingLinksWritesInPlaceOnlyAFileOfOneName) {
    // As above, a folder that takes no new file; the file there has a second
    // name (a hard link), which a write that refuses links does not write through.
    const std::string path = file("fav.vlf");
    put(path, "old");
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    fs::create_hard_link(path, dir_ / "second-name");
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    if (!privileged) fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const auto write = [&](Links links) {
        const auto body = [&] { return writeFileAtomically(path, bytes("new"), links); };
        return privileged ? asNobody(body) : body();
    };
    EXPECT_FALSE(write(Links::Refuse));
    EXPECT_EQ(get(file("second-name")), "old");
    EXPECT_TRUE(write(Links::Follow)); // a project's file: written where it is, as before
    EXPECT_EQ(get(file("second-name")), "new");
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole) {
    // A directory where the file should be: the replacement cannot take its place.
    fs::create_directories(dir_ / "taken.vlp");
    EXPECT_FALSE(writeFileAtomically(file("taken.vlp"), bytes("new")));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.vlp"));
    // The directory itself is the one entry, so the failed attempt left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_FALSE(writeFileAtomically(file("no-such-folder/x.vlp"), bytes("new")));
}

TEST_F(AtomicFileTest, RemovesItsOwnStaleTemporariesOnly) {
    const std::string path = file("song.vlp");
    put(path, "old");
    const auto age = [](const std::string& p, int seconds) {
        const struct timespec then[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), then, AT_SYMLINK_NOFOLLOW);
    };
    // Left by saves killed before their rename: nobody holds them.
    for (const char* name : {"song.vlp.~123456789-0.tmp", "song.vlp.~1-17.tmp"}) {
        put(file(name), "half");
        age(file(name), 3600);
    }
    // Not stale: a temporary another running copy is writing (it holds it
    // locked), one made a moment ago, another file's, and names or kinds that
    // only look like ours.
    const std::string live = file("song.vlp.~42-0.tmp");
    put(live, "being written");
    age(live, 3600);
    const int liveFd = ::open(live.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
    const std::vector<std::string> kept = {"song.vlp.~42-0.tmp",  "song.vlp.~43-0.tmp",   "other.vlp.~1-0.tmp",
                                           "song.vlp.~1-0.tmp.bak", "song.vlp.~x-0.tmp",   "song.vlp.~-0.tmp",
                                           "song.vlp.~1-.tmp",     "xsong.vlp.~1-0.tmp",  "song.vlp.~7-0.tmp",
                                           "song.vlp.~8-0.tmp",    "song.vlp"};
    put(file("song.vlp.~43-0.tmp"), "just made");
    for (const char* name : {"other.vlp.~1-0.tmp", "song.vlp.~1-0.tmp.bak", "song.vlp.~x-0.tmp", "song.vlp.~-0.tmp",
                             "song.vlp.~1-.tmp", "xsong.vlp.~1-0.tmp"}) {
        put(file(name), "not ours");
        age(file(name), 3600);
    }
    fs::create_directories(dir_ / "song.vlp.~7-0.tmp");                  // a folder
    fs::create_symlink("song.vlp", dir_ / "song.vlp.~8-0.tmp");          // a link
    age(file("song.vlp.~8-0.tmp"), 3600);

    ASSERT_TRUE(writeFileAtomically(path, bytes("new")));
    ::close(liveFd);
    EXPECT_EQ(get(path), "new");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}
