// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FileChange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <stdlib.h>
#include <unistd.h>

using namespace klv;
namespace fs = std::filesystem;

namespace {

// Tests the two questions asked about a file on disk: whether two paths mean the same file, and
// whether its contents differ from an earlier reading. The fixture builds a new folder for each
// test with two equal files, a symbolic link, a hard link and a subfolder, so sameFile() works on
// real entries. changedSince() needs no disk, as contents() makes up the earlier and later
// readings by hand.
class FileChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "klv-filechange-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the string's writable buffer.
        dir_ = ::mkdtemp(pattern.data());
        fs::create_directory(dir_ / "sub");
        write("a.vlp", "one");
        write("b.vlp", "one");
        fs::create_symlink(dir_ / "a.vlp", dir_ / "link.vlp");
        // A symbolic link leads to the file by path, whereas a hard link is a second name for it
        // that no path clean-up could reveal.
        fs::create_hard_link(dir_ / "a.vlp", dir_ / "hard.vlp");
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::FILE* f = std::fopen(at(name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    fs::path dir_;
};

TEST_F(FileChangeTest, OneFileUnderItsSpellings) {
    // For files that exist, identity on disk decides, not equal bytes. A missing file has no such
    // identity, so its spelling must settle it: "sub/../gone.vlp" and "gone.vlp" agree once
    // tidied. An empty path matches no file.
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {at("a.vlp"), at("a.vlp"), true},
        {at("a.vlp"), at("link.vlp"), true},
        {at("a.vlp"), at("hard.vlp"), true},
        {at("a.vlp"), at("sub/../a.vlp"), true},
        {at("a.vlp"), at("sub//./../a.vlp"), true},
        {at("a.vlp"), at("b.vlp"), false}, // the same bytes in another file
        {at("gone.vlp"), at("sub/../gone.vlp"), true},
        {at("gone.vlp"), at("other.vlp"), false},
        {at("gone.vlp"), at("a.vlp"), false},
        {at("a.vlp"), "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
    // A relative spelling of the same file.
    const fs::path was = fs::current_path();
    // The current folder belongs to the whole process. It has to be put back before TearDown
    // deletes this one, or later tests would run in a folder that is gone.
    fs::current_path(dir_ / "sub");
    EXPECT_TRUE(sameFile("../a.vlp", at("a.vlp")));
    EXPECT_TRUE(sameFile("../gone.vlp", at("gone.vlp")));
    fs::current_path(was);
}

FileContents contents(ReadStatus status, const std::string& bytes, std::int64_t time) {
    FileContents c;
    c.status = status;
    c.bytes.assign(bytes.begin(), bytes.end());
    // The size always follows from the bytes here, so no case describes a reading cut off by a
    // limit.
    c.size = bytes.size();
    c.modifiedNs = time;
    return c;
}

TEST(FileChange, WhatCountsAsAChange) {
    using S = ReadStatus;
    // Between two good readings the bytes decide: a new time alone is no change, while "abc" to
    // "abd" is one even at the same size and time. An unreadable file has no bytes to compare, so
    // its time decides. A file that has gone does not count as changed, but one that has appeared
    // does, even if empty.
    const struct {
        const char* what;
        FileContents then, now;
        bool changed;
    } cases[] = {
        {"as it was", contents(S::Ok, "abc", 1), contents(S::Ok, "abc", 1), false},
        {"touched only", contents(S::Ok, "abc", 1), contents(S::Ok, "abc", 2), false},
        {"rewritten within one time step", contents(S::Ok, "abc", 1), contents(S::Ok, "abd", 1), true},
        {"grown", contents(S::Ok, "abc", 1), contents(S::Ok, "abcd", 1), true},
        {"removed since", contents(S::Ok, "abc", 1), contents(S::Missing, "", 0), false},
        {"made since", contents(S::Missing, "", 0), contents(S::Ok, "", 5), true},
        {"no longer readable", contents(S::Ok, "abc", 1), contents(S::Unreadable, "", 1), true},
        {"unreadable, as it was", contents(S::Unreadable, "", 7), contents(S::Unreadable, "", 7), false},
        {"unreadable, written since", contents(S::Unreadable, "", 7), contents(S::Unreadable, "", 8), true},
        {"a folder now", contents(S::Ok, "abc", 1), contents(S::Folder, "", 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changedSince(c.then, c.now), c.changed) << c.what;
}

} // namespace
