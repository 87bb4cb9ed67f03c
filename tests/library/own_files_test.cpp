// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/OwnFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace klv;

namespace {
// Fixed ids keep the table's answers the same whoever runs the tests; no such accounts have to
// exist.
constexpr uid_t kRoot = 0;
constexpr uid_t kUser = 1000;
constexpr uid_t kOther = 1001;
} // namespace

// The facts are written in by hand and the user id is passed in, so none of these folders is
// looked up and root's cases need no root.
TEST(OwnFiles, BesideTheProgramOnlyInAPortableCopyOfTheUsersOwn) {
    const struct {
        const char* what;
        // Filled in the order path, owner, writable, othersMayWrite. A true answer needs an
        // absolute path outside the system folders, an owner equal to euid, a writable folder and
        // no write access for others. The /opt row meets all but the path rule.
        ProgramFolder folder;
        uid_t euid;
        bool beside;
    } cases[] = {
        {"the package, run by a user", {"/usr/bin", kRoot, false, false}, kUser, false},
        {"the package, run with sudo", {"/usr/bin", kRoot, true, false}, kRoot, false},
        {"a local install, run as root", {"/usr/local/bin", kRoot, true, false}, kRoot, false},
        {"an install in /opt, owned by the user", {"/opt/klv3500ed", kUser, true, false}, kUser, false},
        {"a folder under a trailing slash", {"/usr/bin/", kRoot, true, false}, kRoot, false},
        {"a folder through dot-dot", {"/home/../usr/bin", kRoot, true, false}, kRoot, false},
        {"the root folder", {"/", kRoot, true, false}, kRoot, false},
        {"a portable copy, run by its owner", {"/home/u/klv", kUser, true, false}, kUser, true},
        {"a portable copy, run by root", {"/home/u/klv", kUser, true, false}, kRoot, false},
        {"a portable copy, run by another user", {"/home/u/klv", kUser, true, false}, kOther, false},
        {"root's own portable copy", {"/root/klv", kRoot, true, false}, kRoot, true},
        {"the user's copy on read-only media", {"/media/u/disc/klv", kUser, false, false}, kUser, false},
        {"a folder anyone may write to", {"/tmp", kRoot, true, true}, kRoot, false},
        {"a name that only begins like a system folder", {"/usrdata/klv", kUser, true, false}, kUser, true},
        {"no folder known", {"", kUser, true, false}, kUser, false},
        {"a relative path", {"klv", kUser, true, false}, kUser, false},
    };
    // All rows share this one expectation, so the row's text is what identifies a failure.
    for (const auto& c : cases)
        EXPECT_EQ(keepsOwnFilesBeside(c.folder, c.euid), c.beside) << c.what;
}

TEST(OwnFiles, FactsOfARealFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("klv-own-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // create_directories() leaves the mode to the umask; setting 0700 outright makes
    // othersMayWrite false on every machine.
    fs::permissions(dir, fs::perms::owner_all);
    ProgramFolder f = programFolder(dir.string());
    EXPECT_EQ(f.owner, ::geteuid());
    EXPECT_TRUE(f.writable);
    EXPECT_FALSE(f.othersMayWrite);
    EXPECT_TRUE(keepsOwnFilesBeside(f, ::geteuid()));
    // add keeps the owner's bits, giving 0702. The facts in f are from before, so the folder is
    // asked about again.
    fs::permissions(dir, fs::perms::others_write, fs::perm_options::add);
    EXPECT_TRUE(programFolder(dir.string()).othersMayWrite);
    fs::remove_all(dir);
    // A folder that is gone reports as not writable, which is enough to refuse it.
    f = programFolder(dir.string());
    EXPECT_FALSE(f.writable);
    EXPECT_FALSE(keepsOwnFilesBeside(f, ::geteuid()));
}
