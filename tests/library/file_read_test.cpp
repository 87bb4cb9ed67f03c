/*
 * Checks that readFileStart returns the first bytes of a file up to a limit, and no value for a
 * file that is missing. The parameter table pairs file sizes with limits; a case writes a known
 * pattern, reads it back and compares length and bytes.
 */
#include "library/FileRead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace klv;
namespace fs = std::filesystem;

namespace {

struct Case {
    std::size_t fileSize;
    std::size_t limit;
    std::size_t expected;
};

class FileReadTest : public ::testing::TestWithParam<Case> {};

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("klv-fileread-" + std::to_string(::getpid()) + "-" + name);
}

TEST_P(FileReadTest, ReadsUpToTheLimitFromTheStart) {
    const Case c = GetParam();
    const fs::path path = scratch(std::to_string(c.fileSize) + "-" + std::to_string(c.limit));
    std::string content(c.fileSize, '\0');
    // Neighbouring bytes differ by 7, so data read from a wrong offset does not match unless it is
    // a multiple of 256 away.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + 1);
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), f), content.size());
        std::fclose(f);
    }
    const auto bytes = readFileStart(path.string(), c.limit);
    // Removed before the assertions, as a failing ASSERT returns from the test at once.
    fs::remove(path);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), c.expected);
    // char may be signed, so both sides are compared as uint8_t.
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), content.begin(),
                           [](std::uint8_t read, char written) { return read == static_cast<std::uint8_t>(written); }));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileReadTest,
                         ::testing::Values(Case{0, 16, 0}, Case{10, 16, 10}, Case{16, 16, 16}, Case{100000, 16, 16},
                                           Case{100000, 70000, 70000}, Case{5, 0, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest wants these names unique and alphanumeric, hence both
                             // numbers and no separator.
                             return "file" + std::to_string(info.param.fileSize) + "limit" +
                                    std::to_string(info.param.limit);
                         });

TEST(FileRead, NothingFromAFileThatIsNotThere) {
    EXPECT_FALSE(readFileStart(scratch("missing").string(), 16).has_value());
}

} // namespace
