/*
 * Feeds PE files as byte strings to the version reader and checks the four version parts and the
 * two packed words it fills in. Good fixtures are read whole from disk; damaged inputs are cut or
 * patched copies, or plain text.
 */
#include "setup/operations/FileVersion.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(ZV_TEST_DATA_DIR) + "/pe/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileVersion, ReadFromDllsMadeByAnotherToolChain)
{
    FileVersionNumbers version;
    ASSERT_TRUE(ReadFileVersionNumbers(fixture("version.dll"), version));
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 2);
    EXPECT_EQ(version.release, 3);
    EXPECT_EQ(version.build, 4);
    // Each word packs two 16-bit parts, the higher first: 1.2 is 1 << 16 | 2.
    EXPECT_EQ(version.versionMS, 0x00010002u);
    EXPECT_EQ(version.versionLS, 0x00030004u);
    EXPECT_FALSE(ReadFileVersionNumbers(fixture("no-version.dll"), version));
}

TEST(FileVersion, DamagedFilesGiveFalseOrZerosAndNothingOutsideThem)
{
    struct Row {
        const char* name;
        std::string bytes;
    };
    std::string pointingPast = fixture("version.dll");
    // The field is little-endian, so these bytes make its low half 0xFFF0, or 65520.
    pointingPast[0x3C] = '\xF0'; // e_lfanew far past the end
    pointingPast[0x3D] = '\xFF';
    const Row rows[] = {
        {"empty", ""},
        {"text renamed .dll", "This is not a program.\r\n"},
        {"truncated headers", fixture("truncated-headers.dll")},
        {"truncated resources", fixture("truncated-resources.dll")},
        {"PE header past the end", pointingPast},
    };
    for (const Row& row : rows) {
        FileVersionNumbers version;
        // A nonzero start shows that a failed read clears the struct.
        version.major = 99;
        ReadFileVersionNumbers(row.bytes, version);
        EXPECT_EQ(version.major, 0) << row.name;
        EXPECT_EQ(version.versionLS, 0u) << row.name;
    }
    std::string whole = fixture("version.dll");
    // Cuts at 0, 97, 194 and so on; surviving the parse is the whole check.
    for (std::size_t cut = 0; cut < whole.size(); cut += 97) {
        FileVersionNumbers version;
        ReadFileVersionNumbers(whole.substr(0, cut), version);
    }
}

}
